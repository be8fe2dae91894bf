#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/framework/namespaces.h"

namespace quorbit::OrteliaGames::Localization {

// Where the SDK's language files lie, what the preferences remember of them, and the rules for right-to-left text.
struct LocalizationUtility {
  static constexpr std::string_view PrefActiveLanguage = "PrefActiveLanguage";
  static constexpr std::string_view PrefSystemLanguage = "PrefSystemLanguage";
  static constexpr std::string_view PlayerPrefsLangImported = "PlayerPrefsLangImported_{0}";
  static constexpr std::string_view PlayerPrefsFirstLangInitialization = "PlayerPrefsFirstLangInitialization";
  static constexpr std::string_view kFolderName = "Languages";

  static std::filesystem::path LocalLanguagesFolder();
  static std::filesystem::path PersistentLanguagesFolder();
  static std::filesystem::path LocalLanguageFilePath(const std::string& code);
  static std::filesystem::path PersistentLanguageFilePath(const std::string& code);
  static void CheckRootDirectory();

  static bool IsFirstLangInitialization();

  // The hash of the packaged file that was last copied.
  static std::optional<std::string> TryGetHash(const std::string& code);
  static void SetHash(const std::string& code, const std::string& md5);

  // In Arabic and Urdu, turns the placeholders up to `degree` that a translator wrote in Arabic-Indic digits back.
  static void FixFormattedNumeralsInRtl(std::string& text, int degree);
  static bool IsRtlLanguage();
  static bool IsChinese();
};

}  // namespace quorbit::OrteliaGames::Localization
