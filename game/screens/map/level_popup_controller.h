#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/render/pictures.h"
#include "engine/text/text.h"
#include "game/screens/popups/game_popup_controller.h"
#include "sdk/framework/events/subject.h"
#include "sdk/framework/popups/animated_view.h"

namespace quorbit {

// What the level popup shows. The map fills it before every opening.
struct LevelPopupModel {
  using Subject = OrteliaGames::Toolery::Subject<int>;
  using Flag = OrteliaGames::Toolery::Subject<bool>;

  Subject keyPoint{999};
  Subject vuzedPoint{999};
  Subject levelIndex{1};
  Flag skyRaceActive{false};
  Subject skyRaceCompletedLevels{0};
  Subject skyRaceRange{0};
  Subject skyRaceTovansRank{4};
  Flag tovansPartyActive{false};
  Flag tovansPartySmallGiftActive{false};
  Flag tovansPartySmallGiftGiven{false};
  Subject tovansPartyCompletedLevels{0};
  Subject tovansPartyRange{0};
  // The preview of a draw-one-line level; empty for any other.
  OrteliaGames::Toolery::Subject<std::string> drawOneTouchSprite{""};
};

// The card of the level popup: the level's number, the player's brain points and keys, and the preview picture of a
// draw-one-line level.
class LevelPopupView : public OrteliaGames::BasaltoCore::AnimatedView<LevelPopupModel> {
 public:
  static void Describe(Type<LevelPopupView>& type);

  Handle<SceneObject> playButton, playButtonNew;
  Handle<Text> keyPointText, vuzedPointText, levelNameText, levelText, levelTextNew;
  Handle<SceneObject> keyContainer;
  Handle<SceneObject> oldPopUp, previewPopUp;
  Handle<Image> drawOneTouchLineSS;
  Handle<SceneObject> drawOneTouchLineSSContainer;
  Handle<SceneObject> oldPlayButton, newPlayButton;

 private:
  void Bind() override;
  void Unbind() override;
};

// The level popup of the map, mounted once and kept: Play starts the level it shows, and the back key closes it.
class LevelPopupController : public GamePopupController<LevelPopupView, LevelPopupModel> {
 public:
  static void Describe(Type<LevelPopupController>& type);

  LevelPopupController() : GamePopupController(UINames::LevelPopup) {}

  void Open() override;
  void Close() override { HideAndKeep(); }
  void PlayButtonTap();
  void FlashAnimationStarted();
  Handle<SceneObject> GetLevelSsObjectParent() const { return levelSSParentObject; }
  static std::string UppercaseFirst(std::string text);

  Handle<SceneObject> levelSSParentObject;
  Handle<Text> levelText;

 private:
  void AddHandlers() override;
};

}  // namespace quorbit
