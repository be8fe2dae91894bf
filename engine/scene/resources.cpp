/*
 * Loads configuration assets once and owns them by path, and spawns templates through the World.
 * Load finds the document, picks the class from the registry and has a ContentReader fill the new
 * object; later calls return the same one. Spawn treats its arguments as a written object that
 * uses the template.
 */
#include "engine/scene/resources.h"

#include "engine/scene/content_reader.h"
#include "engine/scene/documents.h"
#include "engine/scene/world.h"

namespace quorbit {

Asset* Resources::Load(std::string_view path) {
  if (const auto found = assets.find(path); found != assets.end()) return found->second.get();
  if (!path.starts_with(kConfigFolder)) return nullptr;
  const std::string name(path.substr(kConfigFolder.size()));
  const Node* document = The<Documents>().Find("config/" + name);
  if (!document) return nullptr;

  Node fields = The<Documents>().Substitute(*document);
  // Taken out of the fields because it chooses the class and is not meant for the object.
  const Node named = fields.Take("asset");
  const std::string typeName = named.IsNull() ? name : named.AsScalar();
  const TypeInfo* type = The<TypeRegistry>().Find(typeName);
  std::unique_ptr<Object> object = type && type->createObject ? type->createObject() : nullptr;
  // Covers an unknown name, a type without a factory and a class that is no Asset, since the cast
  // of null is null. It also makes the static_cast below valid.
  if (!dynamic_cast<Asset*>(object.get())) {
    throw ContentError(document->where, "expected {0} to be a registered kind of asset", typeName);
  }

  // Listed before it is read, so that assets can refer to each other.
  const auto entry = assets.emplace(path, static_cast<Asset*>(object.release())).first;
  entry->second->name = name;
  try {
    ContentReader().ReadObject(fields, *entry->second);
  } catch (...) {
    // Without this, the next Load would return the half-read asset; now it starts over.
    assets.erase(entry);
    throw;
  }
  return entry->second.get();
}

bool Resources::HasTemplate(std::string_view address) const { return The<Documents>().FindTemplate(address); }

// "panels/Shop" names the object "Shop". Without a slash, rfind gives npos, which plus one is 0,
// so the whole address is the name.
SceneObject& Resources::Spawn(std::string_view address, SceneObject* parent, Node arguments) {
  arguments.Set("use", Node::Text(std::string(address)));
  return The<World>().Build(std::string(address.substr(address.rfind('/') + 1)), parent,
                            [&](SceneObject& object) { ContentReader().Fill(object, arguments); });
}

}  // namespace quorbit
