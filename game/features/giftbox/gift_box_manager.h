#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "engine/core/event.h"
#include "game/features/giftbox/gift_box_rewards.h"
#include "sdk/framework/modules/async_singleton.h"

namespace quorbit {

// The gift boxes that every few levels end on: the reward table, the draws that choose what a screen shows and what
// an opened box yields, the grant of each reward, and what the screen asks of the game (its videos, its events, and
// the way on once the player leaves it).
class GiftBoxManager : public OrteliaGames::Toolery::AsyncSingleton<GiftBoxManager> {
 public:
  static constexpr std::string_view kRewardedFrom = "GiftBox";
  static constexpr std::string_view kCosmetic = "it-cosmetic";
  static constexpr std::string_view kSpin = "it-spin";
  static constexpr std::string_view kBrainpoint = "it-brainpoint";
  static constexpr std::string_view kKey = "it-key";

  // The load hook: loads the configuration, starts, then binds the remote settings.
  static void Inject();

  // A cosmetic that a gift box gave, by its inventory id.
  static Event<std::string>& OnRewardGiven() { return Instance().rewardGiven; }

  static GiftBoxScale GetEntriesFromRewards(const std::vector<GiftBoxReward>& rewards);
  // None only when no entry has weight.
  static const GiftBoxEntry* GetRandomEntry(const GiftBoxScale& scale);
  // The drawn entry's index, range and reward; index 0, an empty range and no reward when no entry has weight.
  static std::tuple<int, float, float, std::optional<GiftBoxReward>> GetRandomReward(const GiftBoxScale& scale);
  // The scale over the rewards one screen shows, in the order drawn.
  GiftBoxScale GetGiftBoxEntries() const;
  // Grants one reward, as its type and then its kind say.
  void SaveGiftsToProfile(const GiftBoxReward& gift);

  // The video for one box. A held ticket stands in for it; offline or with none loaded nothing happens.
  void WatchRewardedAdsWithBoxIndex(std::function<void(int)> onSuccessCallback, int boxIndex, bool isSecondChange);
  // Leaves the screen, by an interstitial where the configuration allows one.
  void NextLevel(Handle<SceneObject> giftbox);
  static void SendRewardedClickEvents(bool isSecondChance);
  static void SendRewardedCompleteEvents(bool isSecondChance);
  static void SendRewardedShowEvent(bool isSecondChance);
  // The screen hears every rewarded video that shows while it lives.
  static void GiftBoxAwaken(const Object* screen, std::function<void()> handler);
  static void GiftBoxDestroyed(const Object* screen);

  Handle<GiftBoxConfig> Config;

 protected:
  void OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) override;

 private:
  void ListenForInterstitial(bool listen);
  void OnInterstitialClosed(bool) { OnNextLevel(); }
  void OnNextLevel();

  Event<std::string> rewardGiven;
  // The screen being left, while an interstitial is awaited.
  Handle<SceneObject> leaving;
  bool waitingForInterstitial = false;
};

}  // namespace quorbit
