/*
 * Builds the paths of language files, keeps their hashes in the preferences and answers questions
 * about the active language. The same file name, such as "de.txt", is used in the asset folder and
 * in the data folder.
 */
#include "sdk/engagement/localization/localization_utility.h"

#include <algorithm>

#include "engine/core/asset_folder.h"
#include "engine/core/data_folder.h"
#include "engine/core/preferences.h"
#include "sdk/engagement/localization/lingova.h"

namespace quorbit::OrteliaGames::Localization {

namespace fs = std::filesystem;

fs::path LocalizationUtility::LocalLanguagesFolder() { return The<AssetFolder>().Path(kFolderName); }
fs::path LocalizationUtility::PersistentLanguagesFolder() { return The<DataFolder>().Path(kFolderName); }
fs::path LocalizationUtility::LocalLanguageFilePath(const std::string& code) {
  return PathInside(LocalLanguagesFolder(), code + ".txt");
}
fs::path LocalizationUtility::PersistentLanguageFilePath(const std::string& code) {
  return PathInside(PersistentLanguagesFolder(), code + ".txt");
}
// Does nothing if the folder exists, so it can be called repeatedly.
void LocalizationUtility::CheckRootDirectory() { fs::create_directories(PersistentLanguagesFolder()); }

// True until Lingova has cleared the data folder's language files and written the key.
bool LocalizationUtility::IsFirstLangInitialization() {
  return !The<Preferences>().HasKey(PlayerPrefsFirstLangInitialization);
}

// An empty hash counts as none, so storing the empty result that Md5 gives for an absent file
// reads back as no hash.
std::optional<std::string> LocalizationUtility::TryGetHash(const std::string& code) {
  std::string md5 = The<Preferences>().GetString(Format(PlayerPrefsLangImported, code));
  return md5.empty() ? std::nullopt : std::optional(std::move(md5));
}

void LocalizationUtility::SetHash(const std::string& code, const std::string& md5) {
  The<Preferences>().SetString(Format(PlayerPrefsLangImported, code), md5);
}

void LocalizationUtility::FixFormattedNumeralsInRtl(std::string& text, int degree) {
  constexpr std::array<std::string_view, 3> kArabicIndic = {"{٠}", "{١}", "{٢}"};
  if (Lingova::ActiveLanguageCode() != "ar" && Lingova::ActiveLanguageCode() != "ur") return;
  // The degree is the highest placeholder number, itself included, and numbers above 2 are not
  // handled. With degree 1, "{٠}" and "{١}" become "{0}" and "{1}", while "{٢}" stays. The doubled
  // braces in the format stand for literal ones.
  for (int digit = 0; digit <= degree && digit < std::ssize(kArabicIndic); ++digit) {
    text = ReplaceAll(text, kArabicIndic[digit], Format("{{{0}}}", digit));
  }
}

bool LocalizationUtility::IsRtlLanguage() {
  // Compares the whole code, so a regional form such as "ar-EG" would not match.
  return std::ranges::count(LanguageConfig::RTLLangugages, Lingova::ActiveLanguageCode()) > 0;
}
bool LocalizationUtility::IsChinese() { return Lingova::ActiveLanguageCode().starts_with("zh-"); }

}  // namespace quorbit::OrteliaGames::Localization
