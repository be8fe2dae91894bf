/*
 * Drives the card of the map's level popup and answers its buttons. Bind ties each subject of the
 * model to a part of the card, so setting a subject redraws that part through its handler. Some
 * race and party handlers only store a number, while the ones for the rank and the party's range
 * draw from what was stored, so those two have to be set after the rest. Open chooses between the
 * plain and the preview card, and a tap on Play hands over to MapLevelControls, which also fills
 * the model.
 */
#include "game/screens/map/level_popup_controller.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/format.h"
#include "engine/core/random.h"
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

// Lets a card go without some of its optional objects: a handle that is not set is skipped.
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
      .Field("newPlayButton", &LevelPopupView::newPlayButton)
      .Field("bgEventTrigger", &LevelPopupView::bgEventTrigger)
      .Field("skyRacePanelContainer", &LevelPopupView::skyRacePanelContainer)
      .Field("skyRaceCompletedLevels", &LevelPopupView::skyRaceCompletedLevels)
      .Field("racerNames", &LevelPopupView::racerNames)
      .Field("racerBadges", &LevelPopupView::racerBadges)
      .Field("flagList", &LevelPopupView::flagList)
      .Field("opponentList", &LevelPopupView::opponentList)
      .Field("tovansBadge", &LevelPopupView::tovansBadge)
      .Field("tovansPartyPanelContainer", &LevelPopupView::tovansPartyPanelContainer)
      .Field("tovansPartyStatusText", &LevelPopupView::tovansPartyStatusText)
      .Field("tovansPartyProcessBar", &LevelPopupView::tovansPartyProcessBar)
      .Field("tovansPartyProcessBarStar", &LevelPopupView::tovansPartyProcessBarStar)
      .Field("tovansPartySmallGift", &LevelPopupView::tovansPartySmallGift)
      .Field("tovansPartyLargeGift", &LevelPopupView::tovansPartyLargeGift);
}

// Rivals' numbers are made up from the player's own. With 5 of 10 levels done at rank 4, rows 0 to
// 2 show 8, 7 and 6 above the player's 5; at rank 1, rows 1 to 3 show 3, 1 and 1. The cap of range
// - 1 keeps a rival from appearing to have finished, and before the player's first level everyone
// stands at 0.
int RaceRowLevels(int row, int rank, int completed, int range) {
  if (completed == 0) return 0;
  const int player = rank - 1;
  if (row == player) return completed;
  if (row < player) return std::min(completed + 3 - row, range - 1);
  return std::max(completed - 2 * row, 1);
}

// Draws all four rows from the completed count and range stored by the earlier handlers, so a rank
// that arrives before them would draw old numbers.
void LevelPopupView::ShowRace(int rank) {
  _skyRaceTovansRank = rank;
  const int player = std::clamp(rank, 1, kRacers) - 1;
  // The lists may be shorter than the four rows; a row without an entry gives null and is left
  // out.
  const auto at = [](auto& list, int row) { return row < static_cast<int>(list.size()) ? list[row] : nullptr; };
  if (Handle<Image> badge = at(racerBadges, player)) badge->art = tovansBadge;
  if (Handle<Text> name = at(racerNames, player)) name->SetText(The<Localization>().Translate("RaceYou", "You"));
  Random& random = The<Random>();
  for (int row = 0; row < kRacers; ++row) {
    // Rivals get a flag and a name only once the player has completed a level. Each row draws on
    // its own, so two rivals can share a name or a flag, and a new call can change them.
    if (_skyRaceCompletedLevels != 0 && row != player) {
      if (Handle<Image> badge = at(racerBadges, row); badge && !flagList.empty()) {
        badge->art = flagList[random.Range(0, static_cast<int>(flagList.size()))];
      }
      if (Handle<Text> name = at(racerNames, row); name && !opponentList.empty()) {
        name->SetText(opponentList[random.Range(0, static_cast<int>(opponentList.size()))]);
      }
    }
    const int levels = RaceRowLevels(row, rank, _skyRaceCompletedLevels, _skyRaceRange);
    if (Handle<Text> count = at(skyRaceCompletedLevels, row)) count->SetText(Format("{0}/{1}", levels, _skyRaceRange));
  }
}

