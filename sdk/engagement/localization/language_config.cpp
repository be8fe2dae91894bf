/*
 * Looks up locales and checks that the configuration is consistent. Callers mostly identify a
 * language by code, but the active flags are kept by English name, so IsActive goes from code to
 * locale to name. CheckContent throws at the first broken rule, except that font faults are
 * gathered and thrown together.
 */
#include "sdk/engagement/localization/language_config.h"

#include <algorithm>

namespace quorbit::OrteliaGames::Localization {
namespace {

// Gives the first match, or null. The pointer leads into the vector, so it holds only until the
// list changes.
const Locale* FindBy(const std::vector<Locale>& locales, std::string Locale::*field, std::string_view value) {
  const auto found = std::ranges::find(locales, value, field);
  return found == locales.end() ? nullptr : &*found;
}

}  // namespace

void Locale::Describe(Type<Locale>& type) {
  type.Field("Code", &Locale::Code).Field("Name", &Locale::Name).Field("NativeName", &Locale::NativeName);
}

void SerializedFontData::Describe(Type<SerializedFontData>& type) {
  type.Field("FontAsset", &SerializedFontData::FontAsset).Field("FontMaterial", &SerializedFontData::FontMaterial);
}

void LanguageConfig::Describe(Type<LanguageConfig>& type) {
  type.Field("locales", &LanguageConfig::locales)
      .Field("ActiveLocaleSettings", &LanguageConfig::ActiveLocaleSettings)
      .Field("SpecialFonts", &LanguageConfig::SpecialFonts)
      .Field("Md5Hashes", &LanguageConfig::Md5Hashes)
      .Field("DefaultFont", &LanguageConfig::DefaultFont)
      .Field("DefaultLanguageCode", &LanguageConfig::DefaultLanguageCode)
      .Field("CheckLanguageChangeAtFocusLoss", &LanguageConfig::CheckLanguageChangeAtFocusLoss);
}

void LanguageConfig::CheckContent() const {
  CheckFonts(SpecialFonts);
  if (!GetLocale(DefaultLanguageCode)) throw Error("Default Language Does Not Exist!");
  for (const Locale& locale : locales) {
    if (locale.Name.empty())
      throw Error("Locales contain null element, this is not allowed, consider removing them manually.");
    // The lookup gives the first locale of that name, so a later duplicate finds an address other
    // than its own. With "German" at positions 1 and 4, the check fails at 4. The loop must
    // therefore go by reference, since a copy would never match.
    if (GetLocaleByName(locale.Name) != &locale) {
      throw Error("{0} has already been added, there are duplicate elements inside locales.", locale.Name);
    }
    if (!ActiveLocaleSettings.contains(locale.Name)) throw Error("expected {0} in ActiveLocaleSettings", locale.Name);
  }
  if (!IsActive(DefaultLanguageCode)) throw Error("expected the default language to be active");
}

std::vector<Locale> LanguageConfig::ActiveLocales() const {
  std::vector<Locale> active = locales;
  // Works on a copy, so the configuration is untouched and the order of the list is kept.
  std::erase_if(active, [&](const Locale& locale) { return !IsActive(locale.Code); });
  return active;
}

// An unknown code, a locale without a setting and a setting of false all count as inactive.
bool LanguageConfig::IsActive(std::string_view code) const {
  const Locale* locale = GetLocale(code);
  const bool* active = locale ? ActiveLocaleSettings.Find(locale->Name) : nullptr;
  return active && *active;
}

const Locale* LanguageConfig::GetLocale(std::string_view code) const { return FindBy(locales, &Locale::Code, code); }
const Locale* LanguageConfig::GetLocaleByName(std::string_view name) const {
  return FindBy(locales, &Locale::Name, name);
}

std::optional<std::string> LanguageConfig::GetLanguageNameByCode(std::string_view code) const {
  const Locale* locale = GetLocale(code);
  return locale ? std::optional(locale->Name) : std::nullopt;
}

std::optional<std::string> LanguageConfig::TryConvertLanguageCode(const std::string& languageCode) const {
  if (IsActive(languageCode)) return languageCode;
  // "zh-Hant" in any case becomes "zh-TW", and any other code becomes "zh". That includes codes
  // that are not Chinese, so the prefix test below is needed to keep "de" from being served by
  // "zh". A candidate that is not active gives no result.
  const std::string chinese = EqualsIgnoreCase(languageCode, "zh-hant") ? "zh-TW" : "zh";
  return languageCode.starts_with("zh") && IsActive(chinese) ? std::optional(chinese) : std::nullopt;
}

// Collects every fault of the entry instead of stopping at the first, so one entry can give up to
// three messages.
std::vector<std::string> LanguageConfig::ValidateSpecialFonts(const std::string& code,
                                                              const std::optional<SerializedFontData>& fontData) const {
  std::vector<std::string> messages;
  if (!GetLocale(code) || !ActiveLocaleSettings.contains(GetLocale(code)->Name)) {
    messages.push_back(Format("SpecialFont Key '{0}' is not present in ActiveLocale Keys", code));
  }
  if (code == DefaultLanguageCode)
    messages.push_back(Format("SpecialFont Key '{0}' is the same as the Default Language.", code));
  if (!fontData || !fontData->IsUsable())
    messages.push_back(Format("NullReferenceException: '{0}' input has null font data.", code));
  return messages;
}

// Joins the messages of all entries into one error, a line for each, so a table can be corrected
// in one pass.
void LanguageConfig::CheckFonts(const FontTable& fonts) const {
  std::vector<std::string> messages;
  for (const auto& [code, font] : fonts)
    std::ranges::copy(ValidateSpecialFonts(code, font), std::back_inserter(messages));
  if (!messages.empty()) throw Error(Join(messages, "\n"));
}

void LanguageConfig::AddLocale(const Locale& locale) {
  // A setting that exists is kept, so adding a locale again does not switch it off.
  if (!ActiveLocaleSettings.contains(locale.Name)) ActiveLocaleSettings[locale.Name] = false;
}

}  // namespace quorbit::OrteliaGames::Localization
