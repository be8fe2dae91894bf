// The half of DataUsageConsentManager that keeps the player's choices and answers questions about them.
#include "sdk/framework/managers/global_events_manager.h"
#include "sdk/services/consent/ac_string.h"
#include "sdk/services/consent/data_usage_consent_manager.h"

namespace quorbit::OrteliaGames::DataUsageConsent {
namespace {

// These keys name values saved on the player's device. Renaming one would leave choices saved
// under the old key unread.
constexpr char kConsentMapKey[] = "ConsentMap";
constexpr char kTcStringKey[] = "TcString";
constexpr char kAcStringKey[] = "AcString";

UserResponse YesIf(bool granted) { return granted ? UserResponse::Yes : UserResponse::No; }

bool Lists(const auto& ids, auto id) { return std::ranges::find(ids, id) != ids.end(); }

std::string Listed(const auto& ids) {
  std::vector<std::string> texts;
  for (const auto& id : ids) texts.push_back(ToText(id));
  return Join(texts, ", ");
}

std::string ListedOrNone(const std::vector<std::string>& ids) { return ids.empty() ? "None" : Listed(ids); }

// The vendor's own basis decides which purpose list counts. If vendor 7 is only in VendorConsents
// and PurposeConsents holds 1, then purposes {1, 3} give false, even if 3 is among the
// PurposeLegitimateInterests.
bool Allows(const TcfConsents& tcf, int vendorId, const std::vector<int>& purposeIds, ILog& log) {
  const bool byConsent = Lists(tcf.VendorConsents, vendorId);
  const bool byInterest = Lists(tcf.VendorLegitimateInterests, vendorId);
  if (!byConsent && !byInterest) {
    log.WarnFormat(
        "Vendor {0} isn't in the vendor consents list or vendor legitimate interests list. Returning No for vendor {1} "
        "and purposes {2}",
        vendorId, vendorId, Listed(purposeIds));
    return false;
  }

  // Starts as false so that an empty purpose list is refused. The first purpose without a basis
  // ends the loop, since one is enough to refuse the whole request.
  bool allowed = false;
  for (const int purpose : purposeIds) {
    allowed = true;
    if (byConsent && Lists(tcf.PurposeConsents, purpose)) {
      log.DebugFormat("Vendor {0} has consent for purpose id {1}", vendorId, purpose);
    } else if (byInterest && Lists(tcf.PurposeLegitimateInterests, purpose)) {
      log.DebugFormat("Vendor {0} has legitimate interest for purpose id {1}", vendorId, purpose);
    } else {
      log.WarnFormat("Vendor {0} doesn't have consent or legitimate interest for purpose id {1}", vendorId, purpose);
      allowed = false;
      break;
    }
  }
  log.DebugFormat("Returning {0} for vendor {1} and purposes {2}", allowed, vendorId, Listed(purposeIds));
  return allowed;
}

}  // namespace

// Opens the storage on first use. The subscription is made in the same step, so the storage is
// hooked to the global save event once and not on each access.
StorixModule::Storix& DataUsageConsentManager::Store() {
  if (!storix) {
    storix = StorixModule::Storix::Preferences("DataUsageConsentManager");
    GlobalEventsManager::Save().Subscribe(storix.get(), &StorixModule::Storix::Save);
  }
  return *storix;
}

// Reads the saved copy, not the service, so it can be asked even when the service has not started.
// The caller gets a map of its own.
TemplateConsents DataUsageConsentManager::ConsentMap() {
  return Instance().Store().Get<TemplateConsents>(kConsentMapKey);
}

std::string DataUsageConsentManager::TcString() { return Instance().Store().Get<std::string>(kTcStringKey); }

std::string DataUsageConsentManager::AcString() { return Instance().Store().Get<std::string>(kAcStringKey); }

// The order matters. The strings are stored first because the two parse methods read them back
// from the store, and the event is raised last so that subscribers calling GetConsent meet the new
// values. A null map from the service is stored as an empty one.
void DataUsageConsentManager::ServiceOnConsentUpdated() {
  Store().Set(kTcStringKey, service->TCString());
  Store().Set(kAcStringKey, service->ACString());
  Store().Set(kConsentMapKey, service->ConsentMap() ? *service->ConsentMap() : TemplateConsents());
  ParseTcString();
  ParseAcString();
  Logger().Debug("TCString: " + TcString());
  Logger().Debug("ACString: " + AcString());
  consentUpdated.Raise();
}

void DataUsageConsentManager::ParseTcString() {
  if (TcString().empty()) return Logger().Error("TCString is null or empty");
  try {
    // Decode throws before the assignment takes place, so tcfMap either gets a complete new value
    // or stays as it was.
    tcfMap = TcfConsents::Decode(TcString());
    Logger().Debug(ToIndentedJson(*tcfMap));
  } catch (const Error& error) {
    Logger().ErrorFormat("TCString could not be decoded: {0}", error.what());
  }
}

void DataUsageConsentManager::ParseAcString() {
  if (AcString().empty()) return Logger().Error("ACString is null or empty");
  const auto consent = AdditionalConsent::Read(AcString());
  if (!consent) return Logger().Error("The AC string is not in the expected format.");
  // Only the consented ids are kept for later questions. The disclosed ones go no further than the
  // log.
  atpMap = consent->ProviderIds();
  Logger().Debug("Specification Version: " + consent->version);
  Logger().Debug("User-Consented ATP IDs: " + ListedOrNone(consent->consented));
  Logger().Debug("Disclosed ATP IDs: " + ListedOrNone(consent->disclosedOnly));
}

// Only a regulated area ever starts the service.
bool DataUsageConsentManager::MustHonourStoredRefusals() const {
  // True once a service exists but failed to start. The GetConsent overloads then fall back on
  // what was saved in an earlier session.
  return service && service->State() == InitializationResult::FailedToInitialize;
}

// A saved refusal is looked up first, because after a failed start the location check below could
// otherwise answer Yes. Only an exact pair of id and false matches: with {"admost": false} saved,
// "admost" gets No, while a template that is not in the map goes on to the normal checks.
UserResponse DataUsageConsentManager::GetConsent(std::string_view templateId) {
  ILog& log = Instance().Logger();
  const bool refusedEarlier =
      Instance().MustHonourStoredRefusals() && Lists(ConsentMap(), TemplateConsents::value_type(templateId, false));
  if (refusedEarlier) return UserResponse::No;
  if (!IsConsentRequiredInThisLocationFromCmp()) {
    log.DebugFormat("Consent not required in this location from CMP. Returning Yes for {0}", templateId);
    return UserResponse::Yes;
  }

  // From here the service's live map answers, not the saved one. A missing map or template gives
  // Unknown, which callers can tell apart from a refusal.
  const TemplateConsents* consents = Service()->ConsentMap();
  if (!consents) {
    log.Warn("ConsentMap is null. Returning Unknown");
    return UserResponse::Unknown;
  }
  const auto found = consents->find(std::string(templateId));
  if (found == consents->end()) {
    log.WarnFormat("Consent for {0} is not found in ConsentMap. Returning Unknown", templateId);
    return UserResponse::Unknown;
  }
  log.DebugFormat("Consent for {0} is {1}", templateId, found->second);
  return YesIf(found->second);
}

// Answers for a TCF vendor. Normally a location that needs no consent means Yes at once. If the
// service failed to start but a decoded map exists, that shortcut is skipped and the map decides.
UserResponse DataUsageConsentManager::GetConsent(int vendorId, const std::vector<int>& purposeIds) {
  ILog& log = Instance().Logger();
  if (!IsConsentRequiredInThisLocationFromCmp() && !(Instance().MustHonourStoredRefusals() && TcfMap())) {
    log.DebugFormat("Consent is not required in this location from CMP. Returning Yes for vendor {0} and purposes {1}",
                    vendorId, Listed(purposeIds));
    return UserResponse::Yes;
  }
  if (!TcfMap()) {
    log.WarnFormat("TcfMap is null. Returning Unknown for vendor {0} and purposes {1}", vendorId, Listed(purposeIds));
    return UserResponse::Unknown;
  }
  // With a map at hand the answer is a plain Yes or No. A vendor the map does not list gets No,
  // not Unknown.
  return YesIf(Allows(*TcfMap(), vendorId, purposeIds, log));
}

// Follows the same steps as the vendor overload, with atpMap in place of tcfMap. Being in the list
// is the consent: after "2~1.35~dv.9", provider 35 gets Yes and provider 9, which was only
// disclosed, gets No.
UserResponse DataUsageConsentManager::GetConsent(std::uint64_t providerId) {
  ILog& log = Instance().Logger();
  if (!IsConsentRequiredInThisLocationFromCmp() && !(Instance().MustHonourStoredRefusals() && AtpMap())) {
    log.DebugFormat("Consent is not required in this location from CMP. Returning Yes for Google ATP ID: {0}.",
                    providerId);
    return UserResponse::Yes;
  }
  if (!AtpMap()) {
    log.WarnFormat("AtpMap is null. Returning Unknown for Google ATP {0}", providerId);
    return UserResponse::Unknown;
  }
  const UserResponse answer = YesIf(Lists(*AtpMap(), providerId));
  log.DebugFormat("Consent for Google ATP ID: {0} is {1}", providerId, answer);
  return answer;
}

}  // namespace quorbit::OrteliaGames::DataUsageConsent