void LevelPopupView::ShowParty(int range) {
  tovansPartyLevelRange = range;
  // An inactive panel ends the work here, so the party's active flag has to reach the view before
  // its range does.
  if (!tovansPartyPanelContainer || !tovansPartyPanelContainer->IsActive()) return;
  const int done = tovansPartyCompletedLevels;
  if (tovansPartyProcessBarStar && tovansPartyProcessBar) {
    // The star marks the end of a partly filled bar, so it is hidden at both ends. The range check
    // also keeps the division below from dividing by zero.
    const bool shown = done != 0 && done != range && range > 0;
    tovansPartyProcessBarStar->SetActive(shown);
    if (shown) {
      const SceneObject& bar = tovansPartyProcessBar->Owner();
      const float width = bar.LocalRect().Size().x;
      // The bar's position is taken as its middle, hence the half width subtracted. With a width
      // of 200, 3 of 10 levels done and the bar at x = 0, the star lands at 60 - 100 = -40.
      tovansPartyProcessBarStar->position = {
          width * static_cast<float>(done) / static_cast<float>(range) - width / 2 + bar.position.x, bar.position.y};
    }
  }
  const auto enable = [](const Handle<SceneObject>& gift) {
    if (Animator* animator = gift ? gift->Find<Animator>() : nullptr) animator->SetEnabled(true);
  };
  Localization& texts = The<Localization>();
  std::string status;
  if (done < range) {
    // Halfway is a whole-number division: a range of 10 reaches the first gift at 5 levels, a
    // range of 5 already at 2. Once the small gift has been given, the plain progress text
    // returns.
    if (smallGiftActive && done >= range / 2 && !isTovansPartySmallGiftGiven) {
      status = texts.Translate("PartyFirstGift", "You have reached your first Gift");
      enable(tovansPartySmallGift);
    } else {
      status = Format(texts.Translate("PartyProgress", "You have completed {0} of {1} levels so far"), done, range);
    }
  } else {
    status = texts.Translate("PartyFinished", "You have finished the Party");
    enable(tovansPartyLargeGift);
  }
  if (tovansPartyStatusText) tovansPartyStatusText->SetText(status);
  if (tovansPartyProcessBar) tovansPartyProcessBar->SetFillAmount(range > 0 ? static_cast<float>(done) / range : 0);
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
    // The match is exact, so the entries of the list must be spelled and capitalised just as
    // CurrentLanguage returns them.
    if (std::ranges::find(kOldButtonLanguages, language) != kOldButtonLanguages.end()) {
      SetShown(oldPlayButton, true);
      SetShown(newPlayButton, false);
    }
  });
  model.levelIndex.Subscribe(this, [this](bool, int level) {
    if (levelText) levelText->SetText(std::to_string(level));
    // The word in front of the number is read from the other label at this moment: with "Level"
    // there and 12 arriving, the new label reads "Level 12".
    const std::string name = levelNameText ? levelNameText->text : std::string();
    if (levelTextNew) levelTextNew->SetText(Format("{0} {1}", name, level));
  });
  model.skyRaceActive.Subscribe(this, [this](bool, bool active) { SetShown(skyRacePanelContainer, active); });
  model.skyRaceRange.Subscribe(this, [this](bool, int range) { _skyRaceRange = range; });
  model.skyRaceCompletedLevels.Subscribe(this, [this](bool, int completed) { _skyRaceCompletedLevels = completed; });
  model.skyRaceTovansRank.Subscribe(this, [this](bool, int rank) { ShowRace(rank); });
  model.tovansPartyActive.Subscribe(this, [this](bool, bool active) {
    // This looks at the race panel itself, not at the model, so the race's active flag must have
    // been handled before the party's.
    const bool raceShown = skyRacePanelContainer && skyRacePanelContainer->IsActive();
    // With the race on show the two take turns, at random.
    if (raceShown && active) {
      constexpr int kHalf = 50;
      if (The<Random>().Range(0, 100) < kHalf) {
        SetShown(tovansPartyPanelContainer, true);
        SetShown(skyRacePanelContainer, false);
      }
    } else {
      SetShown(tovansPartyPanelContainer, active);
    }
  });
  model.tovansPartyCompletedLevels.Subscribe(this, [this](bool, int done) { tovansPartyCompletedLevels = done; });
  model.tovansPartySmallGiftActive.Subscribe(this, [this](bool, bool active) {
    smallGiftActive = active;
    SetShown(tovansPartySmallGift, active);
  });
  // Handled after the active flag, this hides again the gift which that flag has just shown.
  model.tovansPartySmallGiftGiven.Subscribe(this, [this](bool, bool given) {
    isTovansPartySmallGiftGiven = given;
    if (given && tovansPartySmallGift && tovansPartySmallGift->IsActive()) tovansPartySmallGift->SetActive(false);
  });
  model.tovansPartyRange.Subscribe(this, [this](bool, int range) { ShowParty(range); });
  model.drawOneTouchSprite.Subscribe(this, [this](bool, const std::string& picture) {
    if (!picture.empty() && drawOneTouchLineSS) drawOneTouchLineSS->art = PictureRef{picture};
    SetShown(drawOneTouchLineSSContainer, !picture.empty());
  });
}

// Mirrors Bind subject by subject. A subject added there needs its line here too, or its handler,
// which captures this view, stays subscribed after the unbinding.
void LevelPopupView::Unbind() {
  LevelPopupModel& model = Model();
  model.keyPoint.UnsubscribeAll(this);
  model.vuzedPoint.UnsubscribeAll(this);
  model.levelIndex.UnsubscribeAll(this);
  model.skyRaceActive.UnsubscribeAll(this);
  model.skyRaceRange.UnsubscribeAll(this);
  model.skyRaceCompletedLevels.UnsubscribeAll(this);
  model.skyRaceTovansRank.UnsubscribeAll(this);
  model.tovansPartyActive.UnsubscribeAll(this);
  model.tovansPartyCompletedLevels.UnsubscribeAll(this);
  model.tovansPartySmallGiftActive.UnsubscribeAll(this);
  model.tovansPartySmallGiftGiven.UnsubscribeAll(this);
  model.tovansPartyRange.UnsubscribeAll(this);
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
  // Works on the first byte alone. The cast matters because toupper is undefined for a negative
  // char, which a byte of a non-ASCII letter can be.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// The title is lowered byte by byte and its first letter raised again, so a translation written
// "LEVEL" shows as "Level".
void LevelPopupController::Open() {
  if (levelText) {
    std::string title = The<Localization>().Translate("Level", "Level");
    std::ranges::transform(title, title.begin(), [](unsigned char c) { return std::tolower(c); });
    levelText->SetText(UppercaseFirst(title));
  }
  SetPopupGate(true);
  GamePopupController::Open();
  const Handle<AppConfig>& config = Init::Instance()->Config;
  // Without a configuration the popup falls back to the plain card. Exactly one of the two cards
  // is switched on below.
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

// PlayLevel closes the popup once more through CloseLevelPopup, so Close has to bear being called
// on a popup that is already hidden.
void LevelPopupController::PlayButtonTap() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  Close();
  MapLevelControls::Instance()->PlayLevel();
}

void LevelPopupController::FlashAnimationStarted() { AudioManager::Instance()->PlaySFX(std::string(kFlashSound)); }

}  // namespace quorbit
