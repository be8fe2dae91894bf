#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/application.h"
#include "sdk/engagement/localization/language_config.h"
#include "sdk/engagement/localization/localize_helpers.h"
#include "sdk/framework/logging/log_manager.h"
#include "sdk/framework/modules/async_singleton.h"

namespace quorbit::OrteliaGames::Localization {

// The language of the SDK's own screens. It is independent of the game's texts: the game tells it which language the
// player chose. It starts in the one last used, or else the phone's, or else the default.
class Lingova : public AsyncSingletonBehaviour<Lingova> {
 public:
  // The load hook.
  static void InjectDefault();
  // Sets the main service, once, and starts.
  static void SetService(const std::string& name, std::unique_ptr<ILocalizeService> service);

  static Handle<LanguageConfig> Config();
  static ILog& Logger() { return LogManager::GetLogger("Lingova"); }

  // Empty until the first change.
  static const std::string& ActiveLanguageCode();
  static Event<const std::string&>& OnLanguageChange();
  static void InvokeLanguageChange();
  static std::vector<Handle<BaseLocalizeHelper>>& ActiveHelpers();

  // The main service's text, or the fallback.
  static std::string Get(const std::string& key, const std::string& fallback);
  static std::string GetFormatted(const std::string& key, const std::vector<std::string>& arguments,
                                  const std::string& fallback);

  // On a miss it answers false and gives the default font.
  static bool TryGetSpecialFontAsset(const std::string& languageCode,
                                     std::optional<SerializedFontData>& specialFontData);

  // False, changing nothing, for a code that is not among the locales.
  bool ChangeLanguageByCode(const std::string& languageCode);
  void InitializeDefault() { ChangeLanguageByCode(FetchCurrentLanguage()); }
  std::vector<Locale> ActiveLocales() const { return Config()->ActiveLocales(); }
  ILocalizeService* MainService() const { return mainService.get(); }

 protected:
  void OnInitialize(ResultCallback setResult) override;
  void OnApplicationFocus(bool focused) override;

 private:
  static std::string FetchCurrentLanguage();
  // Gives the locale that serves the phone's language, and answers whether the phone's has changed.
  static bool CheckSystemLanguage(std::string& currentSystemLanguage);

  std::unique_ptr<ILocalizeService> mainService;
};

void RegisterLocalizationTypes(TypeRegistry& types);

}  // namespace quorbit::OrteliaGames::Localization
