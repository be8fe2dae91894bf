#pragma once

#include <string_view>

#include "engine/core/node_reader.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

// Raised for each picture, sound and the like that content names. tools/pack listens, and throws at a wrong name.
struct ContentUses {
  Event<std::string_view, const Node&> noted;
};

// Reads content files. A reference is a configuration asset ("Config/AppConfig") or an object: "Lid", "Chest/Lid",
// "self", "parent" or "root", to which ":Image" or ":Move#2" adds a choice of component. A name means the nearest
// object of that name, looking below the referring object first and then below each of its ancestors in turn.
class ContentReader : public NodeReader {
 public:
  // Gives a dormant object the components and children of a written one. References stay within it.
  void Fill(SceneObject& object, const Node& written);

  // Reads an object's fields, and then lets it check them.
  void ReadObject(const Node& fields, Object& target);

  void NoteUse(std::string_view category, const Node& name) override;

 protected:
  std::vector<Object*> Resolve(std::string_view reference, const SourceLine& where) override;

 private:
  using Unread = std::vector<std::pair<Component*, const Node*>>;

  void AddStructure(SceneObject& object, const Node& plain, Unread& unread);
  SceneObject* FindObjectNamed(std::string_view path, const SourceLine& where) const;

  SceneObject* top = nullptr;
  SceneObject* referrer = nullptr;
};

}  // namespace quorbit
