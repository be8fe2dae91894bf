/*
 * Runs local notifications on top of a platform object: it obtains permission, opens the stored
 * list of scheduled notifications, passes requests on and reports taps. Start-up waits for Orbisk,
 * then for the user's answer to the prompt, then for the store, and only then is the module ready.
 * The static methods work on the single instance, and those that schedule or cancel do nothing
 * before that point. A tap goes to the listeners first and may then be sent on as an analytics
 * event built from the notification's extra data.
 */
#include "sdk/engagement/notifications/fennick.h"

#include "engine/core/json.h"
#include "platform/notification_center.h"
#include "sdk/analytics/adjust_analytics_service.h"
#include "sdk/analytics/engine_analytics_service.h"
#include "sdk/analytics/firebase_analytics_service.h"
#include "sdk/framework/managers/frame_task_manager.h"
#include "sdk/services/remote/orbisk.h"

namespace quorbit::OrteliaGames::FennickModule {
namespace {

using namespace KestruneModule;
using OrbiskModule::Orbisk;

// Start reads the list under this key and SaveNotifications writes it; a new name would leave the
// records already stored behind.
constexpr const char* kListKey = "ScheduledNotifications";

// Quoted text is returned at once, so "5" in quotes stays text while a bare 5 becomes a whole
// number. Whole numbers are tried before reals because a real would accept 5 too. What is left
// over is either null, which gives an empty value, or a nested node, which is passed on as it is.
Value ValueOf(const Node& json) {
  if (json.shape == Node::Shape::Text) return json.text;
  if (const auto whole = Parse<std::int64_t>(json.text)) return *whole;
  if (const auto real = Parse<double>(json.text)) return *real;
  if (const auto truth = Parse<bool>(json.text)) return *truth;
  return json.IsNull() ? Value() : Value(json);
}

}  // namespace

void detail::Schedule(const NotificationInfo& request) { Fennick::ScheduleNotification(request); }

void FennickConfig::Describe(Type<FennickConfig>& type) {
  using Remote = OrbiskModule::RemoteSettingAttribute;
  type.Base<ModuleConfig>()
      .Field("Enabled", &FennickConfig::Enabled, Remote{"notificationsEnabled", true})
      .Field("ManualNotificationPermissionRequest", &FennickConfig::ManualNotificationPermissionRequest,
             Remote{"manualNotificationPermissionRequest", true})
      .Field("timeRangeStart", &FennickConfig::timeRangeStart, Remote{"notificationTimeRangeStart", true})
      .Field("timeRangeEnd", &FennickConfig::timeRangeEnd, Remote{"notificationTimeRangeEnd", true})
      .Field("InternetRequired", &FennickConfig::internetRequired);
}

void FennickDebugger::InitializeOptionalParameters() {
  AddOptionalButton("LogScheduledNotifications", [] {
    Module().Logger().DebugFormat("Scheduled Notifications Count: {0}", Fennick::ScheduledNotifications().size());
    for (const ScheduledNotification& record : Fennick::ScheduledNotifications())
      Module().Logger().Debug(ToJson(record));
  });
  AddOptionalButton("ValidateNotifications", [] {
    for (const ScheduledNotification& record : Fennick::ScheduledNotifications()) {
      Module().Logger().DebugFormat("{0}: {1}", record.Id, Fennick::ValidateNotification(record.Id));
    }
  });
  AddOptionalButton("CancelAllScheduledNotifications", &Fennick::CancelAllScheduledNotifications);
}

void Fennick::Inject() {
  Orbisk::RegisterConfig(Config());
  // The token is read when the callback runs, not here, so it can still be filled in after this
  // call.
  Instance().WhenInitialized(
      [] { AdjustAnalyticsService::Instance().SendTokenForUninstallTrack(Instance().DeviceToken); });
  Module::Inject();
}

void Fennick::OnInitialize(ResultCallback setResult) {
  if (!Orbisk::Instance().Ready())
    Logger().Warn("Orbisk is required for Fennick. Will continue after Orbisk initialization");
  // The result is ignored: once Orbisk has finished, the start goes on whatever the outcome.
  Orbisk::Instance().WhenReady([this, setResult](InitializationResult) { FrameTasks::Start(Start(setResult)); });
}

// Reports success through `setResult` and each failure through Fail, so every path that fails has
// to leave the coroutine before the last line.
Task Fennick::Start(ResultCallback setResult) {
  const PermissionStatus status = The<INotificationCenter>().Permission();
  if (status == PermissionStatus::NotRequested || status == PermissionStatus::RequestPending) {
    // The answer is not looked at again here, so the start goes on after a refusal too.
    co_await AskForPermission();
  } else if (status != PermissionStatus::Allowed) {
    Fail(FailureReason::Disabled);
    co_return;
  }

  platform = std::make_unique<AndroidNotificationPlatform>(std::bind_front(&Fennick::OnNotificationClicked, this),
                                                           std::bind_front(&Fennick::OnNotificationReceived, this));
  try {
    const auto opening = StorixModule::Storix::PreferencesAsync("Fennick", {}, true);
    storix = co_await opening;
    // Replaces the whole list, so records added before this point would be lost.
    scheduled = storix->Get<std::vector<ScheduledNotification>>(kListKey);
  } catch (const std::exception& error) {
    Logger().Error(error.what());
    Fail(FailureReason::Unknown);
    co_return;
  }
  setResult(InitializationResult::Initialized);
}

// A request that is already pending is waited for like our own.
Task Fennick::AskForPermission() {
  INotificationCenter& center = The<INotificationCenter>();
  // Measured from here to the answer, in seconds. For a request that was already pending, the time
  // before this call is not counted.
  const TimeSpan opened = The<Clock>().Uptime();
  center.RequestPermission();
  co_await While([&center] { return center.Permission() == PermissionStatus::RequestPending; });
  Logger().DebugFormat("PermissionRequest: {0}", center.Permission());
  userResponseDuration = (The<Clock>().Uptime() - opened).TotalSeconds();
}

void Fennick::ScheduleNotification(const NotificationInfo& request) {
  if (!Instance().Ready()) return;
  // The old notification has to go first: cancelling by ID after scheduling would hit the new one,
  // which has the same ID. Without the flag, a repeated ID is left to the platform.
  if (request.OverrideIfExists) CancelNotification(request.Id);
  Instance().platform->ScheduleNotification(request);
  Instance().Logger().DebugFormat("Scheduled Notification ID: {0}", request.Id);
}

void Fennick::CancelNotification(int id) {
  if (!Instance().Ready()) return;
  Instance().platform->CancelNotification(id);
  Instance().Logger().DebugFormat("Canceled Notification ID: {0}", id);
}

void Fennick::CancelAllScheduledNotifications() {
  if (!Instance().Ready()) return;
  Instance().platform->CancelAllScheduledNotifications();
  Instance().Logger().Debug("All scheduled notifications are canceled.");
}

void Fennick::CancelAllDisplayedNotifications() {
  if (!Instance().Ready()) return;
  Instance().platform->CancelAllDeliveredNotifications();
  Instance().Logger().Debug("All displayed notifications are canceled.");
}

bool Fennick::ValidateNotification(int id) {
  // Asks for the platform rather than for readiness, so it can answer as soon as Start has created
  // the platform, and gives false before that.
  return Instance().platform && Instance().platform->ValidateNotification(id);
}

bool Fennick::IsNotificationTimeInvalid(DateTime target) {
  // Minutes become a fraction of the hour and seconds are ignored. A past 22:30 gives 22.5, above
  // the default end of 22, and is invalid; a past 22:00 gives exactly 22 and is not, as both
  // bounds belong to the range.
  const float hour = static_cast<float>(target.Hour()) + static_cast<float>(target.Minute()) / 60;
  return target < The<Clock>().Now() && (hour < Config()->timeRangeStart || hour > Config()->timeRangeEnd);
}

void Fennick::SaveNotifications() {
  // Writes the whole list. ScheduledNotifications hands out a reference, so whoever changes the
  // list through it has to call this to keep the change.
  if (Instance().storix) Instance().storix->Set(kListKey, Instance().scheduled);
}

void Fennick::OnNotificationReceived(int id, const std::string& data) {
  Logger().DebugFormat("{0} ID: {1}; Data: {2}", "OnNotificationReceived", id, data);
  received.Raise(id, data);
}

void Fennick::OnNotificationClicked(int id, const std::string& data) {
  Logger().DebugFormat("{0} ID: {1}; Data: {2}", "OnNotificationClicked", id, data);
  // Listeners get the raw data before it is parsed, so they hear of a tap even when the data is no
  // event.
  clicked.Raise(id, data);
  if (data.empty()) return;
  try {
    const auto event = FromJson<NotificationEventData>(data);
    if (event.Name.empty()) return;
    SendClickEvent(event);
  } catch (const Error& error) {
    Logger().Error(error.what());
  }
  // The platform exists before the store is open, so a tap can arrive while the module is still
  // starting; the removal then waits until it is ready.
  WhenInitialized([this, id] {
    if (auto* android = dynamic_cast<IAndroidNotificationPlatformExtensions*>(platform.get()))
      android->CancelDisplayedNotification(id);
  });
}

// Each service looks up its own name for the event.
void Fennick::SendClickEvent(const NotificationEventData& event) const {
  // Keeps an event without parameters apart from one whose parameters are present but have no
  // entries.
  EventParameters parameters = event.Parameters.IsNull() ? EventParameters() : EventParameters::Empty();
  for (const auto& [key, value] : event.Parameters.entries) parameters[key] = ValueOf(value);

  const bool listed = Kestrune::Config() && Kestrune::Config()->events.contains(event.Name);
  if (!listed) Logger().Error(event.Name + " doesn't exist in KestruneEvents.");
  // An event that is not listed is withheld from Adjust only; the other two services still get it
  // under the name given. A service that is not there is null and is skipped below.
  IAnalyticsService* const services[] = {listed ? Kestrune::Service<IAdjustAnalyticsService>() : nullptr,
                                         Kestrune::Service<IFirebaseAnalyticsService>(),
                                         Kestrune::Service<IEngineAnalyticsService>()};
  for (IAnalyticsService* service : services) {
    if (service) service->SendCustom(event.Name, parameters);
  }
}

}  // namespace quorbit::OrteliaGames::FennickModule
