// A language file: the "key = text" lines of a translation, and the tab-separated table of the packaged texts.
#include <fstream>

#include "sdk/engagement/localization/data_store.h"
#include "sdk/engagement/localization/localize_helpers.h"
#include "tests/fuzz/fuzz_runtime.h"

using namespace quorbit;
using namespace quorbit::OrteliaGames::Localization;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TheRuntime();
  try {
    DefaultLocalizeService::ReadTranslations(fuzz::Bytes(data, size));
  } catch (const Error&) {
  }
  const std::filesystem::path path = fuzz::DataFolder() / "language.tsv";
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
  try {
    TextTable table;
    DataUtility::Parse(path, '\t', false, table);
  } catch (const Error&) {
  }
  return 0;
}
