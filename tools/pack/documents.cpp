/*
 * Encodes the YAML sources of the content, writes the catalogue of the templates among them, and
 * tries the documents out. CompileDocuments has to run before CheckDocuments, which looks up
 * documents and templates by name. Each document is handled in an Attempt of its own. Checking
 * means really loading a config or building an object, so that the errors are those the engine's
 * own readers raise.
 */
#include "engine/scene/documents.h"

#include "engine/core/files.h"
#include "engine/core/node_writer.h"
#include "engine/core/random.h"
#include "engine/core/yaml.h"
#include "engine/scene/asset_catalog.h"
#include "engine/scene/content_reader.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "tools/pack/steps.h"

namespace quorbit {
namespace {

// The same for an address in every build.
std::string GuidOf(std::string_view address) {
  std::uint64_t seed = 0;
  // Each byte is mixed with the result of those before it, so their order matters. As unsigned
  // char, a byte above 127 gives the same number whether or not char is signed.
  for (const unsigned char c : address) seed = Random(seed ^ c).Bits();
  Random random(seed);
  // Drawn in a statement of its own, since the order in which arguments are evaluated is not fixed
  // and the halves could trade places.
  const auto high = random.Bits();
  return Format("{0:x16}{1:x16}", high, random.Bits());
}

void WriteCatalog(Packer& packer) {
  // Sorted by address, so the catalogue does not depend on the order of the sources. It also
  // reveals a second template with the same address, which is reported and not listed.
  std::map<std::string, AssetLocation> byAddress;
  for (const auto& [path, source] : packer.Sources("", ".yaml")) {
    const auto address = Documents::AddressOf(path);
    const Node* document = address ? The<Documents>().Find(path) : nullptr;
    if (!document) continue;
    packer.Attempt([&] {
      if (byAddress.contains(*address))
        throw ContentError(document->where, "another template is named \"{0}\"", *address);
      AssetLocation& location = byAddress[*address] = {*address, GuidOf(*address)};
      if (const Node* labels = document->Find("labels")) NodeReader().Read(*labels, location.labels);
    });
  }
  std::vector<AssetLocation> locations;
  for (const auto& [address, location] : byAddress) locations.push_back(location);
  packer.Write(Format("{0}{1}", AssetCatalog::kIndex, Documents::kExtension), EncodeNode(ToNode(locations)));
}

void CheckObject(const Node& written) {
  World& world = The<World>();
  SceneObject& bench = world.Create("");
  // Switched off before anything is built below it: the object is wanted only for the errors that
  // filling it raises, and is discarded afterwards.
  bench.SetActive(false);
  world.Build("", &bench, [&](SceneObject& object) { ContentReader().Fill(object, written); });
  world.Discard(bench);
}

void CheckDocument(const std::string& path, const Node& document) {
  if (path.starts_with("config/")) {
    // The path after its first slash is the name: `config/AppConfig` loads `AppConfig` from the
    // config folder.
    The<Resources>().Load(std::string(Resources::kConfigFolder) + path.substr(path.find('/') + 1));
  } else if (path.starts_with("scenes/")) {
    CheckObject(The<Documents>().Substitute(document));
  } else if (const auto address = Documents::AddressOf(path); address && !document.Find("partial")) {
    // A template is tried as a document that uses it would be, with the template's own place for
    // errors to point to.
    Node user = Node::Map(document.where);
    user.Set("use", Node::Text(*address));
    CheckObject(user);
  }
}

}  // namespace

void CompileDocuments(Packer& packer) {
  for (const auto& [path, source] : packer.Sources("", ".yaml")) {
    packer.Attempt([&] {
      packer.Produce(path + std::string(Documents::kExtension), {source},
                     [&] { return EncodeNode(ParseYaml(ReadFile(source), source.string())); });
    });
  }
  // Before anything is checked: a template that has been deleted must not be found.
  packer.RemoveLeftovers([](const std::filesystem::path& file) { return file.extension() == Documents::kExtension; });
  WriteCatalog(packer);
}

void CheckDocuments(Packer& packer) {
  // Subscribed before the first document is checked, since the checks are what makes the uses
  // known that the second loop goes through.
  The<ContentUses>().noted.Subscribe(&packer, &Packer::NoteUse);
  for (const auto& [path, source] : packer.Sources("", ".yaml")) {
    if (const Node* document = The<Documents>().Find(path)) packer.Attempt([&] { CheckDocument(path, *document); });
  }
  for (const auto& [address, where] : packer.Uses(TemplateCategory::kName)) {
    packer.Attempt([&] {
      if (!The<Resources>().HasTemplate(address))
        throw ContentError(where, "expected a template named \"{0}\"", address);
    });
  }
}

}  // namespace quorbit
