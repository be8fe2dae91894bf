#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/motion/animator.h"
#include "engine/motion/skeleton.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/features/daily/daily_reward_config.h"
#include "game/startup/profile/user_profile.h"

namespace quorbit {

// The seven-day calendar and its map icon. Each day the player picks one of three face-down cards for the day's
// first reward, and may then open another for a video, for the second or, by chance, the third. A day is due 24
// hours after the last claim; from 48 hours the streak is broken, and a video keeps it or the week starts again.
// After the seventh day the icon is gone for good. Progress lives in the profile, which the day rule reads only
// as the calendar starts with the game.
class DailyRewardControl : public Component {
 public:
  static void Describe(Type<DailyRewardControl>& type);

  // A cosmetic the calendar gave.
  static Event<std::string>& OnRewardGiven() { return The<Events>().rewardGiven; }

  static constexpr std::string_view kPlacement = "DailyReward";
  static constexpr std::string_view kAdTag = "DailyRewardedRW";
  static constexpr int kCards = 3;

  // The map icon.
  void DailyIconClick();
  // The broken-streak popup: keep the streak for a video, or start again at day 1.
  void WatchRewardedFailPopup();
  void ResetProgress();
  // The close button; also 3 s after the final claim. It does nothing while a claim is under way.
  void CloseDailyReward();
  void OnBackButtonClicked(const std::string& uiName);
  // Every second while the panel shows: a ticket on the badges while the player owns one, else a video.
  void RefreshAdIcons();
  // The end of the shuffle: the cards may be picked.
  void EnableCards();

  bool IsComplete() const { return isComplete; }
  bool IsButtonActive() const { return isButtonActive; }
  int CompleteDay() const { return completeDay; }

  Handle<SceneObject> panel, failPopup, mainMessage, mainTitle, AdMessage, cardsObject;
  Handle<Skeleton> calendarIcon;                      // Its loops: "anim0" a reward waiting, "anim1" today done.
  std::vector<Handle<SceneObject>> dailyRewardNotif;  // [0] a day to claim, [1] the day is done.
  Handle<Text> processDay;
  std::vector<Handle<Button>> rewardButton;
  std::vector<Handle<Image>> giftImage;
  std::vector<Handle<Text>> giftText;
  std::vector<Handle<SceneObject>> giftsAnim;
  std::vector<Handle<Image>> adIcon;  // The icons of the cards' ad badges, each on its badge's plate.
  Handle<Animator> shuffleAnim;
  Handle<Button> claimButton;
  std::vector<PictureRef> giftSprite;  // By reward type: brain points, key, cosmetic.
  PictureRef ticketSprite, playSprite;
  std::vector<Handle<SceneObject>> completeTick;
  std::vector<Handle<SceneObject>> cursorTransitions, missingTransitions;
  Handle<SceneObject> vuzedSfx;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Events {
    Event<std::string> rewardGiven;
  };

  const DailyRewardConfig* Config() const;
  DailyRewardProcess& Process() const;
  void LoadDay(int day);
  Task InitializeDailyReward(double delay, bool isWait);
  Task RewardPanelActive(double delay, bool isWait);
  // Shows the panel over the map, on the screen history and under the popup gate.
  void ShowPanel(bool report);
  Task ShowBrokenStreak();
  void GiveReward(int card, DailyRewardItemType type, int value, bool paid);
  Task ContinueProcess(int card, DailyRewardItemType type, int value, bool paid);
  void WatchRewardedAds(int card, DailyRewardItemType type, int value);
  void RevealExtraCard(int card, DailyRewardItemType type, int value);
  Task C_ClaimButton(int card, int value, DailyRewardItemType type);
  void AddDuskelReward(int value, DailyRewardItemType type);
  void GiftImageTextUpdate(int card, DailyRewardItemType type, int value);
  // The ticket, connection and loaded checks of every paid card; true when the video (or a ticket) may be asked for.
  static bool CanWatch();
  // Asks for the video with its reports; the first pick reports its click only once the checks have passed.
  void RequestVideo(std::function<void()> succeeded, bool clickBeforeCheck = true);
  void ShowDoneState();
  void ShowTicks(int count, bool shown);
  void ClearCards();
  void PlaySfx();
  void SetGate(bool active);
  void PlayIcon(int loop);
  void PlayDayTransition(const std::vector<Handle<SceneObject>>& set, int day);

  std::array<int, kCards> giftValue{};
  std::array<DailyRewardItemType, kCards> giftType{};
  int completeDay = 0;
  DateTime dateNow, dateOld;
  TimeSpan diffDays;
  bool firstOpenGame = false;
  int chanceRate = 10;
  int tempWight = 10;
  bool isComplete = false;
  bool isButtonActive = true;
  bool isGetAwardFirst = false;
  bool listening = false;

  static constexpr double kDealDelay = 0.3;
  static constexpr double kBrokenStreakPanelDelay = 0.25;
  static constexpr double kBrokenStreakPopupDelay = 0.3;
  static constexpr double kShuffleTime = 2;
  static constexpr double kGiftDelay = 1;
  static constexpr double kGiftTime = 2.25;
  static constexpr double kCloseAfterClaim = 3;
};

// Fired by the last frame of the shuffle: hands the cards to the player and is done.
class DailyRewardAnimationFunction : public Component {
 public:
  static void Describe(Type<DailyRewardAnimationFunction>& type);
  void AnimDestroy();
};

}  // namespace quorbit
