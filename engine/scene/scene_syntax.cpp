/*
 * Expands written objects into placement, components and children. Expand settles `if` and walks
 * the children; Flatten builds a single object by laying its templates down in order, running
 * macros on its own keys and merging those on top. Templates go through Flatten as well, so they
 * may use others. Loose keys are placed last, when the components of the object are known. Macros
 * must be added before the content that uses them is expanded.
 */
#include "engine/scene/scene_syntax.h"

#include <algorithm>

#include "engine/scene/documents.h"
#include "engine/scene/scene_object.h"

namespace quorbit {
namespace {

// Levels of children and uses of templates both add to the depth that is held against this. Depth
// 64 still passes and 65 throws, which ends a template that uses itself.
constexpr int kDeepestNesting = 64;

// `Image: sun` and `Image:` become maps, so that they can be merged with what a template says.
Node AsFields(const TypeInfo& type, const Node& written) {
  if (written.IsMap()) return written;
  Node fields = Node::Map(written.where);
  if (written.IsNull()) return fields;
  // Searched from the back, so the last primary field in the list takes the value.
  const auto primary =
      std::find_if(type.fields.rbegin(), type.fields.rend(), std::mem_fn(&FieldInfo::Attribute<Primary>));
  if (primary == type.fields.rend()) written.Refuse(Format("the fields of {0}", type.name));
  fields.Set(primary->name, written);
  return fields;
}

// The components of an object that have a field. One for which it is a shorthand beats the rest.
std::vector<Node*> HoldersOf(const std::string& key, Node& object) {
  // These point into the object's entries, so they are looked up afresh for each key and not kept
  // while entries are added.
  std::vector<Node*> holders;
  for (auto& [name, fields] : object.entries) {
    const TypeInfo* type = SceneSyntax::ComponentNamed(name);
    const FieldInfo* field = type ? type->FindField(key) : nullptr;
    if (field && field->Attribute<Shorthand>()) return {&fields};
    if (field) holders.push_back(&fields);
  }
  return holders;
}

}  // namespace

// Laying {Image: {tint: null}} on {Image: {art: sun, tint: red}} leaves {Image: {art: sun}}.
void SceneSyntax::Merge(Node& base, const Node& over) {
  if (!base.IsMap() || !over.IsMap()) {
    base = over;
    return;
  }
  base.where = over.where;
  for (const auto& [key, value] : over.entries) {
    Node* existing = base.Find(key);
    // This test comes before the one for null, so a null for a key that `base` lacks is stored. A
    // child written as null is therefore an empty object, unless a template has that child, and
    // then it is removed.
    if (!existing) {
      base.Set(key, value);
    } else if (value.IsNull()) {
      base.Take(key);
    } else {
      Merge(*existing, value);
    }
  }
}

const TypeInfo* SceneSyntax::ComponentNamed(std::string_view key) {
  // "Move#2" is looked up as "Move"; the number just keeps the keys of one object apart.
  const TypeInfo* type = The<TypeRegistry>().Find(key.substr(0, key.find('#')));
  return type && type->createObject && type->IsA(TypeOf<Component>()) ? type : nullptr;
}

// A null result marks an object to leave out, and the loop over the children erases those. An
// empty object comes back as an empty map, so it stays.
Node SceneSyntax::Expand(const Node& written, int depth) {
  const Node* condition = written.Find("if");
  if (condition && (condition->IsNull() || condition->text == "false")) return {};

  Node object = Flatten(written, depth);
  if (Node* children = object.Find("children")) {
    if (!children->IsNull()) children->AsMap("objects by name");
    for (auto& [name, child] : children->entries) child = Expand(child, depth + 1);
    std::erase_if(children->entries, [](const Node::Entry& child) { return child.value.IsNull(); });
  }
  return object;
}

// Leaves the children as they are written, so that whoever uses the template can still give them parameters.
Node SceneSyntax::Flatten(Node written, int depth) {
  if (depth > kDeepestNesting) throw ContentError(written.where, "a template uses itself");
  Node object = Node::Map(written.where);
  if (written.IsNull()) return object;
  written.AsMap("an object, such as {art: sun, at: [0, 100]}");

  // Keys that have done their work: `if`, and the parameters that the templates add. Left in
  // place, parameters would be taken for loose keys and refused.
  std::vector<std::string> consumed{"if"};
  const Node templates = written.Take("use");
  for (const Node& address : templates.AsList()) Merge(object, UseTemplate(address, written, consumed, depth));
  // Removed after the last template is built, so several templates can take the same parameter.
  for (const std::string& key : consumed) written.Take(key);
  // Runs before the keys are sorted, so what a macro adds is sorted like the rest.
  RunMacros(written);

  Node own = Node::Map(written.where);
  std::vector<Node::Entry> loose;
  for (const Node::Entry& entry : written.entries) {
    if (entry.key == "children" || TypeOf<SceneObject>().FindField(entry.key)) {
      own.entries.push_back(entry);
    } else if (const TypeInfo* type = ComponentNamed(entry.key)) {
      // A null removes a component that a template brought. Without one, `Image:` asks for an
      // Image with no fields given.
      const bool removes = entry.value.IsNull() && object.Find(entry.key);
      own.Set(entry.key, removes ? entry.value : AsFields(*type, entry.value));
    } else {
      loose.push_back(entry);
    }
  }
  Merge(object, own);
  // Follows the merge, so a loose key can reach a component that came from a template.
  PlaceLooseKeys(loose, object);
  return object;
}

Node SceneSyntax::UseTemplate(const Node& address, const Node& user, std::vector<std::string>& consumed, int depth) {
  Documents& documents = The<Documents>();
  const Node* document = documents.FindTemplate(address.AsScalar("a template's name"));
  if (!document) address.Refuse("the name of a template");

  // A copy, because the document is shared with later uses and keys are taken out of it below.
  Node body = *document;
  body.Take("labels");
  body.Take("partial");
  Node parameters = body.Take("params");
  for (auto& [name, value] : parameters.entries) {
    const Node* given = user.Find(name);
    // A given value wins, even a null one. A default can draw on the theme but not on other
    // parameters, as none are passed here.
    value = given ? *given : documents.Substitute(value);
    consumed.push_back(name);
  }
  // The whole body, children included, is filled in first, so templates used inside it receive
  // finished values.
  return Flatten(documents.Substitute(body, parameters), depth + 1);
}

void SceneSyntax::RunMacros(Node& object) {
  for (const auto& [key, macro] : macros) {
    // The key is taken out before its macro runs. Macros go in key order, so one may add a key
    // whose macro comes later in that order.
    if (object.Find(key)) macro(object.Take(key), object);
  }
}

void SceneSyntax::PlaceLooseKeys(const std::vector<Node::Entry>& loose, Node& object) {
  for (const auto& [key, value] : loose) {
    // Missing owners of shorthands are added in a pass of their own, so where a key lands does not
    // depend on the order of the loose keys.
    const TypeInfo* owner = ShorthandOwner(key);
    if (owner && HoldersOf(key, object).empty()) object.Set(owner->name, Node::Map(value.where));
  }
  for (const auto& [key, value] : loose) {
    const auto holders = HoldersOf(key, object);
    if (holders.empty()) {
      throw ContentError(value.where, "expected a component, a parameter or a field of this object, found \"{0}\"",
                         key);
    }
    if (holders.size() > 1) throw ContentError(value.where, "several components have \"{0}\": write it under one", key);
    holders.front()->Set(key, value);
  }
}

const TypeInfo* SceneSyntax::ShorthandOwner(const std::string& key) {
  const auto& types = The<TypeRegistry>().Named();
  // The registry is indexed again when its number of types has changed. Entries already present
  // are kept, so going over them twice is harmless.
  if (std::exchange(typesIndexed, types.size()) != types.size()) {
    for (const auto& [name, type] : types) {
      for (const FieldInfo& field : type->fields) {
        // An inherited field belongs to the base class; counting it again would make base and
        // derived class clash.
        if (field.inherited || !field.Attribute<Shorthand>()) continue;
        const TypeInfo* owner = shorthands.try_emplace(field.name, type).first->second;
        if (owner != type) throw Error("\"{0}\" is a shorthand of both {1} and {2}", field.name, owner->name, name);
      }
    }
  }
  const auto found = shorthands.find(key);
  return found == shorthands.end() ? nullptr : found->second;
}

}  // namespace quorbit
