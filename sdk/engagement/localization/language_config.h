#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "sdk/framework/namespaces.h"

namespace quorbit::OrteliaGames::Localization {

struct Locale {
  static void Describe(Type<Locale>& type);

  std::string Code;
  std::string Name;  // In English.
  std::string NativeName;
};

// A font is usable only with both its parts.
struct SerializedFontData {
  static void Describe(Type<SerializedFontData>& type);
  bool IsUsable() const { return !FontAsset.empty() && FontMaterial; }

  std::string FontAsset;  // The family.
  std::optional<FontWeight> FontMaterial;
};

// By language code. An entry without a font means: leave the font as it is.
using FontTable = std::map<std::string, std::optional<SerializedFontData>>;

class LanguageConfig : public Asset {
 public:
  static constexpr std::array<std::string_view, 3> RTLLangugages = {"ar", "he", "ur"};

  static void Describe(Type<LanguageConfig>& type);
  void CheckContent() const override;

  const std::vector<Locale>& Locales() const { return locales; }
  std::vector<Locale> ActiveLocales() const;
  bool IsActive(std::string_view code) const;

  // These look among all locales, active or not.
  const Locale* GetLocale(std::string_view code) const;
  const Locale* GetLocaleByName(std::string_view name) const;
  std::optional<std::string> GetLanguageNameByCode(std::string_view code) const;

  // The active locale that serves a code: itself, or for any kind of Chinese "zh" or "zh-TW".
  std::optional<std::string> TryConvertLanguageCode(const std::string& languageCode) const;

  // What is wrong with one entry of a font table.
  std::vector<std::string> ValidateSpecialFonts(const std::string& code,
                                                const std::optional<SerializedFontData>& fontData) const;
  // Throws what is wrong with a whole one.
  void CheckFonts(const FontTable& fonts) const;

  // A new locale begins inactive.
  void AddLocale(const Locale& locale);
  bool RemoveLocale(const Locale& locale) { return ActiveLocaleSettings.erase(locale.Name); }

  OrderedMap<std::string, bool> ActiveLocaleSettings;  // By English name.
  FontTable SpecialFonts;
  std::map<std::string, std::string> Md5Hashes;  // Of the packaged language files. The build fills it.
  std::optional<SerializedFontData> DefaultFont;
  std::string DefaultLanguageCode = "en";
  bool CheckLanguageChangeAtFocusLoss = false;

 private:
  std::vector<Locale> locales;
};

}  // namespace quorbit::OrteliaGames::Localization
