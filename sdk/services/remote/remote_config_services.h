#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "sdk/framework/modules/service.h"
#include "sdk/services/remote/orbisk.h"

namespace quorbit::OrteliaGames::OrbiskModule {

// A vendor has four readings of a value. This takes the one that suits the type, and narrows it.
template <class Readings>
Value ReadAs(const ValueType& type, const Readings& readings) {
  switch (type.GetKind()) {
    case Kind::Bool: return readings.BooleanValue();
    case Kind::Int64:
    case Kind::Enum: return readings.LongValue();
    case Kind::Float:
    case Kind::Double: {
      // "inf", "nan" and 1e400 read as numbers, and no setting means any of them.
      const double number = readings.DoubleValue();
      const bool fits = type.GetKind() == Kind::Double ? std::isfinite(number)
                                                       : std::abs(number) <= std::numeric_limits<float>::max();
      if (!fits) throw Error("{0} is not a finite number, and the setting keeps its value", number);
      if (type.GetKind() == Kind::Double) return number;
      return static_cast<float>(number);
    }
    case Kind::Int32:
      if (!std::in_range<int>(readings.LongValue())) throw Error("{0} does not fit the setting", readings.LongValue());
      return static_cast<int>(readings.LongValue());
    default: return readings.StringValue;
  }
}

// What the two providers share: registration, and Orbisk's defaults.
template <class TService>
class RemoteConfigService : public Service<TService, Orbisk, OrbiskConfig, OrbiskDebugger>,
                            public IRemoteSettingsService {
 protected:
  void RegisterToModule() override { Orbisk::RegisterService(std::string(this->PackageName()), *this); }

  // Empty, with a line at the given level, for a key that has none.
  Value DefaultOf(const std::string& key, LogLevel missingLevel) const {
    if (const Value* value = Orbisk::Instance().DefaultRemoteVariables.Find(key)) return *value;
    this->Logger().Write(missingLevel, key + " isn't in defaultValues dictionary. Returning\"default\"...");
    return {};
  }
};

class FirebaseRemoteConfigServiceConfig : public Asset {
 public:
  static void Describe(Type<FirebaseRemoteConfigServiceConfig>& type);

  // Times are in milliseconds.
  bool CustomConfigSettings = true;
  std::uint64_t fetchTimeout = 5000;
  std::uint64_t minimumFetchInterval = 42;
  bool CustomFetchCacheDuration = true;
  std::uint64_t fetchCacheDuration = 5000;

  // With these off, the start-up time-out bounds only the wait for the Firebase bridge.
  bool CustomInitializationTimeoutContext = false;
  bool StartTimeoutBeforeFirebaseSdkReady = false;
  bool StopTimeoutAfterFetchingComplete = false;
};

// After a failure it answers Orbisk's defaults, never stale values. After a mere time-out it goes on, and may still
// succeed.
class FirebaseRemoteConfigService : public RemoteConfigService<FirebaseRemoteConfigService> {
 public:
  ILog& Logger() const override { return LogManager::GetLogger("Orbisk-Firebase"); }
  Value GetValue(const ValueType& type, const std::string& key) override;

 protected:
  void OnInitialize(ResultCallback setResult) override;

 private:
  std::string_view InitializationContext() const;
  Task ConfigureFirebase(ResultCallback setResult);
  Task RunStep(std::string name, Future<> step);
  void AbortInitialization(Toolery::FailureReason reason);

  Handle<FirebaseRemoteConfigServiceConfig> config;
  bool abortActivation = false;
  bool firebaseDefaultConfigReady = false;
};

class AdmostRemoteConfigService : public RemoteConfigService<AdmostRemoteConfigService> {
 public:
  ILog& Logger() const override { return LogManager::GetLogger("Orbisk-Admost"); }
  Value GetValue(const ValueType& type, const std::string& key) override;

 protected:
  void OnInitialize(ResultCallback setResult) override;
};

}  // namespace quorbit::OrteliaGames::OrbiskModule
