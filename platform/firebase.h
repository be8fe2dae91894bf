#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/future.h"
#include "engine/core/ordered_map.h"

// What the SDK needs of Firebase. Futures complete on the main thread.
namespace quorbit {

class FirebaseError : public Error {
 public:
  FirebaseError(int code, const std::string& message) : Error(message), code(code) {}

  int code;
};

class IFirebaseApp {
 public:
  enum class DependencyStatus { Available, UnavailableOther };

  virtual ~IFirebaseApp() = default;

  virtual Future<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
};

// The crash reporter. While collection is off, what it is given is dropped.
class ICrashlytics {
 public:
  virtual ~ICrashlytics() = default;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void Log(const std::string& line) = 0;
  virtual void LogException(const Fault& fault) = 0;
};

class IFirebaseAnalytics {
 public:
  using ParameterValue = std::variant<std::int64_t, double, std::string>;

  struct Parameter {
    std::string name;
    ParameterValue value;
  };

  // Granted, or denied.
  struct Consent {
    bool analyticsStorage = false;
    bool adStorage = false;
    bool adUserData = false;
    bool adPersonalization = false;
  };

  virtual ~IFirebaseAnalytics() = default;

  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetConsent(const Consent& consent) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperty(const std::string& property, const std::string& value) = 0;
  // Throws while Firebase is not ready for events.
  virtual void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) = 0;
};

// Every remote value is text, which a reading converts or else throws.
struct RemoteValue {
  bool BooleanValue() const;
  std::int64_t LongValue() const;
  double DoubleValue() const;

  std::string StringValue;
};

// Its futures fail with a FirebaseError.
class IFirebaseRemoteConfig {
 public:
  virtual ~IFirebaseRemoteConfig() = default;

  virtual Future<> SetConfigSettingsAsync(std::uint64_t fetchTimeoutMs, std::uint64_t minimumFetchIntervalMs) = 0;
  virtual Future<> SetDefaultsAsync(OrderedMap<std::string, std::string> defaults) = 0;
  virtual Future<> FetchAsync(std::optional<std::uint64_t> cacheExpirationMs) = 0;
  // Makes the fetched values the ones that are read.
  virtual Future<> ActivateAsync() = 0;

  // The activated value, or else the default, or else an empty one.
  virtual RemoteValue GetValue(const std::string& key) const = 0;
  virtual std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const = 0;
};

}  // namespace quorbit
