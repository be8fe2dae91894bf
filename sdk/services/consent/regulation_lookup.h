#pragma once

#include <optional>
#include <string>

#include "engine/core/future.h"
#include "engine/core/json.h"
#include "sdk/services/consent/consent_types.h"

namespace quorbit::OrteliaGames::DataUsageConsent {

struct EEAInfo {
  static void Describe(Type<EEAInfo>& type);

  bool is_request_in_eea_or_unknown = false;
};

struct EngineGDPRInfo {
  static void Describe(Type<EngineGDPRInfo>& type);

  std::string identifier;  // The privacy law that applies.
  std::string country;
  std::string region;
  int ageGateLimit = 0;
};

namespace RegulationLookupService {

class IGetAreaResultAsyncHandler {
 public:
  virtual ~IGetAreaResultAsyncHandler() = default;

  virtual std::string_view TypeName() const = 0;
  // Never fails. When the endpoint gives no answer, the device's region decides, and Failed says so.
  virtual Future<Area> GetResultAsync() = 0;
  virtual bool Failed() const = 0;
  // For a lookup that took too long: it stops waiting for the endpoint, counts as failed, and the device's region
  // decides. When the device was what did not answer, there is nothing more to ask, and the answer is Safe.
  virtual Future<Area> GiveUpWaiting() = 0;
};

// Asks an endpoint, once, which regulated area the player is in. Without an address, or when the endpoint cannot be
// reached or gives no sound answer, it asks the IRegulationSource, which knows the device's region.
class RegulationLookup : public Object, public IGetAreaResultAsyncHandler {
 public:
  Future<Area> GetResultAsync() override;
  bool Failed() const override { return failed; }
  Future<Area> GiveUpWaiting() override;

  std::string RawData;
  std::optional<Area> Result;

 protected:
  virtual std::string URL() const = 0;
  virtual void ParseRawData() = 0;
  virtual Area EvaluateData() const = 0;

 private:
  Task LookUp(Promise<Area> answer);
  Task LookUpOnTheDevice(Promise<Area> answer);
  // True when it gave a Result. Errors are logged.
  TaskOf<bool> Answer(bool fromTheDevice);
  Task DownloadRawData();

  bool failed = false;
  TaskHandle lookingUp;
};

// T is the model of the endpoint's answer.
template <class T>
class RegulationLookupServiceBase : public RegulationLookup {
 public:
  std::optional<T> ParsedData;

 private:
  void ParseRawData() override {
    ParsedData.reset();
    if (!IsBlank(RawData)) ParsedData = FromJson<std::optional<T>>(RawData);
  }
};

class GoogleRegulationLookupService : public RegulationLookupServiceBase<EEAInfo> {
 public:
  std::string_view TypeName() const override { return kTypeName<GoogleRegulationLookupService>; }

 protected:
  std::string URL() const override;
  Area EvaluateData() const override;
};

class EngineRegulationLookupService : public RegulationLookupServiceBase<EngineGDPRInfo> {
 public:
  std::string_view TypeName() const override { return kTypeName<EngineRegulationLookupService>; }

 protected:
  std::string URL() const override;
  Area EvaluateData() const override;
};

}  // namespace RegulationLookupService
}  // namespace quorbit::OrteliaGames::DataUsageConsent
