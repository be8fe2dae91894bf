/*
 * Turns translators' sheets into a table of texts by key and language code. Import feeds each
 * sheet to Parse, which has ReadHeader map columns to codes and then files the cells under them.
 * The sheets of one import share a table, so a key must be unique across all of them.
 */
#include "sdk/engagement/localization/data_store.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/crypto/crypto.h"
#include "sdk/engagement/localization/lingova.h"

namespace quorbit::OrteliaGames::Localization {
namespace {

using ColumnCodes = std::map<std::size_t, std::string>;

// Column 0 holds the keys, so languages begin at 1. A rejected column is logged and left out of
// the map, so Parse skips its cells; the columns after it keep their own numbers.
ColumnCodes ReadHeader(const std::vector<std::string>& cells, bool onlyActiveLanguages) {
  const LanguageConfig& config = *Lingova::Config();
  ColumnCodes codes;
  for (std::size_t column = 1; column < cells.size(); ++column) {
    const Locale* locale = config.GetLocaleByName(cells[column]);
    if (!locale || (onlyActiveLanguages && !config.IsActive(locale->Code))) {
      LogError("{0} title is not a valid language.", cells[column]);
    } else if (std::ranges::count(codes, locale->Code, &ColumnCodes::value_type::second) > 0) {
      LogError("{0} title not unique.", cells[column]);
    } else {
      codes[column] = locale->Code;
    }
  }
  return codes;
}

}  // namespace

void RawDataStore::Import() {
  auto paths = Split(importPaths, ',');
  // Empty pieces, as from a trailing comma, are no paths. If nothing is left, the old data stays.
  std::erase(paths, "");
  if (!paths.empty()) Data.clear();
  for (const std::string& path : paths) DataUtility::Parse(path, '\t', false, Data);
}

std::string DataUtility::Md5(const std::filesystem::path& absolutePath) {
  const auto bytes = ReadFileIfExists(absolutePath);
  return bytes ? Md5Hex(*bytes) : "";
}

void DataUtility::Parse(const std::filesystem::path& path, char separator, bool onlyActiveLanguages,
                        TextTable& output) {
  ColumnCodes codes;
  for (const std::string& line : Split(ReplaceAll(ReadFile(path), "\r", ""), '\n')) {
    if (line.empty()) continue;
    const auto cells = Split(line, separator);
    if (codes.empty()) {
      // An existing key is never overwritten: the first row wins and the later one is dropped
      // whole.
      codes = ReadHeader(cells, onlyActiveLanguages);
    } else if (const auto [row, isNew] = output.try_emplace(cells.front()); !isNew) {
      LogError("{0} key not unique.", cells.front());
    } else {
      for (const auto& [column, code] : codes) {
        // A short row leaves its missing languages without an entry.
        if (column < cells.size()) row->second[code] = cells[column];
      }
    }
  }
}

}  // namespace quorbit::OrteliaGames::Localization
