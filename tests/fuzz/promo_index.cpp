// The index of promo downloads, kept in the preferences: a damaged or tampered save may hold anything there.
#include "sdk/engagement/promotion/promo_index.h"

#include "engine/core/preferences.h"
#include "tests/fuzz/fuzz_runtime.h"

using namespace quorbit;
using namespace quorbit::OrteliaGames::VantrelModule;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TheRuntime();
  Preferences& preferences = The<Preferences>();
  preferences.DeleteAll();
  // Half the inputs are of the older form, a single map of images, which is brought up to date first.
  const std::string stored(fuzz::Bytes(data, size));
  preferences.SetInt("vantrel_toPersistentData", size % 2);
  preferences.SetString("persistentData", stored);
  const ModuleData index = ModuleData::Load();
  for (const LinkMap* map : {&index.images, &index.videos}) {
    for (const std::string& link : map->Links()) {
      if (!map->Find(link)) throw std::logic_error("a link of the index has no file");
    }
  }
  return 0;
}
