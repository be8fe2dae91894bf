#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "game/features/wheel/lucky_wheel_view.h"
#include "game/screens/home/fixed_scroll_rect.h"
#include "game/screens/home/home_state.h"
#include "game/startup/config/app_config.h"

namespace quorbit {

// The tour that follows level 5, once in a player's life: Tovan takes a new player to the lucky wheel, whose free
// spin wins a key, back to the map, to the unlock popup of the first bonus level, and into that level. Each step shows
// one button on the tour's overlay where the player is to tap; the overlay catches every other tap, so nothing else
// can be started halfway. The back key never strands the player: leaving the wheel early leads back to the step
// that opens it, and leaving the popup ends the tour on the map with the key in hand.
class TutorialManager : public Component {
 public:
  // The tour's place: the first step is on the wheel, the rest on the map.
  static constexpr int kWheelStep = 0;
  static constexpr int kMapStep = 2;
  // The preferences key that marks a tour started: it never starts again, not even for a replayed level.
  static constexpr std::string_view kShownKey = "SpecialTutorialShown";

  static void Describe(Type<TutorialManager>& type);

  // Set while the tour runs; the map's buttons take no taps then.
  static bool& isTutorialActive() { return The<Events>().tutorialActive; }
  // The one in the home screen, if there is one.
  static TutorialManager* Existing();
  // Whether this player has had the tour.
  static bool WasShown();

  // Starts the tour, unless it ran before or its overlay is gone.
  void PlayTutorial();
  // Gives the home screen's wheels their free, aimed roll.
  void LuckyWheelReady();
  void ScrollTo(int page);
  void LuckWheelStart();
  void TutorialLevelPopUp();
  void TutorialLevelOpen();
  void ClaimButtonEnabled() {}
  void ClaimButton() {}

  bool IsRunning() const { return step != Step::Idle && step != Step::Ended; }
  // The button that the current step waits on: for tests and the driver.
  Handle<Button> CurrentButton() const;

  Handle<SceneObject> tovanTutorial;
  Handle<LuckyWheelView> luckyWheel1, luckyWheel2;
  Handle<FixedScrollRect> scrollRect;
  Handle<Button> luckyWheelBtn, spinBtn, homeBtn, levelBtn, playBtn;
  Handle<SceneObject> vuzedObj, messageObj;
  Handle<FixedScrollRect> fixedScroll;
  Handle<LuckyWheelView> luckWeel;
  // What the tour shows over the popup until its key is spent.
  Handle<SceneObject> unlockPointer;
  Handle<SceneObject> shade;
  Handle<StateComponent<HomeScene>> stateComponent;
  Handle<TutorialConfig> config;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  enum class Step { Idle, ToWheel, Spin, Spinning, ToMap, ToLevel, Play, Ended };
  struct Events {
    bool tutorialActive = false;
  };

  static constexpr double kReadyDelay = 0.15;
  static constexpr double kHomeButtonDelay = 6.5;
  static constexpr double kHomeButtonShowDelay = 0.25;
  static constexpr int kFirstBonusLevel = 1;

  void HomeButtonDelay();
  void Show(const Handle<Button>& button, bool shown);
  void Show(const Handle<SceneObject>& object, bool shown);
  // The bubble says the phrase of that key.
  void SetMessage(const std::string& key);
  bool IsPlaying() const;
  // Follows what happens outside the tour while it runs: the wheel put away, the popup left or the level begun.
  Task Watch();
  void EndTour();

  Step step = Step::Idle;
  TaskHandle watch;
};

}  // namespace quorbit
