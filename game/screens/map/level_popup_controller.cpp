#include "game/screens/map/level_popup_controller.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/format.h"
#include "engine/motion/animator.h"
#include "engine/text/localization.h"
#include "game/screens/map/map_level_controls.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/audio/audio_manager.h"
#include "game/startup/init.h"

namespace quorbit {
namespace {

// The languages whose play buttons keep the older layout.
constexpr std::array<std::string_view, 6> kOldButtonLanguages = {"Arabic", "Hindu",     "Japanese",
                                                                 "Korean", "Taiwanese", "Hebrew"};
constexpr std::string_view kFlashSound = "polaroid_flash";

void SetShown(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void LevelPopupView::Describe(Type<LevelPopupView>& type) {
  type.Base<OrteliaGames::BasaltoCore::AnimatedView<LevelPopupModel>>()
      .Field("playButton", &LevelPopupView::playButton)
      .Field("playButtonNew", &LevelPopupView::playButtonNew)
      .Field("keyPointText", &LevelPopupView::keyPointText)
      .Field("vuzedPointText", &LevelPopupView::vuzedPointText)
      .Field("levelNameText", &LevelPopupView::levelNameText)
      .Field("levelText", &LevelPopupView::levelText)
      .Field("levelTextNew", &LevelPopupView::levelTextNew)
      .Field("keyContainer", &LevelPopupView::keyContainer)
      .Field("oldPopUp", &LevelPopupView::oldPopUp)
      .Field("previewPopUp", &LevelPopupView::previewPopUp)
      .Field("drawOneTouchLineSS", &LevelPopupView::drawOneTouchLineSS)
      .Field("drawOneTouchLineSSContainer", &LevelPopupView::drawOneTouchLineSSContainer)
      .Field("oldPlayButton", &LevelPopupView::oldPlayButton)
      .Field("newPlayButton", &LevelPopupView::newPlayButton);
}

void LevelPopupView::Bind() {
  LevelPopupModel& model = Model();
  model.keyPoint.Subscribe(this, [this](bool, int keys) {
    if (keyPointText) keyPointText->SetText(std::to_string(keys));
    SetShown(keyContainer, true);
  });
  model.vuzedPoint.Subscribe(this, [this](bool, int points) {
    if (vuzedPointText) vuzedPointText->SetText(std::to_string(points));
    const std::string language = The<Localization>().CurrentLanguage();
    if (std::ranges::find(kOldButtonLanguages, language) != kOldButtonLanguages.end()) {
      SetShown(oldPlayButton, true);
      SetShown(newPlayButton, false);
    }
  });
  model.levelIndex.Subscribe(this, [this](bool, int level) {
    if (levelText) levelText->SetText(std::to_string(level));
    const std::string name = levelNameText ? levelNameText->text : std::string();
    if (levelTextNew) levelTextNew->SetText(Format("{0} {1}", name, level));
  });
  model.drawOneTouchSprite.Subscribe(this, [this](bool, const std::string& picture) {
    if (!picture.empty() && drawOneTouchLineSS) drawOneTouchLineSS->art = PictureRef{picture};
    SetShown(drawOneTouchLineSSContainer, !picture.empty());
  });
}

void LevelPopupView::Unbind() {
  LevelPopupModel& model = Model();
  model.keyPoint.UnsubscribeAll(this);
  model.vuzedPoint.UnsubscribeAll(this);
  model.levelIndex.UnsubscribeAll(this);
  model.drawOneTouchSprite.UnsubscribeAll(this);
}

void LevelPopupController::Describe(Type<LevelPopupController>& type) {
  type.Base<GamePopupController<LevelPopupView, LevelPopupModel>>()
      .Field("levelSSParentObject", &LevelPopupController::levelSSParentObject)
      .Field("levelText", &LevelPopupController::levelText)
      .Handler("PlayButtonTap", &LevelPopupController::PlayButtonTap)
      .Handler("FlashAnimationStarted", &LevelPopupController::FlashAnimationStarted);
}

std::string LevelPopupController::UppercaseFirst(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

void LevelPopupController::Open() {
  if (levelText) {
    std::string title = The<Localization>().Translate("Level", "Level");
    std::ranges::transform(title, title.begin(), [](unsigned char c) { return std::tolower(c); });
    levelText->SetText(UppercaseFirst(title));
  }
  SetPopupGate(true);
  GamePopupController::Open();
  const Handle<AppConfig>& config = Init::Instance()->Config;
  const bool preview = config && config->levelPreviewEnabled;
  LevelPopupView& view = View();
  if (Animator* animator = view.CachedAnimator().Get(); animator && preview) animator->SetEnabled(false);
  SetShown(view.oldPopUp, !preview);
  SetShown(view.previewPopUp, preview);
}

void LevelPopupController::AddHandlers() {
  HandleAction("PlayAction", [this] { PlayButtonTap(); });
  HandleAction("CloseAction", [this] { Close(); });
}

void LevelPopupController::PlayButtonTap() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  Close();
  MapLevelControls::Instance()->PlayLevel();
}

void LevelPopupController::FlashAnimationStarted() { AudioManager::Instance()->PlaySFX(std::string(kFlashSound)); }

}  // namespace quorbit
