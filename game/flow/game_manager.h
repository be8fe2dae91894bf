#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/core/value.h"
#include "game/startup/profile/user_profile.h"
#include "game/startup/questions/question_pool.h"
#include "game/startup/scene_singletons.h"

namespace quorbit {

// The game's state. Listeners compare the values, which do not change; 14 is not used.
enum class GameState {
  Idle = 0,
  Prepare = 1,
  Playing = 2,
  Paused = 3,
  Success = 4,
  LevelUp = 5,
  DailyReward = 6,
  DailyChallange = 7,
  WeeklyReviews = 8,
  Popup = 9,
  LevelDesign = 10,
  Map = 11,
  LuckyWheel = 12,
  TovansJourney = 13,
  BonusLevelPlaying = 15,
};

class BaseCellManager;

// The controller of the game scene: it holds the game state and announces every change, switches the scene's main
// panels for each state, starts play once the boot is done, and runs one level's road: the level is chosen, its
// question found in the pool, its asset loaded, played, and won or failed.
class GameManager : public SceneSingleton<GameManager> {
 public:
  using StateChanged = Event<GameState, GameState>;  // The new state, then the old.

  static void Describe(Type<GameManager>& type);

  GameState State() const { return m_state; }
  // Writing the current state does nothing; another is stored, then announced.
  void SetState(GameState state);
  bool IsPlaying() const { return m_state == GameState::Playing || m_state == GameState::BonusLevelPlaying; }

  // The one gate that popups over the map and the end of a level share. It counts nothing: the last writer wins.
  bool IsPopupActive() const { return _isPopupActive; }
  void SetIsPopupActive(bool active) { _isPopupActive = active; }
  void SetSettingsActive(bool active) { isSettingsActive = active; }

  // The player's profile, as the profile manager holds it now.
  static UserProfile& User();

  // Chooses a level and starts loading its asset; GetLevel plays it once it has loaded.
  void SetActiveLevel(int levelNo);
  void GetLevel();
  int GetQuestionNoFromPool(int levelNo);

  // A level script's reports. Success ends the level once, however often it is called; a failure leaves it in play.
  void Success();
  void Failure();

  static StateChanged& GameStateChanged() { return The<Events>().gameStateChanged; }
  static Event<>& HintRewardButtonEvent() { return The<Events>().hintRewardButton; }
  static Event<>& HintRewardButtonStopEvent() { return The<Events>().hintRewardButtonStop; }
  static Event<>& RewardButtonEvent() { return The<Events>().rewardButton; }

  Level ActiveLevel;
  Question currentQuestion;
  double Playtime = 0;  // Seconds in the current level.
  bool isSettingsActive = false;
  // The one shared set of analytics parameters.
  std::map<std::string, Value> SnapShot;

 private:
  struct Events {
    StateChanged gameStateChanged;
    Event<> hintRewardButton;
    Event<> hintRewardButtonStop;
    Event<> rewardButton;
  };

  GameState m_state = GameState::Idle;
  bool _isPopupActive = false;
};

}  // namespace quorbit
