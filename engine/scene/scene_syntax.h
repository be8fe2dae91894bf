#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/reflection.h"

namespace quorbit {

// Turns an object as it is written (see docs/content.md) into its plain form: templates merged in, macros run, and
// loose keys moved into their components. What is left is placement, components by type, and `children`.
class SceneSyntax {
 public:
  // Given what was written under its key, a macro adds plainer keys to the same object.
  using Macro = std::function<void(const Node& written, Node& object)>;

  // Lets a later layer give objects a key of its own, such as `transitions`.
  void AddMacro(std::string key, Macro macro) { macros[std::move(key)] = std::move(macro); }

  // Null for an object that an `if` leaves out.
  Node Expand(const Node& object) { return Expand(object, 0); }

  // Lays `over` on `base`: maps merge key by key, a null removes its key, and anything else replaces.
  static void Merge(Node& base, const Node& over);

  // The component type that a key such as "Image" or "Move#2" names, or null.
  static const TypeInfo* ComponentNamed(std::string_view key);

 private:
  Node Expand(const Node& object, int depth);
  Node Flatten(Node object, int depth);
  Node UseTemplate(const Node& address, const Node& user, std::vector<std::string>& consumed, int depth);
  void RunMacros(Node& object);
  void PlaceLooseKeys(const std::vector<Node::Entry>& loose, Node& object);
  const TypeInfo* ShorthandOwner(const std::string& key);

  std::map<std::string, Macro> macros;
  std::map<std::string, const TypeInfo*> shorthands;
  std::size_t typesIndexed = 0;
};

}  // namespace quorbit
