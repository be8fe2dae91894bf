#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace quorbit {

// A configuration asset: one shared, mutable object, filled from a file of content/config. Its class is the one
// the file is named after, unless the file says `asset: OtherClass`.
class Asset : public Object {
 public:
  // The file's name without its extension.
  const std::string& Name() const { return name; }

 private:
  friend class Resources;

  std::string name;
};

struct TemplateCategory {
  static constexpr std::string_view kName = "template";
};

// A template's address, as a field.
using TemplateRef = ContentRef<TemplateCategory>;

// Loads configuration assets and spawns templates, at once and by path.
class Resources {
 public:
  static constexpr std::string_view kConfigFolder = "Config/";

  // "Config/AppConfig" is content/config/AppConfig.yaml. Null when there is no such asset.
  Asset* Load(std::string_view path);

  template <class T>
  T* Load(std::string_view path) {
    return dynamic_cast<T*>(Load(path));
  }

  // The asset that is named after T.
  template <class T>
  T* LoadConfig() {
    return Load<T>(std::string(kConfigFolder).append(kTypeName<T>));
  }

  bool HasTemplate(std::string_view address) const;

  // The new object is named after the template, and created and enabled before this returns if it is active.
  // `arguments` is what a file would write beside `use`. Throws when there is no such template.
  SceneObject& Spawn(std::string_view address, SceneObject* parent = nullptr, Node arguments = Node::Map());
  SceneObject& Spawn(const TemplateRef& reference, SceneObject* parent = nullptr) {
    return Spawn(reference.name, parent);
  }

 private:
  std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
};

}  // namespace quorbit
