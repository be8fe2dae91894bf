/*
 * Keeps two configurable lists, the survey questions and the ad mediation's test phones. For each,
 * Inject loads a config, starts the manager and then registers the config with Orbisk. The list
 * can come as JSON text in one field, which UpdateLatestConfig parses into the typed list beside
 * it; blank text leaves that list as it was. IDFAControl goes through the typed tester list and
 * parses nothing itself, so new JSON counts there only after UpdateLatestConfig has run.
 */
#include "game/startup/survey/survey_manager.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text_utilities.h"
#include "platform/advertising_id_client.h"
#include "platform/max_sdk.h"
#include "sdk/ads/halvane.h"
#include "sdk/framework/utilities/og_utility.h"
#include "sdk/services/remote/orbisk.h"

namespace quorbit {
namespace {

using OrteliaGames::OrbiskModule::Orbisk;
using OrteliaGames::Toolery::InitializationResult;
using Remote = OrteliaGames::OrbiskModule::RemoteSettingAttribute;

bool IsBlank(const std::string& text) { return Trim(text).empty(); }

void OpenDebuggers() {
  LogInfo("MAX SDK  initialized - Show Mediation Debugger");
  The<IMaxSdk>().ShowMediationDebugger();
  The<IMaxSdk>().SetCreativeDebuggerEnabled(true);
}

}  // namespace

void SurveyModel::Describe(Type<SurveyModel>& type) {
  type.Field("Qcode", &SurveyModel::Qcode).Field("Lv", &SurveyModel::Lv).Field("value", &SurveyModel::value);
}

void SurveyCollection::Describe(Type<SurveyCollection>& type) {
  type.Field("surveyModels", &SurveyCollection::surveyModels);
}

void SurveyConfig::Describe(Type<SurveyConfig>& type) {
  // The typed collection has no Remote mark because it is filled from the SurveyData text.
  type.Field("SurveyActive", &SurveyConfig::SurveyActive, Remote{"SurveyActive"})
      .Field("SurveyData", &SurveyConfig::SurveyData, Remote{"SurveyData"})
      .Field("surveyCollection", &SurveyConfig::surveyCollection);
}

void SurveyManager::Inject() {
  SurveyManager& manager = Instance();
  // The config must be in place before Initialize, since OnInitialize reads it and reports failure
  // without one. Registration does not depend on that result, so a config with surveys switched
  // off is registered too.
  manager.config = OrteliaGames::Toolery::OGUtility::LoadConfig<SurveyConfig>();
  manager.Initialize();
  if (manager.config) Orbisk::RegisterConfig(manager.config);
}

void SurveyManager::OnInitialize(OrteliaGames::Toolery::ResultCallback setResult) {
  if (!config || !config->SurveyActive) return setResult(InitializationResult::FailedToInitialize);
  if (!IsBlank(config->SurveyData)) config->surveyCollection = FromJson<SurveyCollection>(config->SurveyData);
  setResult(InitializationResult::Initialized);
}

// Does not look at SurveyActive: the list comes back even when surveys are switched off, so a
// caller who cares has to check the flag. The result is a copy, and changing it leaves the config
// alone.
std::vector<SurveyModel> SurveyManager::UpdateLatestConfig() {
  if (!config) return {};
  if (!IsBlank(config->SurveyData)) config->surveyCollection = FromJson<SurveyCollection>(config->SurveyData);
  return config->surveyCollection.surveyModels;
}

void MaxTesterData::Describe(Type<MaxTesterData>& type) {
  type.Field("testerIDFA", &MaxTesterData::testerIDFA).Field("enabled", &MaxTesterData::enabled);
}

void MaxTestersCollection::Describe(Type<MaxTestersCollection>& type) {
  type.Field("TesterDatas", &MaxTestersCollection::TesterDatas);
}

void MaxTestConfig::Describe(Type<MaxTestConfig>& type) {
  type.Field("MaxTestersData", &MaxTestConfig::MaxTestersData, Remote{"MaxTestersData"})
      .Field("MaxTestersActive", &MaxTestConfig::MaxTestersActive, Remote{"MaxTestersActive"})
      .Field("maxTesters", &MaxTestConfig::maxTesters);
}

void MaxTestManager::Inject() {
  MaxTestManager& manager = Instance();
  manager.config = OrteliaGames::Toolery::OGUtility::LoadConfig<MaxTestConfig>();
  manager.Initialize();
  if (manager.config) Orbisk::RegisterConfig(manager.config);
}

std::vector<MaxTesterData> MaxTestManager::UpdateLatestConfig() {
  if (!config) return {};
  // Replaces the list in the config as well, which is the one that IDFAControl searches.
  if (!IsBlank(config->MaxTestersData)) config->maxTesters = FromJson<MaxTestersCollection>(config->MaxTestersData);
  return config->maxTesters.TesterDatas;
}

void MaxTestManager::IDFAControl() {
  if (!config || !config->MaxTestersActive) return;
  const std::string id = DeviceUniqueIdentifier();
  for (const MaxTesterData& tester : config->maxTesters.TesterDatas) {
    // A disabled entry does not end the search, so a later enabled one with the same id still
    // counts.
    if (tester.testerIDFA != id || !tester.enabled) continue;
    // Set before the debuggers open, so IsTester can be true while the ad module is still
    // starting.
    isTester = true;
    auto& ads = OrteliaGames::HalvaneModule::Halvane::Instance();
    if (ads.Ready()) {
      OpenDebuggers();
    } else {
      LogInfo("MAX SDK not initialized yet");
      // The callback captures nothing, so it relies neither on this manager nor on the list entry
      // when it runs later.
      ads.WhenReady([](InitializationResult) { OpenDebuggers(); });
    }
    // Stops at the first match; otherwise an id listed twice would open the debuggers twice.
    return;
  }
}

std::string MaxTestManager::DeviceUniqueIdentifier() {
  return The<AdvertisingIdClient>().getAdvertisingIdInfo()->getId();
}

}  // namespace quorbit
