#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "game/startup/controls/base_controls.h"

namespace quorbit {

// The cooldown of one of the shop's free rewards. It is a pair of stored values: the time of the last claim, written
// from the device's local clock as "yyyy-MM-dd   HH:mm:ss", and a flag that is 1 from a claim until the cooldown has
// run out. It holds no scene, so a restart reads it back from the preferences.
class ShopRewardCooldown {
 public:
  ShopRewardCooldown(std::string_view dateKey, std::string_view startKey) : dateKey(dateKey), startKey(startKey) {}

  static std::string FormatDate(DateTime time);
  static std::optional<DateTime> ParseDate(std::string_view text);

  // The device's local time, to the whole second.
  static DateTime Now();

  bool Started() const;
  // Stores the claim's time and raises the flag.
  void Claim(DateTime now);
  // Lowers the flag: the reward can be had again.
  void Finish();
  // Seconds left of a cooldown of `length` seconds; 0 once it has run out, and when no claim is stored.
  double SecondsLeft(DateTime now, int length) const;

 private:
  std::string dateKey;
  std::string startKey;
};

// The shop page: a free key and a free ticket, each for a rewarded video. After a claim its button gives way to a
// minutes-and-seconds countdown, which a restart resumes from the stored claim time. The page may also serve as a
// rewarded-offer popup, with a watch button, a no-thanks button and a callback with the result.
class ShopPanelControls : public BaseControls {
 public:
  static void Describe(Type<ShopPanelControls>& type);

  void CheckLanguages();
  // 0 the key, 1 the ticket; any other value does nothing.
  void RewardedButtonClick(int keyOrTicket);
  // Whether the cooldown is over. While it runs, the button hides and the countdown goes on.
  bool RewardedKeyCounter();
  bool RewardedTicketCounter();
  // The one-second countdowns of the two rewards, from what is left of each.
  void RewardedCounterForKey() { StartCountdown(Key()); }
  void RewardedCounterForTicket() { StartCountdown(Ticket()); }
  void WatchRewarded();
  void ClosePanelNoThanks();
  void ClosePanel();
  void SetClaimButtonText(const std::string& translation);
  void HideBanner(bool hide) { isHideBanner = hide; }
  // The banner follows the game manager's own control.
  void ShowBanner() {}
  void ShowCloseButton(bool isCloseButtonActive);

  double KeySecondsLeft() const { return rewardKeyCounter; }
  double TicketSecondsLeft() const { return rewardTicketCounter; }

  std::function<void(bool)> rewardCallback;
  Handle<SceneObject> scrollBar;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // What the key and the ticket each have on the page.
  struct Reward {
    Handle<Text>* minute;
    Handle<Text>* second;
    Handle<SceneObject>* button;
    std::vector<Handle<Image>>* parts;
    Handle<Image>* timerColor;
    double* counter;
    TaskHandle* countdown;
    ShopRewardCooldown cooldown;
  };

  Reward Key();
  Reward Ticket();
  bool EvaluateCooldown(Reward reward);
  void StartCountdown(Reward reward);
  Task Countdown(Reward reward);
  static void ShowTexts(const Reward& reward, bool shown);
  void ClaimSucceeded(Reward reward, std::string_view item, std::string_view event);
  int CooldownLength() const;
  bool KeyEnabled() const;
  void ReleasePanel();

  Handle<Text> rewardedKeyMinute, rewardedKeySecond, rewardedTicketMinute, rewardedTicketSecond;
  Handle<SceneObject> keyRewardedButton, ticketRewardedButton;
  std::vector<Handle<Image>> rewardedKeyButtonParts, rewardedTicketButtonParts;
  Handle<Image> rewardTimerKeyButtonBot, rewardTimerTicketButtonBot;
  Handle<SceneObject> rewardKeyPanel, unlockIcon, keyText, ticketsPanel, layoutGroup;
  Handle<SceneObject> oldShopTitle, newShopTitle;
  Handle<Text> claimButtonText;
  Handle<SceneObject> backButton, popupPanel;

  double rewardKeyCounter = 0;
  double rewardTicketCounter = 0;
  TaskHandle keyCountdown, ticketCountdown;
  bool isHideBanner = false;

  static constexpr float kTicketsPanelHeight = 1000;
  static constexpr float kWaitingOpacity = 0.5f;
};

}  // namespace quorbit
