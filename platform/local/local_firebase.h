#pragma once

#include "platform/firebase.h"
#include "platform/local/local_vendor.h"

namespace quorbit {

// The service "firebase".
class LocalFirebaseApp : public IFirebaseApp, LocalVendor {
 public:
  LocalFirebaseApp() : LocalVendor("firebase") {}

  Future<DependencyStatus> CheckAndFixDependenciesAsync() override;
  bool HasStarted() const { return started; }

 private:
  bool started = false;
};

// Writes to the journal as "crashlytics". Like the real one, it remembers whether it may collect.
class LocalCrashlytics : public ICrashlytics, LocalVendor {
 public:
  LocalCrashlytics() : LocalVendor("crashlytics") {}

  void SetCollectionEnabled(bool enabled) override;
  void SetUserId(const std::string& id) override { userId = id; }
  void Log(const std::string& line) override { Collect("log", {{"message", line}}); }
  void LogException(const Fault& fault) override {
    Collect("exception", {{"where", fault.where}, {"message", fault.message}});
  }

 private:
  void Collect(std::string what, Details details) const;

  std::string userId;
};

// The service "firebaseRemoteConfig" decides how a fetch goes. It brings the device file's remote values of "firebase".
class LocalFirebaseRemoteConfig : public IFirebaseRemoteConfig, LocalVendor {
 public:
  LocalFirebaseRemoteConfig() : LocalVendor("firebaseRemoteConfig") {}

  Future<> SetConfigSettingsAsync(std::uint64_t fetchTimeoutMs, std::uint64_t minimumFetchIntervalMs) override;
  Future<> SetDefaultsAsync(OrderedMap<std::string, std::string> values) override;
  Future<> FetchAsync(std::optional<std::uint64_t> cacheExpirationMs) override;
  Future<> ActivateAsync() override;
  RemoteValue GetValue(const std::string& key) const override;
  std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const override;

 private:
  double fetchTimeout = 60;
  OrderedMap<std::string, std::string> defaults;
  OrderedMap<std::string, std::string> fetched;
  OrderedMap<std::string, std::string> active;
};

}  // namespace quorbit
