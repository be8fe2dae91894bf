#pragma once

#include <string>
#include <vector>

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

// Where a racer stands in the level race, as the popup shows it: the player at their rank, those ahead a few levels on
// (short of the finish), those behind fewer. Rows count from 0; `rank` from 1.
int RaceRowLevels(int row, int rank, int completed, int range);

// The card of the level popup: the level's number, the player's brain points and keys, the preview picture of a
// draw-one-line level, and while they run, the level race's four rows and the weekend party's progress.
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
  Handle<SceneObject> bgEventTrigger;
  // The race.
  Handle<SceneObject> skyRacePanelContainer;
  std::vector<Handle<Text>> skyRaceCompletedLevels, racerNames;
  std::vector<Handle<Image>> racerBadges;
  std::vector<PictureRef> flagList;
  std::vector<std::string> opponentList;
  PictureRef tovansBadge;
  // The party.
  Handle<SceneObject> tovansPartyPanelContainer;
  Handle<Text> tovansPartyStatusText;
  Handle<Image> tovansPartyProcessBar;
  Handle<SceneObject> tovansPartyProcessBarStar;
  Handle<SceneObject> tovansPartySmallGift, tovansPartyLargeGift;

 private:
  static constexpr int kRacers = 4;

  void Bind() override;
  void Unbind() override;
  void ShowRace(int rank);
  void ShowParty(int range);

  int _skyRaceRange = 0;
  int _skyRaceTovansRank = 4;
  int _skyRaceCompletedLevels = 0;
  int tovansPartyCompletedLevels = 0;
  int tovansPartyLevelRange = 0;
  bool isTovansPartySmallGiftGiven = false;
  bool smallGiftActive = false;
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
