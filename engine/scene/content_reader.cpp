/*
 * Builds live objects and components from a written object and turns the references inside it into
 * pointers. A fill runs in three passes: AddStructure makes the tree and sets the component fields
 * aside, then those fields are read, then the components are checked. While fields are read,
 * `referrer` is the owner of the component at hand and `top` is the object being filled; name
 * lookups start at the first and climb no higher than the second. ReadObject sets neither, so with
 * a fresh reader a reference by object name is refused.
 */
#include "engine/scene/content_reader.h"

#include "engine/scene/resources.h"
#include "engine/scene/scene_syntax.h"
#include "engine/scene/world.h"

namespace quorbit {
namespace {

// Puts a source line on whatever CheckContent throws. A ContentError passes through unchanged, so
// the place it names is not replaced by this wider one.
void Check(const Object& object, const SourceLine& where) {
  try {
    object.CheckContent();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    throw ContentError(where, "{0}", error.what());
  }
}

// Searches one level at a time, so a shallower match wins and only matches on the same level can
// clash. If A and B below `scope` both hold a Lid, "Lid" throws while "A/Lid" is found from
// `scope` itself. The scope's own name is not tried here.
SceneObject* NearestBelow(SceneObject& scope, std::string_view path, const SourceLine& where) {
  for (std::vector<SceneObject*> level{&scope}; !level.empty();) {
    std::vector<SceneObject*> below;
    SceneObject* match = nullptr;
    for (const SceneObject* object : level) {
      SceneObject* found = object->FindChild(path);
      // The exchange stores the new match and gives back the previous one, so the second hit on a
      // level throws.
      if (found && std::exchange(match, found)) {
        throw ContentError(where, "several objects are named \"{0}\": put its parent's name before it", path);
      }
      below.insert(below.end(), object->Children().begin(), object->Children().end());
    }
    if (match) return match;
    level = std::move(below);
  }
  return nullptr;
}

}  // namespace

void ContentReader::Fill(SceneObject& object, const Node& written) {
  // `unread` keeps pointers into this node, so it has to live, unchanged, until the last loop is
  // done.
  const Node plain = The<SceneSyntax>().Expand(written);
  top = &object;
  // Everything exists before any field is read, so a reference may point forwards.
  Unread unread;
  AddStructure(object, plain, unread);
  for (const auto& [component, fields] : unread) {
    referrer = &component->Owner();
    ReadFields(*fields, Reflect(*component));
  }
  // Checked in a pass of its own, so a check may look at other components of the tree and find
  // their fields already read.
  for (const auto& [component, fields] : unread) Check(*component, fields->where);
}

void ContentReader::ReadObject(const Node& fields, Object& target) {
  ReadFields(fields, Reflect(target));
  Check(target, fields.where);
}

void ContentReader::NoteUse(std::string_view category, const Node& name) {
  The<ContentUses>().noted.RaiseUnguarded(category, name);
}

void ContentReader::AddStructure(SceneObject& object, const Node& plain, Unread& unread) {
  const TypeInfo& placement = TypeOf<SceneObject>();
  for (const auto& [key, value] : plain.entries) {
    if (const FieldInfo* field = placement.FindField(key)) {
      Read(value, field->In(&object));
    } else if (key != "children") {
      // The type cannot be null here: Expand has already refused keys that are neither placement,
      // `children` nor a component.
      unread.emplace_back(&object.Add(*SceneSyntax::ComponentNamed(key)), &value);
    }
  }
  // Children come last, whatever their place in the file, so a parent's components are read and
  // checked before those of its children.
  if (const Node* children = plain.Find("children")) {
    for (const auto& [name, child] : children->entries) AddStructure(The<World>().Create(name, &object), child, unread);
  }
}

// Without a colon the result is the object followed by its components, in the order they were
// added. "Chest:Move#2" is cut into the path "Chest" and the choice "Move", 2, and gives the
// second component of Chest that is a Move.
std::vector<Object*> ContentReader::Resolve(std::string_view reference, const SourceLine& where) {
  if (reference.starts_with(Resources::kConfigFolder)) {
    if (Asset* asset = The<Resources>().Load(reference)) return {asset};
    throw ContentError(where, "expected a configuration asset named \"{0}\"", reference);
  }

  const auto path = reference.substr(0, reference.find(':'));
  SceneObject* object = FindObjectNamed(path, where);
  if (!object) throw ContentError(where, "expected an object named \"{0}\"", path);
  std::vector<Object*> candidates{object};
  for (const auto& component : object->Components()) candidates.push_back(component.get());
  if (path.size() == reference.size()) return candidates;

  const auto choice = Split(reference.substr(path.size() + 1), '#');
  const TypeInfo* type = The<TypeRegistry>().Find(choice.front());
  // An unknown type empties the list, so the range check below reports it too.
  std::erase_if(candidates, [&](Object* candidate) { return !type || !Reflect(*candidate).type->IsA(*type); });
  // No number means the first. Text that is not a number becomes 0, which the range check refuses.
  const auto number = choice.size() == 1 ? 1 : Parse<std::size_t>(choice.back()).value_or(0);
  if (number < 1 || number > candidates.size()) {
    throw ContentError(where, "expected \"{0}\" to have a {1}", path, reference.substr(path.size() + 1));
  }
  return {candidates[number - 1]};
}

// From Button in Panel in `top`, a name is sought below Button, as Button, below Panel, as Panel,
// then below `top`. The name of `top` itself is not tried; "root" stands for it. Null makes
// Resolve throw.
SceneObject* ContentReader::FindObjectNamed(std::string_view path, const SourceLine& where) const {
  if (!referrer || path == "self") return referrer;
  if (path == "root") return top;
  // The parent of `top` lies outside the written object, so it is not handed out.
  if (path == "parent") return referrer == top ? nullptr : referrer->Parent();
  for (SceneObject* scope = referrer;; scope = scope->Parent()) {
    if (SceneObject* found = NearestBelow(*scope, path, where)) return found;
    if (scope == top) return nullptr;
    // Its own name, before any namesake further away.
    if (scope->name == path) return scope;
  }
}

}  // namespace quorbit
