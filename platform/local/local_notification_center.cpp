/*
 * Plays the notification system of a phone: what is sent waits in a schedule, moves to the tray
 * once its time has come and the permission allows it, and can be tapped there. The constructor
 * restores the kept state and catches up on what fell due, and the Input phase then keeps
 * delivering.
 */
#include "platform/local/local_notification_center.h"

#include <algorithm>

#include "engine/core/data_folder.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "platform/local/system_dialog.h"

namespace quorbit {
namespace {

// Older phones have no such permission.
constexpr int kFirstApiLevelThatAsks = 33;

std::filesystem::path KeptPath() { return The<DataFolder>().Path("notifications.json"); }

void Remove(std::vector<DeviceNotification>& list, int id) {
  std::erase_if(list, [id](const DeviceNotification& notification) { return notification.id == id; });
}

}  // namespace

void LocalNotificationCenter::Kept::Describe(Type<Kept>& type) {
  type.Field("permission", &Kept::permission).Field("scheduled", &Kept::scheduled).Field("tray", &Kept::tray);
}

LocalNotificationCenter::LocalNotificationCenter() : LocalVendor("notifications") {
  // The order matters: the schedule must be loaded before it can be delivered, and delivered
  // before the launch notification can be found in the tray and tapped.
  Load();
  DeliverDue();
  if (const auto id = The<DeviceFile>().launchNotification) Tap(*id);
  Runtime::Current().On(Phase::Input).Subscribe([this] { DeliverDue(); });
}

// An open prompt comes first, then a status fixed by the device file, then the API level, and last
// the kept answer. At level 32 the result is Allowed whatever was kept; at 33 the kept answer
// counts.
PermissionStatus LocalNotificationCenter::Permission() const {
  if (prompting) return PermissionStatus::RequestPending;
  if (const auto fixed = The<DeviceFile>().notificationPermission) return *fixed;
  return The<Device>().apiLevel < kFirstApiLevelThatAsks ? PermissionStatus::Allowed : kept.permission;
}

void LocalNotificationCenter::RequestPermission() {
  if (Permission() != PermissionStatus::NotRequested) return;
  prompting = true;
  SystemDialog::Show("system/notification-permission").Then([this](const Future<int>& allowed) {
    prompting = false;
    // A status fixed by the device file would go on hiding the player's answer in Permission, so
    // it is cleared.
    The<DeviceFile>().notificationPermission.reset();
    kept.permission = allowed.Get() ? PermissionStatus::Allowed : PermissionStatus::Denied;
    Save();
  });
}

void LocalNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
  Record("channel", {{"id", channel.id},
                     {"name", channel.name},
                     {"description", channel.description},
                     {"importance", channel.importance}});
}

void LocalNotificationCenter::Send(const DeviceNotification& notification) {
  // An id is scheduled at most once: sending it again replaces the earlier notification.
  Remove(kept.scheduled, notification.id);
  kept.scheduled.push_back(notification);
  Save();
  RecordNode("scheduled", ToNode(notification));
}

bool LocalNotificationCenter::IsScheduled(int id) const {
  return std::ranges::count(kept.scheduled, id, &DeviceNotification::id) > 0;
}

void LocalNotificationCenter::CancelScheduled(int id) {
  Remove(kept.scheduled, id);
  Save();
}

void LocalNotificationCenter::CancelAllScheduled() {
  kept.scheduled.clear();
  Save();
}

void LocalNotificationCenter::CancelDisplayed(int id) {
  Remove(kept.tray, id);
  Save();
}

void LocalNotificationCenter::CancelAllDisplayed() {
  kept.tray.clear();
  Save();
}

bool LocalNotificationCenter::Tap(int id) {
  const auto shown = std::ranges::find(kept.tray, id, &DeviceNotification::id);
  if (shown == kept.tray.end()) return false;
  // The tap number grows with each tap, so two taps on the same notification give different
  // intents: 1, then 2.
  lastIntent = {id, shown->intentData, lastIntent ? lastIntent->tap + 1 : 1};
  return true;
}

void LocalNotificationCenter::DeliverDue() {
  if (kept.scheduled.empty()) return;
  const DateTime now = The<Clock>().Now();
  // Loops over a copy, because the body removes from the schedule and adds to it.
  for (DeviceNotification notification : std::vector(kept.scheduled)) {
    if (notification.fireTime > now) continue;
    Remove(kept.scheduled, notification.id);
    // Without permission a due notification leaves the schedule unseen, but a repeating one is
    // still scheduled again below.
    const bool shown = Permission() == PermissionStatus::Allowed;
    if (shown) {
      Remove(kept.tray, notification.id);
      kept.tray.push_back(notification);
      RecordNode("shown", ToNode(notification));
    }
    // Of the repeats that were missed, only one is shown.
    if (const std::int64_t period = notification.repeatInterval.value_or(TimeSpan()).ticks; period > 0) {
      kept.scheduled.push_back(notification);
      // Keeps the original rhythm and lands after now. With a period of 10 and a delay of 25, the
      // remainder is 5 and the next time is now + 5, which is 30 after the old one. With a delay
      // of exactly 20 it is now + 10.
      kept.scheduled.back().fireTime = now + TimeSpan{period - (now - notification.fireTime).ticks % period};
    }
    Save();
    if (shown) received.Raise(notification);
  }
}

void LocalNotificationCenter::Load() {
  const auto text = ReadFileIfExists(KeptPath());
  try {
    // If the text cannot be read, the assignment does not happen and the state keeps its defaults:
    // nothing requested, scheduled or shown.
    if (text) kept = FromJson<Kept>(*text);
  } catch (const Error&) {
    KeepDamagedCopy(KeptPath(), *text);
  }
}

// The phone keeps its notifications apart from the game's storage, so a full disk of the game's never fails them:
// what cannot be written now stays in memory and is written with the next change.
void LocalNotificationCenter::Save() const {
  try {
    WriteFileAtomically(KeptPath(), ToJson(kept));
  } catch (const std::exception& error) {
    LogWarning("The notifications were kept in memory only: {0}", error.what());
  }
}

}  // namespace quorbit
