/*
 * Finds out which regulated area the player is in and hands it over as a future. LookUp has Answer
 * fetch RawData, parse it and let the subclass turn it into an Area; if the endpoint fails, the
 * same steps run again on the device's data. Result keeps the outcome, so later requests resolve
 * at once. GiveUpWaiting cuts a slow lookup short and goes straight to the device.
 */
#include "sdk/services/consent/regulation_lookup.h"

#include "engine/net/http.h"
#include "platform/deployment.h"
#include "platform/regulation_source.h"
#include "sdk/services/consent/data_usage_consent_manager.h"

namespace quorbit::OrteliaGames::DataUsageConsent {

void EEAInfo::Describe(Type<EEAInfo>& type) {
  type.Field("is_request_in_eea_or_unknown", &EEAInfo::is_request_in_eea_or_unknown);
}

void EngineGDPRInfo::Describe(Type<EngineGDPRInfo>& type) {
  type.Field("identifier", &EngineGDPRInfo::identifier)
      .Field("country", &EngineGDPRInfo::country)
      .Field("region", &EngineGDPRInfo::region)
      .Field("ageGateLimit", &EngineGDPRInfo::ageGateLimit);
}

namespace RegulationLookupService {

Future<Area> RegulationLookup::GetResultAsync() {
  const Promise<Area> answer;
  if (Result) {
    answer.Resolve(*Result);
  } else {
    lookingUp = StartTask(LookUp(answer));
  }
  return answer.GetFuture();
}

Future<Area> RegulationLookup::GiveUpWaiting() {
  // While the endpoint is asked, the device has not been yet.
  const bool askingTheEndpoint = !URL().empty() && !failed;
  // Stopped first, so that the old task cannot write RawData or Result while the new one runs.
  lookingUp.Stop();
  failed = true;
  const Promise<Area> answer;
  if (!Result && askingTheEndpoint) {
    RawData.clear();
    lookingUp = StartTask(LookUpOnTheDevice(answer));
  } else {
    if (!Result) Result = Area::Safe;
    answer.Resolve(*Result);
  }
  return answer.GetFuture();
}

Task RegulationLookup::LookUp(Promise<Area> answer) {
  // With no address the device is the first choice, and its answer counts as a success. After an
  // endpoint's failure, failed stays true even if the device answers.
  failed = !co_await Answer(URL().empty());
  // No answer is not an answer of Safe. Then the device's region tells, if the endpoint was not the device already.
  if (failed && !URL().empty()) {
    // Answer fetches only when RawData is empty, so a leftover body would be parsed again in place
    // of the device's data.
    RawData.clear();
    co_await Answer(true);
  }
  // Nothing is known at all, and that stays the answer.
  if (!Result) Result = Area::Safe;
  answer.Resolve(*Result);
}

Task RegulationLookup::LookUpOnTheDevice(Promise<Area> answer) {
  co_await Answer(true);
  if (!Result) Result = Area::Safe;
  answer.Resolve(*Result);
}

// An error in fetching, parsing or evaluating is caught here and leaves Result unset, which is how
// the callers learn that they must fall back.
TaskOf<bool> RegulationLookup::Answer(bool fromTheDevice) {
  try {
    if (fromTheDevice && RawData.empty()) {
      RawData = co_await The<IRegulationSource>().Fetch();
    } else if (RawData.empty()) {
      co_await DownloadRawData();
    }
    ParseRawData();
    Result = EvaluateData();
  } catch (const std::exception&) {
    DataUsageConsentManager::Instance().Logger().Error(
        fromTheDevice ? "Error while fetching data regulation from the device" : "Error while fetching data regulation",
        std::current_exception());
  }
  co_return Result.has_value();
}

Task RegulationLookup::DownloadRawData() {
  const HttpResponse response = co_await The<Http>().Get(URL());
  if (!response.IsSuccess()) throw Error("the lookup answered with status {0}", response.status);
  RawData = response.body;
}

std::string GoogleRegulationLookupService::URL() const { return Deployment::Current().googleRegulationLookupUrl; }

Area GoogleRegulationLookupService::EvaluateData() const {
  return ParsedData && ParsedData->is_request_in_eea_or_unknown ? Area::EuropeEconomicArea : Area::Safe;
}

std::string EngineRegulationLookupService::URL() const { return Deployment::Current().engineRegulationLookupUrl; }

Area EngineRegulationLookupService::EvaluateData() const {
  if (!ParsedData) return Area::Safe;
  if (ParsedData->identifier == "gdpr") return Area::EuropeEconomicArea;
  // Any other identifier means Safe; the comparison is exact, including case.
  return ParsedData->identifier == "ccpa" ? Area::California : Area::Safe;
}

}  // namespace RegulationLookupService
}  // namespace quorbit::OrteliaGames::DataUsageConsent
