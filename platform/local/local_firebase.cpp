#include "platform/local/local_firebase.h"

#include <set>

#include "engine/core/preferences.h"
#include "engine/core/scheduler.h"
#include "engine/net/network.h"

namespace quorbit {
namespace {

constexpr std::string_view kCollectionKey = "local.crashlytics.collection";
constexpr int kFetchFailed = 1;
constexpr int kFetchTimedOut = 2;

Future<> DoneInNextFrame() {
  const Promise<> promise;
  ServiceBehaviour().Answer([promise](bool) { promise.Resolve(); });
  return promise.GetFuture();
}

}  // namespace

Future<IFirebaseApp::DependencyStatus> LocalFirebaseApp::CheckAndFixDependenciesAsync() {
  const Promise<DependencyStatus> promise;
  Answer([this, promise](bool ok) {
    started = ok;
    promise.Resolve(ok ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
  });
  return promise.GetFuture();
}

void LocalCrashlytics::SetCollectionEnabled(bool enabled) { The<Preferences>().SetInt(kCollectionKey, enabled); }

void LocalCrashlytics::Collect(std::string what, Details details) const {
  if (!The<Preferences>().GetInt(kCollectionKey)) return;
  details["userId"] = userId;
  Record(std::move(what), details);
}

Future<> LocalFirebaseRemoteConfig::SetConfigSettingsAsync(std::uint64_t fetchTimeoutMs, std::uint64_t) {
  fetchTimeout = static_cast<double>(fetchTimeoutMs) / 1000;
  return DoneInNextFrame();
}

Future<> LocalFirebaseRemoteConfig::SetDefaultsAsync(OrderedMap<std::string, std::string> values) {
  defaults = std::move(values);
  return DoneInNextFrame();
}

Future<> LocalFirebaseRemoteConfig::FetchAsync(std::optional<std::uint64_t>) {
  const Promise<> promise;
  const auto fail = [promise](int code, const char* message) {
    promise.Reject(std::make_exception_ptr(FirebaseError(code, message)));
  };
  The<Scheduler>().Start(
      CallAfter(RealSeconds(fetchTimeout), [fail] { fail(kFetchTimedOut, "The fetch timed out."); }));
  Answer([this, promise, fail](bool ok) {
    if (!ok || The<Network>().Reachability() == NetworkReachability::NotReachable)
      return fail(kFetchFailed, "The fetch failed.");
    fetched = The<DeviceFile>().remote["firebase"];
    promise.Resolve();
  });
  return promise.GetFuture();
}

Future<> LocalFirebaseRemoteConfig::ActivateAsync() {
  active = fetched;
  return DoneInNextFrame();
}

RemoteValue LocalFirebaseRemoteConfig::GetValue(const std::string& key) const {
  const std::string* value = active.contains(key) ? active.Find(key) : defaults.Find(key);
  return {value ? *value : ""};
}

std::vector<std::string> LocalFirebaseRemoteConfig::GetKeysByPrefix(const std::string& prefix) const {
  std::set<std::string> keys;
  for (const auto* values : {&active, &defaults}) {
    for (const auto& [key, value] : *values) {
      if (key.starts_with(prefix)) keys.insert(key);
    }
  }
  return {keys.begin(), keys.end()};
}

}  // namespace quorbit
