/*
 * Declares the sends of one analytics vendor, with the types they take, and a substitute that
 * carries none of them out. The substitute is registered with Kestrune through Inject like any
 * other service. Its state is FailedToInitialize from construction, and WhenReady answers with
 * that at once, so Kestrune can count it without waiting. Each send ends in the same logged
 * warning and drops its arguments.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "sdk/analytics/kestrune.h"

namespace quorbit::OrteliaGames::KestruneModule::GameAnalytics {

// In these enums Undefined comes first and so has the value zero, which is what a
// value-initialized variable holds.
enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, AppOpen };
enum class AdError { Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };
enum class ErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };
enum class ResourceFlowType { Undefined, Source, Sink };
enum class ProgressionStatus { Undefined, Start, Complete, Fail };

// The texts start empty and the revenue at zero, so a caller can fill in just the fields it knows.
struct Impression {
  std::string adUnitId;
  std::string adUnitFormat;
  std::string networkName;
  std::string placement;
  std::string creativeId;
  double revenue = 0;
  std::string countryCode;
  std::string sdkName;
  std::string sdkVersion;
  std::string rawData;
};

// A vendor that this game does not ship.
class IGameAnalyticsService : public IAnalyticsService {
 public:
  using Fields = const EventParameters&;
  using Text = const std::string&;
  // Nothing, a duration, or why there was no ad.
  using AdDetail = std::variant<std::monostate, std::int64_t, AdError>;

  // An absent value is distinct from 0, which is a value like any other.
  virtual void SendDesignEvent(Text eventName, std::optional<float> eventValue = {}, Fields customFields = {}) = 0;
  virtual void SendBusinessEvent(Text currency, int amount, Text itemType, Text itemId, Text cartType,
                                 Fields customFields = {}) = 0;
  virtual void SendErrorEvent(ErrorSeverity severity, Text message, Fields customFields = {}) = 0;
  virtual void SendResourceEvent(ResourceFlowType flowType, Text currency, float amount, Text itemType, Text itemId,
                                 Fields customFields = {}) = 0;
  // The default detail is the empty alternative, std::monostate. A duration has to be a
  // std::int64_t and a reason an AdError, since the type held is what tells them apart.
  virtual void SendAdEvent(AdAction adAction, AdType adType, Text adSdkName, Text adPlacement, AdDetail detail = {},
                           Fields customFields = {}) = 0;
  // One to three levels of progression.
  virtual void SendProgressionEvent(ProgressionStatus progressionStatus, const std::vector<std::string>& progression,
                                    std::optional<int> score = {}, Fields customFields = {}) = 0;
  // The one send here that takes no custom fields: everything it carries is in the struct.
  virtual void SendImpressionEvent(const Impression& impression) = 0;
};

// Stands in that vendor's place: it has failed from the start, and answers every send with a warning.
class NullGameAnalyticsService : public IGameAnalyticsService {
 public:
  // Kestrune keeps a pointer to the instance, so it must live as long as Kestrune uses it.
  // Registering the same instance again is refused with a warning.
  static void Inject() { Kestrune::RegisterService(The<NullGameAnalyticsService>()); }

  std::string_view PackageName() const override { return kTypeName<NullGameAnalyticsService>; }
  Subject<InitializationResult>& State() override { return state; }
  // The method bears the same name as the enum, so the return type needs its namespace. In the
  // body the plain name works, because a lookup before `::` ignores functions.
  Toolery::FailureReason FailureReason() const override { return FailureReason::NoService; }
  double InitializationDuration() const override { return 0; }
  bool Ready() const override { return false; }
  // There is nothing to start, as the state is final from the beginning.
  void Initialize() override {}
  // Calls back before it returns. Kestrune's count of answers relies on this call, even though the
  // result is a failure.
  void WhenReady(ResultCallback callback) override { callback(state); }

  void SendCustom(Text, Fields) override { Warn(); }
  void SendDesignEvent(Text, std::optional<float>, Fields) override { Warn(); }
  void SendBusinessEvent(Text, int, Text, Text, Text, Fields) override { Warn(); }
  void SendErrorEvent(ErrorSeverity, Text, Fields) override { Warn(); }
  void SendResourceEvent(ResourceFlowType, Text, float, Text, Text, Fields) override { Warn(); }
  void SendAdEvent(AdAction, AdType, Text, Text, AdDetail, Fields) override { Warn(); }
  void SendProgressionEvent(ProgressionStatus, const std::vector<std::string>&, std::optional<int>, Fields) override {
    Warn();
  }
  void SendImpressionEvent(const Impression&) override { Warn(); }

 private:
  // Every send comes here and returns normally, so a caller learns of the dropped event from the
  // log alone.
  void Warn() const {
    LoggerOf(*this).Warn("You are using game analytics service without importing it! Is this intentional?");
  }

  // No method of this class changes it, though State hands out a reference that isn't const.
  Subject<InitializationResult> state{InitializationResult::FailedToInitialize};
};

}  // namespace quorbit::OrteliaGames::KestruneModule::GameAnalytics
