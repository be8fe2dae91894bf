/*
 * Chooses the language of the SDK's screens and passes each change on to the helpers and the main
 * service. The load hook sets the default service, whose registration starts the initialization;
 * this picks a language with FetchCurrentLanguage and applies it through ChangeLanguageByCode.
 * Later changes come through that same method, from a direct call or from a loss of focus. The
 * active code, the event and the helpers live in a shared LanguageState.
 */
#include "sdk/engagement/localization/lingova.h"

#include "engine/core/preferences.h"
#include "platform/device.h"
#include "sdk/engagement/localization/localization_utility.h"
#include "sdk/engagement/localization/localized_view.h"
#include "sdk/framework/utilities/og_utility.h"

namespace quorbit::OrteliaGames::Localization {
namespace {

using Utility = LocalizationUtility;

// Kept apart from the Lingova object, so the static accessors need no instance.
struct LanguageState {
  std::string activeCode;
  Event<const std::string&> changed;
  std::vector<Handle<BaseLocalizeHelper>> helpers;
};

}  // namespace

void Lingova::InjectDefault() { SetService("DefaultLocalizeService", std::make_unique<DefaultLocalizeService>()); }

void Lingova::SetService(const std::string& name, std::unique_ptr<ILocalizeService> service) {
  Lingova& self = *Instance();
  // The first service wins. A later one is refused and destroyed on return, since it was passed by
  // ownership.
  if (self.mainService)
    return Logger().Error(Format("Cannot register {0}, localization service has already been initialized.", name));
  // Must be in place before Initialize, because OnInitialize reports failure without a service.
  self.mainService = std::move(service);
  Logger().Debug(name + " is registered as sole service Lingova");
  self.Initialize();
}

Handle<LanguageConfig> Lingova::Config() { return OGUtility::LoadConfig<LanguageConfig>(); }
const std::string& Lingova::ActiveLanguageCode() { return The<LanguageState>().activeCode; }
Event<const std::string&>& Lingova::OnLanguageChange() { return The<LanguageState>().changed; }
// Raises with a copy, so a handler that changes the language does not alter the text the other
// handlers receive.
void Lingova::InvokeLanguageChange() { OnLanguageChange().Raise(std::string(ActiveLanguageCode())); }
std::vector<Handle<BaseLocalizeHelper>>& Lingova::ActiveHelpers() { return The<LanguageState>().helpers; }

std::string Lingova::Get(const std::string& key, const std::string& fallback) {
  const ILocalizeService* service = Instance()->MainService();
  return service ? service->Get(key, fallback) : fallback;
}

std::string Lingova::GetFormatted(const std::string& key, const std::vector<std::string>& arguments,
                                  const std::string& fallback) {
  const ILocalizeService* service = Instance()->MainService();
  return service ? service->GetFormatted(key, arguments, fallback) : fallback;
}

bool Lingova::TryGetSpecialFontAsset(const std::string& languageCode,
                                     std::optional<SerializedFontData>& specialFontData) {
  // The answer tells whether the language has an entry. That entry may hold no font, so
  // specialFontData can be empty even on true.
  const bool special = Config()->SpecialFonts.contains(languageCode);
  specialFontData = special ? Config()->SpecialFonts.at(languageCode) : Config()->DefaultFont;
  return special;
}

void Lingova::OnInitialize(ResultCallback setResult) {
  if (IsReady()) return;
  if (!Config()) Logger().Error("LanguageConfig does not exist.");
  if (!Config() || !mainService) return setResult(InitializationResult::FailedToInitialize);

  if (Utility::IsFirstLangInitialization()) {
    // Language files left in the data folder are cleared once, and the folder is made again. The
    // key is written last, so if a file operation throws, the clearing is repeated at the next
    // start.
    std::filesystem::remove_all(Utility::PersistentLanguagesFolder());
    Utility::CheckRootDirectory();
    The<Preferences>().SetInt(Utility::PlayerPrefsFirstLangInitialization, 1);
  }
  InitializeDefault();
  setResult(InitializationResult::Initialized);
}

void Lingova::OnApplicationFocus(bool focused) {
  std::string language;
  // CheckSystemLanguage must stay last. It records the phone's language, so calling it with the
  // setting off would use up a change that is never applied.
  if (!focused || !Config() || !Config()->CheckLanguageChangeAtFocusLoss || !CheckSystemLanguage(language)) return;
  ChangeLanguageByCode(language);
  Logger().Info(Format("Language is set to new System Language {0} on focus lost.", language));
}

bool Lingova::ChangeLanguageByCode(const std::string& languageCode) {
  // Being among the locales is enough here; the locale need not be active.
  if (!Config() || !Config()->GetLocale(languageCode)) {
    Logger().Error(Format("Cannot find a {0} in existing locales.", languageCode));
    return false;
  }
  // The new code is stored before anyone is told, so listeners that ask for the active language
  // see the new one. Choosing the same language again ends here without a notice.
  if (std::exchange(The<LanguageState>().activeCode, languageCode) == languageCode) return true;
  // Handles that have become null are dropped first, as each one left is called.
  std::erase(ActiveHelpers(), nullptr);
  // Goes over a copy, because a helper may add to or remove from the list while it changes.
  for (const auto& helper : std::vector(ActiveHelpers())) helper->Change(languageCode);
  if (mainService) mainService->InvokeLanguageChangeWhenReady();
  return true;
}

std::string Lingova::FetchCurrentLanguage() {
  std::string system;
  // Asked even when a stored language exists, as a change on the phone outranks it. With "fr"
  // stored and "en" recorded, a phone now in an active "de" gives "de", while one still in "en"
  // gives "fr".
  const bool changed = CheckSystemLanguage(system);
  const std::string stored = The<Preferences>().GetString(Utility::PrefActiveLanguage);
  if (stored.empty()) {
    Logger().Info("The first entry: Language is set to System Language " + system);
  } else if (changed) {
    Logger().Info("Language is set to new System Language " + system);
  } else if (!Config()->GetLocale(stored)) {
    Logger().Error(
        Format("Language is set to new System Language {0} because {1} is not present in locales.", system, stored));
  } else {
    Logger().Info("Language is set to Cached Language " + stored);
    return stored;
  }
  return system;
}

bool Lingova::CheckSystemLanguage(std::string& currentSystemLanguage) {
  const auto converted = Config()->TryConvertLanguageCode(The<Device>().language);
  currentSystemLanguage = converted.value_or(Config()->DefaultLanguageCode);
  // An unsupported phone language yields the default but is not recorded. A phone that goes from
  // "en" to such a language and back therefore shows no change.
  if (!converted) return false;
  // The first run records it too, or no later change could be noticed.
  const std::string recorded = The<Preferences>().GetString(Utility::PrefSystemLanguage, *converted);
  The<Preferences>().SetString(Utility::PrefSystemLanguage, *converted);
  return recorded != *converted;
}

void RegisterLocalizationTypes(TypeRegistry& types) {
  types.Add<LanguageConfig, RawDataStore, LocalizedView, LocalizedViewWithImage>();
}

}  // namespace quorbit::OrteliaGames::Localization
