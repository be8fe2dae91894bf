#pragma once

#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/track.h"
#include "game/screens/popups/game_popup_controller.h"
#include "sdk/framework/events/subject.h"
#include "sdk/framework/popups/lerp_view.h"
#include "sdk/framework/popups/view.h"

namespace quorbit {

// The three popups of the level race. The race manager mounts each for one showing and fills its model before it
// opens; each holds the popup gate, and its closing unmounts it and releases the gate.

struct SkyRaceStartPopUpModel {
  OrteliaGames::Toolery::Subject<int> RaceStartLevel{0};
  OrteliaGames::Toolery::Subject<int> RaceRange{0};
};

struct SkyRaceStatusPopUpModel {
  OrteliaGames::Toolery::Subject<int> RemainingLevels{0};
  OrteliaGames::Toolery::Subject<int> RaceRange{0};
};

struct SkyRaceResultPopUpModel {
  OrteliaGames::Toolery::Subject<int> BpReward{0};
  OrteliaGames::Toolery::Subject<int> CosmeticReward{0};
};

// The offer of a race: the level to reach, the time it allows, and Start, which may cost a rewarded video.
class SkyRaceStartPopUpView : public OrteliaGames::BasaltoCore::CurveScaleView<SkyRaceStartPopUpModel> {
 public:
  static void Describe(Type<SkyRaceStartPopUpView>& type);

  Handle<Skeleton> animController;
  Handle<SceneObject> startButton, closeButton, rewardedPlayImage;
  Handle<Text> CountDownText, RaceEndingLevelText;

 private:
  void Bind() override;
  void Unbind() override;
  void ShowRange(bool, int range);
  void ShowStartLevel(bool, int level);

  int raceStartLevel = 0;
  int raceRange = 0;
};

class SkyRaceStartPopUpController : public GamePopupController<SkyRaceStartPopUpView, SkyRaceStartPopUpModel> {
 public:
  static constexpr std::string_view CloseAction = "CloseAction";
  static constexpr std::string_view StartAction = "StartAction";
  static constexpr std::string_view kRewardedFrom = "TovansRacePopUp";

  static void Describe(Type<SkyRaceStartPopUpController>& type);

  void Open() override;
  void Close() override;

 private:
  void AddHandlers() override;
  void Start();
  Task Closing();

  bool closing = false;
};

// How far the player has come against three rivals, on four tracks.
class SkyRaceStatusPopUpView : public OrteliaGames::BasaltoCore::View<SkyRaceStatusPopUpModel> {
 public:
  static void Describe(Type<SkyRaceStatusPopUpView>& type);

  void ResetView() override {}

  Handle<SceneObject> closeButton;
  Handle<Text> remainingLevelText;
  Handle<Slider> firstSlider, secondSlider, thirdSlider, fourthSlider;

 private:
  static constexpr float kSlideTime = 3;

  void Bind() override;
  void Unbind() override;
  void ShowRemaining(bool, int remaining);

  int raceRange = 0;
};

class SkyRaceStatusPopUpController : public GamePopupController<SkyRaceStatusPopUpView, SkyRaceStatusPopUpModel> {
 public:
  static constexpr std::string_view CloseAction = "CloseAction";

  static void Describe(Type<SkyRaceStatusPopUpController>& type);

  void Open() override;
  void Close() override;

 private:
  static constexpr double kCloseTime = 0.2;

  void AddHandlers() override;
  Task Closing();

  bool closing = false;
};

// The rank's reward: brain points, and a cosmetic for the two best ranks. The rewards show while the race character
// plays its clips, and the close button comes once they have played.
class SkyRaceResultPopUpView : public OrteliaGames::BasaltoCore::ScaledView<SkyRaceResultPopUpModel> {
 public:
  static void Describe(Type<SkyRaceResultPopUpView>& type);

  Handle<Skeleton> animController;
  Handle<SceneObject> closeButton;
  std::vector<Handle<SceneObject>> Texts;
  Handle<Text> bpText, cosmeticText, plusText;
  Handle<SceneObject> bpImage, cosmeticImage;

 private:
  void Bind() override;
  void Unbind() override;
  void ShowPoints(bool, int points);
  void ShowCosmetics(bool, int cosmetics);
};

class SkyRaceResultPopUpController : public GamePopupController<SkyRaceResultPopUpView, SkyRaceResultPopUpModel> {
 public:
  static constexpr std::string_view CloseAction = "CloseAction";
  static constexpr double kTextsTime = 6.8;

  static void Describe(Type<SkyRaceResultPopUpController>& type);

  void Open() override;
  void Close() override;

 private:
  void AddHandlers() override;
  void PlayAction(std::size_t index);
  Task HideTexts();
  Task Closing();

  bool closing = false;
};

}  // namespace quorbit
