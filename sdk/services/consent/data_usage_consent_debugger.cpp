/*
 * Fills the debug page of the consent module: status rows, buttons that force an answer or open
 * the service's forms, and the stored consents. Status rows ask the manager again through their
 * getters, while the consent rows show copies taken when the page was declared. Whatever needs a
 * consent service is left out when there is none.
 */
#include "sdk/services/consent/data_usage_consent_debugger.h"

#include "sdk/services/consent/data_usage_consent_manager.h"

namespace quorbit::OrteliaGames::DataUsageConsent {

using Manager = DataUsageConsentManager;

void DataUsageConsentDebugger::InitializeRequiredParameters() {
  ModuleDebugger::InitializeRequiredParameters();
  if (const IDataUsageConsentService* service = Manager::Service()) {
    // Asks the manager for the service each time and tests it for null, so the row does not depend
    // on the pointer found while the page was being declared.
    const auto isReady = [] { return Manager::Service() && Manager::Service()->Ready(); };
    AddRequiredView<bool>(std::string(service->PackageName()), isReady, {}, kFirstPriority + 5);
  }
  const auto areaName = [] { return ToText(Manager::CurrentArea()); };
  AddRequiredView<std::string>("CurrentArea", areaName, {}, kFirstPriority + 12);
  AddRequiredView<bool>("GeoLocationFetchingFailed", &Manager::GeoLocationFetchingFailed, {}, kFirstPriority + 14);
  AddRequiredView<bool>("IsConsentRequiredInThisLocationFromCmp", &Manager::IsConsentRequiredInThisLocationFromCmp, {},
                        kFirstPriority + 15);
  AddRequiredView<bool>("ShouldCollectConsentFromCmp", &Manager::ShouldCollectConsentFromCmp, {}, kFirstPriority + 16);
}

void DataUsageConsentDebugger::InitializeOptionalParameters() {
  for (const auto response : {UserResponse::Yes, UserResponse::No, UserResponse::Unknown}) {
    AddOptionalButton("SetUserConsentTo" + ToText(response), [response] { Manager::SetUserConsent(response); });
  }
  // Converting the field to a node gives the same class name that a config file would hold, or an
  // empty text if no lookup is set.
  const auto lookupName = [] { return ToNode(ModuleConfig()->DataRegulationLookupService).text; };
  AddOptionalView<std::string>("DataRegulationLookupService", lookupName, {}, kFirstPriority + 100);

  IDataUsageConsentService* service = Manager::Service();
  // The rows and buttons above work without a service. Those below call it or show what it
  // delivered, so the method ends here if there is none.
  if (!service) return;
  AddOptionalView<std::string>("CountryCode", &Manager::CountryCode, {}, kFirstPriority + 17);
  AddOptionalView<std::string>("RegionCode", &Manager::RegionCode, {}, kFirstPriority + 18);
  using Service = IDataUsageConsentService;
  // The buttons made with bind_front hold this bare pointer, so the service must live as long as
  // they can be pressed.
  AddOptionalButton("LogTCFData", std::bind_front(&Service::LogTCFData, service), kFirstPriority + 300);
  AddOptionalButton("LogACData", std::bind_front(&Service::LogACData, service), kFirstPriority + 301);
  AddOptionalButton("ShowBasicConsentForm", std::bind_front(&Service::ShowBasicConsentForm, service),
                    kFirstPriority + 302);
  AddOptionalButton("ShowAdvancedConsentForm", std::bind_front(&Service::ShowAdvancedConsentForm, service),
                    kFirstPriority + 303);
  // The page is declared afresh each time it is asked for, so it needs no callback to gain these.
  if (IsFinal(Module().State())) AddConsentRows();
}

// Joins the ids into one text, each followed by a semicolon: 1 and 35 give "1;35;", and an empty
// list gives an empty text. The getter owns a copy of the text, because the local one is gone by
// the time the row is drawn.
void DataUsageConsentDebugger::AddIdsRow(std::string name, const auto& ids, int sortPriority) {
  std::string text;
  for (const auto id : ids) text += ToText(id) + ";";
  const auto getter = [text] { return text; };
  AddOptionalView<std::string>(std::move(name), getter, {}, sortPriority);
}

void DataUsageConsentDebugger::AddConsentRows() {
  int priority = kFirstPriority + 300;
  // ConsentMap returns a temporary that ends with the loop, so each getter copies its value and
  // does not refer to the entry. The map is sorted by id, and the rising priority keeps that
  // order: three templates take offsets 300, 301 and 302.
  for (const auto& entry : Manager::ConsentMap()) {
    const auto granted = [value = entry.second] { return value; };
    AddOptionalView<bool>(entry.first, granted, {}, priority++);
  }
  // Without a decoded TC string there are no such rows at all, which differs from a row with an
  // empty text, where the string was decoded but the list is empty.
  if (const auto& tcf = Manager::TcfMap()) {
    AddIdsRow("VendorConsents", tcf->VendorConsents, kFirstPriority + 400);
    AddIdsRow("VendorLegitimateInterests", tcf->VendorLegitimateInterests, kFirstPriority + 401);
    AddIdsRow("PurposeConsents", tcf->PurposeConsents, kFirstPriority + 402);
    AddIdsRow("PurposeLegitimateInterests", tcf->PurposeLegitimateInterests, kFirstPriority + 403);
  }
  if (const auto& providers = Manager::AtpMap()) AddIdsRow("ATPs", *providers, kFirstPriority + 404);
}

}  // namespace quorbit::OrteliaGames::DataUsageConsent
