/*
 * Simulates a consent platform whose whole state is two preferences: the allowed category names
 * and the time of the choice. Choose writes them, and the service consents, the TC string and the
 * AC string are worked out from them and the configured categories whenever they are needed.
 * Initialize reports whether the player still has to be asked, and the two layers open the dialogs
 * from the configuration.
 */
#include "platform/local/local_usercentrics.h"

#include "engine/core/preferences.h"
#include "platform/local/consent_strings.h"
#include "platform/local/local_consent_layer.h"
#include "platform/local/local_regulation_source.h"

namespace quorbit {
namespace {

constexpr std::string_view kAllowedKey = "localConsent.allowed";
constexpr std::string_view kChosenAtKey = "localConsent.chosenAt";

// The ids of one kind, from the categories that are allowed or from those that are not.
template <class Id>
std::set<Id> Gather(std::vector<Id> ConsentCategory::*kind, bool allowed = true) {
  // The member pointer selects which list of a category is read, so one function serves templates,
  // purposes, vendors and providers. The set drops ids that several matching categories share.
  // With categories A and B and only A allowed, true gathers from A and false from B.
  const LocalUsercentrics::Choice choice = LocalUsercentrics::Allowed();
  std::set<Id> ids;
  for (const auto& [name, category] : LocalConsentConfig::Current().categories) {
    if (choice.contains(name) == allowed) ids.insert((category.*kind).begin(), (category.*kind).end());
  }
  return ids;
}

std::vector<IUsercentricsSdk::ServiceConsent> ServiceConsents() {
  std::vector<IUsercentricsSdk::ServiceConsent> consents;
  // Allowed services come first, then the refused ones, each group in the order of its ids.
  for (const bool allowed : {true, false}) {
    for (const std::string& id : Gather(&ConsentCategory::templates, allowed)) consents.push_back({id, allowed});
  }
  return consents;
}

std::string TcString() {
  // When the stored time cannot be parsed, the current time takes its place, so the string can be
  // written before a choice exists.
  const DateTime chosenAt = DateTime::Parse(The<Preferences>().GetString(kChosenAtKey)).value_or(The<Clock>().UtcNow());
  return WriteTcString(chosenAt, Gather(&ConsentCategory::purposes), Gather(&ConsentCategory::vendors));
}

std::string AcString() {
  // This string takes both sides, the allowed providers and the refused ones, whereas the TC
  // string above takes only what is allowed.
  return WriteAcString(Gather(&ConsentCategory::providers), Gather(&ConsentCategory::providers, false));
}

}  // namespace

void ConsentCategory::Describe(Type<ConsentCategory>& type) {
  type.Field("templates", &ConsentCategory::templates)
      .Field("purposes", &ConsentCategory::purposes)
      .Field("vendors", &ConsentCategory::vendors)
      .Field("providers", &ConsentCategory::providers);
}

void LocalConsentConfig::Describe(Type<LocalConsentConfig>& type) {
  type.Field("categories", &LocalConsentConfig::categories)
      .Field("firstLayer", &LocalConsentConfig::firstLayer)
      .Field("secondLayer", &LocalConsentConfig::secondLayer);
}

const LocalConsentConfig& LocalConsentConfig::Current() {
  return *Handle(The<Resources>().LoadConfig<LocalConsentConfig>());
}

LocalUsercentrics::Choice LocalUsercentrics::Everything() {
  Choice all;
  for (const auto& [name, category] : LocalConsentConfig::Current().categories) all.insert(name);
  return all;
}

LocalUsercentrics::Choice LocalUsercentrics::Allowed() {
  const std::vector<std::string> names = Split(The<Preferences>().GetString(kAllowedKey), ',');
  Choice allowed(names.begin(), names.end());
  // Splitting can leave an empty name, for instance when nothing was allowed, and that is not a
  // category.
  allowed.erase("");
  return allowed;
}

void LocalUsercentrics::Choose(const Choice& allowed) {
  // The comma separates the names in the preference, so a category name must not contain one:
  // Allowed would read it back as two.
  const std::string names = Join(std::vector(allowed.begin(), allowed.end()), ",");
  The<Preferences>().SetString(kAllowedKey, names);
  The<Preferences>().SetString(kChosenAtKey, The<Clock>().UtcNow().ToText("o"));
  Record("choice", {{"allowed", names}});
  // The preferences must be written before this, because the consents and both strings are built
  // by reading the choice back from them.
  consentUpdated.Raise({ServiceConsents(), The<Device>().deviceId, TcString(), AcString()});
}

void LocalUsercentrics::Initialize(const Setup& setup, std::function<void(const ReadyStatus&)> onReady,
                                   std::function<void(const std::string&)> onError) {
  Record("initialize", {{"settingsId", setup.settingsId}, {"rulesetId", setup.rulesetId}});
  // The callbacks are captured by value, as the answer may come after Initialize has returned. A
  // success calls onReady and a failure calls onError, not both.
  Answer([onReady, onError](bool ok) {
    if (!ok) return onError("The settings could not be fetched.");
    const bool regulated = LocalPrivacyLaw() != PrivacyLaw::None;
    // Tests for the key and not for its content. A player who refused everything has an empty text
    // stored and is not asked again.
    onReady({.shouldCollectConsent = regulated && !The<Preferences>().HasKey(kAllowedKey),
             .consents = ServiceConsents(),
             .bannerRequiredAtLocation = regulated,
             .countryCode = The<Device>().region,
             .regionCode = The<DeviceFile>().subdivision});
  });
}

std::optional<IUsercentricsSdk::CmpData> LocalUsercentrics::GetCmpData() const {
  switch (LocalPrivacyLaw()) {
    case PrivacyLaw::Gdpr: return CmpData{Variant::TCF};
    case PrivacyLaw::Ccpa: return CmpData{Variant::CCPA};
    // Where no law applies there is still a value, with the default variant.
    default: return CmpData{Variant::Default};
  }
}

void LocalUsercentrics::GetTcfData(std::function<void(const TcfData&)> done) {
  // The call has no way to tell of a failure, so one looks like silence.
  The<DeviceFile>().Service("usercentricsTcf").Answer([done](bool ok) {
    if (ok) done({TcString()});
  });
}

std::optional<IUsercentricsSdk::AdditionalConsentModeData> LocalUsercentrics::GetAdditionalConsentModeData() const {
  return AdditionalConsentModeData{AcString()};
}

void LocalUsercentrics::ShowFirstLayer(std::function<void()> onDismissed) {
  // The first layer gets default banner settings, while the second passes on those of the caller.
  LocalConsentLayer::Open(LocalConsentConfig::Current().firstLayer, {}, std::move(onDismissed));
}

void LocalUsercentrics::ShowSecondLayer(const BannerSettings& settings, std::function<void()> onDismissed) {
  LocalConsentLayer::Open(LocalConsentConfig::Current().secondLayer, settings, std::move(onDismissed));
}

}  // namespace quorbit
