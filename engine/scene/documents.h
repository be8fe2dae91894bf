#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace quorbit {

// The packed YAML files of content/, by path without the extension: "scenes/Boot". Each is read once.
class Documents {
 public:
  static constexpr std::string_view kExtension = ".node";

  const Node* Find(std::string_view path);

  // A template's address is its path below templates/, levels/ or bonus/: "button", "35", "Basalto/Shop".
  const Node* FindTemplate(std::string_view address);
  static std::optional<std::string> AddressOf(std::string_view path);

  // Puts a document in place of the packed one, or with none hides it.
  void Replace(std::string path, std::optional<Node> document);

  // Fills in `$name` and "a ${name} b" from `parameters`, or else from content/theme.yaml. A key or item that
  // comes out as null is left out.
  Node Substitute(const Node& node, const Node& parameters = Node::Map());

 private:
  const Node& Lookup(std::string_view name, const Node& parameters, const SourceLine& where);

  std::map<std::string, std::optional<Node>, std::less<>> loaded;
};

}  // namespace quorbit
