/*
 * Turns typed calls into the engine's standard events. The public methods of the interface choose
 * an event name, build the values that belong to it, and pass both to the protected SendStandard
 * together with the caller's own data. The service implements that one method, so waiting, sending
 * and logging are the same for all standard events. Custom events and ad impressions take their
 * own paths.
 */
#pragma once

#include <optional>
#include <string>

#include "sdk/analytics/kestrune.h"

namespace quorbit::OrteliaGames::KestruneModule {

// Goes through ToText into the type value of the store events.
enum class StoreType { Soft, Premium };
// Separate from StoreType although the names match: this one tells which kind of currency a
// transaction used.
enum class AcquisitionType { Soft, Premium };

// The engine vendor's standard events. Where there is an index and a name, the name counts only without the index.
class IEngineAnalyticsService : public IAnalyticsService {
 public:
  using Data = const EventParameters&;
  using Index = std::optional<int>;
  using Text = const std::string&;

  // Has no values of its own, so the first set is empty and the caller's data goes second.
  void SendGameStart(Data data = {}) { SendStandard("SendGameStart", "game_start", {}, data); }
  // As in the other level events, the index wins over the name. Pass std::nullopt to have the name
  // reported.
  void SendGameOver(Index index, Text name, Data data = {}) {
    SendStandard("SendGameOver", "game_over", Level(index, name), data);
  }
  void SendLevelStart(Index index, Text name, Data data = {}) {
    SendStandard("SendLevelStart", "level_start", Level(index, name), data);
  }
  // Sent as level_complete, so a lost or abandoned level belongs in SendLevelFail or
  // SendLevelQuit.
  void SendLevelEnd(Index index, Text name, Data data = {}) {
    SendStandard("SendLevelEnd", "level_complete", Level(index, name), data);
  }
  void SendLevelFail(Index index, Text name, Data data = {}) {
    SendStandard("SendLevelFail", "level_fail", Level(index, name), data);
  }
  void SendLevelQuit(Index index, Text name, Data data = {}) {
    SendStandard("SendLevelQuit", "level_quit", Level(index, name), data);
  }
  void SendLevelSkip(Index index, Text name, Data data = {}) {
    SendStandard("SendLevelSkip", "level_skip", Level(index, name), data);
  }
  void SendLevelUp(Index index, Text name, Data data = {}) {
    SendStandard("SendLevelUp", "level_up", Level(index, name), data);
  }

  // The event sent is screen_visit, which differs from the method's name; the log uses the
  // method's name.
  void SendScreenView(Text name, Data data = {}) {
    SendStandard("SendScreenView", "screen_visit", {{"name", name}}, data);
  }
  void SendCutSceneStart(Text name, Data data = {}) {
    SendStandard("SendCutSceneStart", "cutscene_start", {{"name", name}}, data);
  }
  void SendCutSceneSkip(Text name, Data data = {}) {
    SendStandard("SendCutSceneSkip", "cutscene_skip", {{"name", name}}, data);
  }
  // Nothing here remembers earlier calls, so the caller must see to it that this is sent for the
  // first interaction only.
  void SendFirstInteraction(Text actionId, Data data = {}) {
    SendStandard("SendFirstInteraction", "first_interaction", {{"action_id", actionId}}, data);
  }

  // Begin and end go out as tutorial_start and tutorial_complete. Use the same id throughout, as
  // it is the value that ties the steps to their tutorial.
  void SendTutorialBegin(Text id, Data data = {}) {
    SendStandard("SendTutorialBegin", "tutorial_start", {{"tutorial_id", id}}, data);
  }
  // Step 2 of the tutorial intro gives step_index 2 and tutorial_id intro. The step is passed on
  // unchecked, whatever its range or order.
  void SendTutorialStep(int step, Text id, Data data = {}) {
    SendStandard("SendTutorialStep", "tutorial_step", {{"step_index", step}, {"tutorial_id", id}}, data);
  }
  void SendTutorialEnd(Text id, Data data = {}) {
    SendStandard("SendTutorialEnd", "tutorial_complete", {{"tutorial_id", id}}, data);
  }
  void SendTutorialSkip(Text id, Data data = {}) {
    SendStandard("SendTutorialSkip", "tutorial_skip", {{"tutorial_id", id}}, data);
  }

  void SendNotificationEnable(Data data = {}) {
    SendStandard("SendNotificationEnable", "push_notification_enable", {}, data);
  }
  void SendNotificationClick(Text id, Data data = {}) {
    SendStandard("SendNotificationClick", "push_notification_click", {{"message_id", id}}, data);
  }
  void SendChatMsgSent(Data data = {}) { SendStandard("SendChatMsgSent", "chat_message_sent", {}, data); }
  void SendAchievementUnlocked(Text id, Data data = {}) {
    SendStandard("SendAchievementUnlocked", "achievement_unlocked", {{"achievement_id", id}}, data);
  }
  void SendAchievementStep(int step, Text id, Data data = {}) {
    SendStandard("SendAchievementStep", "achievement_step", {{"step_index", step}, {"achievement_id", id}}, data);
  }
  void SendUserSignUp(Text authNetwork, Data data = {}) {
    SendStandard("SendUserSignUp", "user_signup", {{"authorization_network", authNetwork}}, data);
  }

