#pragma once

#include <string>

#include "engine/core/node_reader.h"

namespace quorbit {

// The name of a picture, a sound or the like, as a field. tools/pack checks that what it names exists, and ships
// only what is named, so code takes such names from fields and never spells them itself. `Category` is a struct
// with a `static constexpr std::string_view kName`.
template <class Category>
struct ContentRef {
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const ContentRef&) const = default;

  std::string name;
};

template <class Category>
struct Codec<ContentRef<Category>> {
  static ContentRef<Category> Read(const Node& node, NodeReader& reader) {
    ContentRef<Category> reference{reader.Read<std::string>(node)};
    if (reference) reader.NoteUse(Category::kName, node);
    return reference;
  }

  static Node Write(const ContentRef<Category>& reference) { return Node::Text(reference.name); }
};

}  // namespace quorbit
