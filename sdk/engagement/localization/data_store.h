#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/scene/resources.h"
#include "sdk/framework/namespaces.h"

namespace quorbit::OrteliaGames::Localization {

// By key, then by language code.
using TextTable = std::map<std::string, std::map<std::string, std::string>>;

// An asset that holds every text of one screen, in every language.
class BaseDataStore : public Asset {
 public:
  static void Describe(Type<BaseDataStore>& type) { type.Field("Data", &BaseDataStore::Data); }

  TextTable Data;
};

// A store that can be filled from translators' sheets.
class RawDataStore : public BaseDataStore {
 public:
  static void Describe(Type<RawDataStore>& type) {
    type.Base<BaseDataStore>().Field("importPaths", &RawDataStore::importPaths);
  }

  // Replaces the data by that of the tab-separated sheets, unless there are none.
  void Import();
  void Delete() { Data.clear(); }

  std::string importPaths;  // Separated by commas.
};

struct DataUtility {
  // In lower-case hexadecimal digits. Empty for a file that does not exist.
  static std::string Md5(const std::filesystem::path& absolutePath);

  // Adds a sheet's rows. Its header names a language in English above each column but the first, which holds the keys.
  static void Parse(const std::filesystem::path& path, char separator, bool onlyActiveLanguages, TextTable& output);
};

}  // namespace quorbit::OrteliaGames::Localization