  // Used for both sharing and accepting, so the two events carry the same four keys. Empty texts
  // are sent too.
  struct Share {
    std::string shareType;
    std::string socialNetwork;
    std::string senderId;
    std::string recipientId;
  };
  void SendSocialShare(const Share& share, Data data = {}) {
    SendStandard("SendSocialShare", "social_share", ValuesOf(share), data);
  }
  void SendSocialAccept(const Share& share, Data data = {}) {
    SendStandard("SendSocialAccept", "social_share_accept", ValuesOf(share), data);
  }

  // One description for the whole course of an ad: offer, start, completion, skip and the action
  // afterwards carry the same keys and differ in the event name.
  struct Ad {
    bool rewarded = false;
    std::string network;
    std::string placementId;
  };
  void SendAdOffer(const Ad& ad, Data data = {}) { SendStandard("SendAdOffer", "ad_offer", ValuesOf(ad), data); }
  void SendAdStart(const Ad& ad, Data data = {}) { SendStandard("SendAdStart", "ad_start", ValuesOf(ad), data); }
  void SendAdComplete(const Ad& ad, Data data = {}) {
    SendStandard("SendAdComplete", "ad_complete", ValuesOf(ad), data);
  }
  void SendAdSkip(const Ad& ad, Data data = {}) { SendStandard("SendAdSkip", "ad_skip", ValuesOf(ad), data); }
  void SendPostAdAction(const Ad& ad, Data data = {}) {
    SendStandard("SendPostAdAction", "post_ad_action", ValuesOf(ad), data);
  }

  // The direction lies in the event name, not in the amount: spending 50 is item_spent with amount
  // 50, and nothing here changes a sign.
  struct Transaction {
    // Premium currency must be set by the caller, or the transaction is reported as Soft.
    AcquisitionType currencyType = AcquisitionType::Soft;
    std::string transactionContext;
    float amount = 0;
    std::string itemId;
    // Unset means unknown and leaves the key out; a balance of 0 is sent as 0.
    std::optional<float> balance;
    std::string itemType;
    std::string level;
    std::string transactionId;
  };
  void SendStoreOpen(StoreType type, Data data = {}) {
    SendStandard("SendStoreOpen", "store_opened", {{"type", ToText(type)}}, data);
  }
  void SendStoreItemClick(StoreType type, Text itemId, Text itemName, Data data = {}) {
    SendStandard("SendStoreItemClick", "store_item_click",
                 {{"type", ToText(type)}, {"item_id", itemId}, {"item_name", itemName}}, data);
  }
  void SendItemAcquired(const Transaction& item, Data data = {}) {
    SendStandard("SendItemAcquired", "item_acquired", ValuesOf(item), data);
  }
  void SendItemSpent(const Transaction& item, Data data = {}) {
    SendStandard("SendItemSpent", "item_spent", ValuesOf(item), data);
  }

 protected:
  // Both sets have the same type, so the compiler won't notice if they are swapped: `values` holds
  // the event's own fields, `eventData` the caller's additions. The arguments are often
  // temporaries that end with the call, so an implementation that sends later must copy them.
  virtual void SendStandard(Text operation, Text eventName, Data values, Data eventData) = 0;

 private:
  static EventParameters Level(Index index, Text name);
  static EventParameters ValuesOf(const Share& share);
  static EventParameters ValuesOf(const Ad& ad);
  static EventParameters ValuesOf(const Transaction& item);
};

// Ready as soon as it is started; sends wait for that.
class EngineAnalyticsService : public AnalyticsService<EngineAnalyticsService>, public IEngineAnalyticsService {
 public:
  ILog& Logger() const override { return LogManager::GetLogger("Kestrune-Engine"); }

  void SendCustom(Text eventName, Data parameters = {}) override;
  // Not part of the interface, so it can't be called through an IEngineAnalyticsService.
  void SendAdImpression(double revenue, Text networkName, Text adUnitId, Text placement, Text sdkSource, Text currency);

 protected:
  // Reports success within the call itself: there is no bridge to wait for, and so no time-out.
  void OnInitialize(ResultCallback setResult) override { setResult(InitializationResult::Initialized); }
  void SendStandard(Text operation, Text eventName, Data values, Data eventData) override;

 private:
  // Makes text for the debug log; it has no effect on what is sent.
  static std::string ParametersToString(Data parameters);
};

}  // namespace quorbit::OrteliaGames::KestruneModule
