// The remote settings as a fetch delivers them, a JSON object of keys and values, read into the packaged settings
// the way a provider's answer is: by the type of each setting.
#include "engine/core/json.h"
#include "engine/scene/resources.h"
#include "platform/firebase.h"
#include "sdk/services/remote/orbisk.h"
#include "sdk/services/remote/orbisk_utility.h"
#include "sdk/services/remote/remote_config_services.h"
#include "tests/fuzz/fuzz_runtime.h"

using namespace quorbit;
using namespace quorbit::OrteliaGames;
using OrbiskModule::OrbiskUtility;

namespace {

// Those of every settings asset that the packaged remote settings list.
std::vector<OrbiskModule::RemoteField> Settings() {
  std::vector<OrbiskModule::RemoteField> settings;
  for (const Handle<Asset>& config : The<Resources>().LoadConfig<OrbiskModule::OrbiskConfig>()->ConfigLists) {
    for (const auto& setting : OrbiskUtility::RemoteFieldsOf(*config)) settings.push_back(setting);
  }
  if (settings.empty()) throw std::logic_error("the packaged settings have no remote ones");
  return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TheRuntime();
  static const std::vector<OrbiskModule::RemoteField> settings = Settings();
  Node fetched;
  try {
    fetched = ParseJson(fuzz::Bytes(data, size));
  } catch (const Error&) {
    return 0;
  }
  if (!fetched.IsMap()) return 0;
  for (const Node::Entry& entry : fetched.entries) {
    const RemoteValue value{entry.value.IsScalar() ? entry.value.text : WriteJson(entry.value)};
    for (const auto& setting : settings) {
      if (setting.attribute->Name != entry.key) continue;
      try {
        const Value answer = OrbiskModule::ReadAs(*setting.field->type, value);
        OrbiskUtility::Assign(setting, OrbiskUtility::ToCacheForm(setting, answer));
        OrbiskUtility::ExtractValue(setting);
      } catch (const Error&) {
      }
    }
  }
  return 0;
}
