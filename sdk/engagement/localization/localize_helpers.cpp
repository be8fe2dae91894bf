/*
 * Switches between languages, loads the texts of the chosen one and serves them by key, plain or
 * with arguments filled in. A change runs through the base class, which settles the target
 * language, has the subclass load it and only then records it as active. Texts come either from a
 * data store with a row of languages for each key, or from a file whose working copy is refreshed
 * when its recorded hash differs from the configured one.
 */
#include "sdk/engagement/localization/localize_helpers.h"

#include "engine/core/files.h"
#include "engine/core/preferences.h"
#include "platform/device.h"
#include "sdk/engagement/localization/lingova.h"
#include "sdk/engagement/localization/localization_utility.h"

namespace quorbit::OrteliaGames::Localization {
namespace {

using Utility = LocalizationUtility;

std::string Fill(const std::string& pattern, const std::vector<std::string>& arguments) {
  switch (arguments.size()) {
    case 1: return Format(pattern, arguments[0]);
    case 2: return Format(pattern, arguments[0], arguments[1]);
    default: return Format(pattern, arguments.at(0), arguments.at(1), arguments.at(2));
  }
}

// Tries the pattern out with empty arguments: a brace still left afterwards belongs to a
// placeholder beyond the count. With two arguments, "{0} of {2}" keeps its "{2}" and is rejected.
// Doubled braces are taken out first, or they would count as strays.
bool HasStrayPlaceholder(const std::string& pattern, std::size_t argumentCount) {
  return Fill(ReplaceAll(pattern, "{{", ""), std::vector<std::string>(argumentCount)).find('{') != std::string::npos;
}

}  // namespace

BaseLocalizeHelper::BaseLocalizeHelper() { Lingova::ActiveHelpers().push_back(this); }

void BaseLocalizeHelper::InitializeDefault() {
  Change(The<Preferences>().GetString(Utility::PrefActiveLanguage, The<Device>().language));
}

void BaseLocalizeHelper::Change(const std::string& newLanguage) {
  if (newLanguage == activeLanguage) return;
  const LanguageConfig& config = *Lingova::Config();
  std::string targetLanguage = newLanguage;
  if (!config.IsActive(newLanguage)) {
    targetLanguage = config.DefaultLanguageCode;
    Lingova::Logger().Warn(Format("Selected Language {0} is not among active locales, resetting to default {1}.",
                                  newLanguage, targetLanguage));
  }
  // The flag has to be cleared after a failed load as well, or no later change would get through;
  // hence the catch falls through to the reset.
  if (std::exchange(busy, true)) return;
  try {
    LoadData(targetLanguage);
    // Set only after the load, so that a throw leaves both the active language and the stored
    // preference as they were.
    activeLanguage = targetLanguage;
    The<Preferences>().SetString(Utility::PrefActiveLanguage, activeLanguage);
  } catch (const std::exception& error) {
    Lingova::Logger().Error(error.what());
  }
  busy = false;
}

std::string BaseLocalizeHelper::GetFormatted(const std::string& key, const std::vector<std::string>& arguments,
                                             const std::string& fallback) const {
  std::string text = Get(key, fallback);
  // The degree is the index of the last argument: three arguments give 2. This has to precede the
  // check, which would take an unconverted numeral for a stray placeholder.
  PrepareForFormatting(text, static_cast<int>(arguments.size()) - 1);
  if (!HasStrayPlaceholder(text, arguments.size())) return Fill(text, arguments);
  Lingova::Logger().Error(text + ": a placeholder has no argument.");
  return Fill(fallback, arguments);
}

std::optional<std::string> BasicLocalizeHelper::TryGet(const std::string& key) const {
  if (!DataStore || !DataStore->Data.contains(key)) return std::nullopt;
  const auto& row = DataStore->Data.at(key);
  const auto text =
      row.find(row.contains(ActiveLanguage()) ? ActiveLanguage() : Lingova::Config()->DefaultLanguageCode);
  return text == row.end() ? std::nullopt : std::optional(text->second);
}

void BasicLocalizeHelper::PrepareForFormatting(std::string& text, int degree) const {
  Utility::FixFormattedNumeralsInRtl(text, degree);
}

std::optional<std::string> DefaultLocalizeService::TryGet(const std::string& key) const {
  const auto text = translations.find(key);
  return text == translations.end() ? std::nullopt : std::optional(text->second);
}

void DefaultLocalizeService::InvokeLanguageChangeWhenReady() { Lingova::InvokeLanguageChange(); }

void DefaultLocalizeService::LoadData(const std::string& code) {
  const auto& hashes = Lingova::Config()->Md5Hashes;
  const std::string expected = hashes.contains(code) ? hashes.at(code) : "";
  const auto path = Utility::PersistentLanguageFilePath(code);
  // The hash alone would not notice that the working copy has been deleted, so the file is looked
  // for too.
  if (Utility::TryGetHash(code) != expected || !std::filesystem::exists(path)) ImportLanguage(code, expected);

  translations = ReadTranslations(ReadFile(path));
}

std::map<std::string, std::string> DefaultLocalizeService::ReadTranslations(std::string_view file) {
  std::map<std::string, std::string> translations;
  for (const std::string& line : Split(ReplaceAll(file, "\r", ""), '\n')) {
    // The character on either side of the sign is dropped, whatever it is.
    const auto sign = line.find('=');
    // The key ends one character before the sign, so a sign at 0 would make the length wrap round.
    if (sign == 0 || sign == line.npos) continue;
    // In "key = text" the sign is at 4: the key is characters 0 to 2 and the text starts at 6.
    // Only the first sign counts, so a text may contain more of them. A repeated key takes its
    // last text.
    if (sign + 2 < line.size()) {
      translations[line.substr(0, sign - 1)] = line.substr(sign + 2);
    } else {
      Lingova::Logger().Warn("Empty translation: " + line);
    }
  }
  return translations;
}

// After a failure an older working copy still serves, and the next load tries again.
void DefaultLocalizeService::ImportLanguage(const std::string& languageCode, const std::string& md5Hash) {
  try {
    WriteFileAtomically(Utility::PersistentLanguageFilePath(languageCode),
                        ReadFile(Utility::LocalLanguageFilePath(languageCode)));
    // Recorded after the write, since in the other order a failed copy would pass for a current
    // one. The value is the configured hash, not one computed from the file.
    Utility::SetHash(languageCode, md5Hash);
  } catch (const Error& error) {
    LogWarning("{0}", error.what());
  }
}

}  // namespace quorbit::OrteliaGames::Localization
