/*
 * Turns JSON text into Node trees and back. Parsing goes through the JSON library and Convert,
 * which keeps the order of keys; writing walks the tree directly and uses the library only to
 * check plain scalars and to escape strings. ReadJson joins parsing to a lenient NodeReader.
 */
#include "engine/core/json.h"

#include <nlohmann/json.hpp>

namespace quorbit {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepestNesting = 100;

Node Convert(const Json& json) {
  if (json.is_null()) return {};
  if (json.is_string()) return Node::Text(json.get<std::string>());
  // Numbers and truth values keep their JSON spelling as text; strings are handled above, since
  // dump would add quotes.
  if (json.is_primitive()) return Node::Plain(json.dump());
  Node node = json.is_array() ? Node::List() : Node::Map();
  for (const auto& item : json.items()) {
    if (json.is_array()) {
      node.items.push_back(Convert(item.value()));
    } else {
      node.entries.push_back({item.key(), Convert(item.value())});
    }
  }
  return node;
}

void WriteText(std::string& out, const std::string& text) {
  // Adds the quotes and escapes; invalid UTF-8 is replaced, where the library's default is to
  // throw.
  out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Written by hand so that a float keeps its own shortest digits instead of those of a double.
void Write(std::string& out, const Node& node) {
  if (node.IsNull()) {
    out += "null";
  } else if (node.shape == Node::Shape::Plain && Json::accept(node.text)) {
    // A plain 12 or true is valid JSON and goes out bare, while a plain word such as fast falls
    // through and is quoted.
    out += node.text;
  } else if (node.IsScalar()) {
    WriteText(out, node.text);
  } else {
    out += node.IsList() ? '[' : '{';
    const char* separator = "";
    // The exchange yields nothing the first time and a comma from then on.
    for (const Node& item : node.items) Write(out += std::exchange(separator, ","), item);
    for (const auto& [key, value] : node.entries) {
      WriteText(out += std::exchange(separator, ","), key);
      Write(out += ':', value);
    }
    out += node.IsList() ? ']' : '}';
  }
}

}  // namespace

Node ParseJson(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    // Stops deep input before Convert, which recurses once per level, gets to see it.
    if (depth > kDeepestNesting) throw Error("the JSON is nested too deeply");
    return true;
  };
  try {
    return Convert(Json::parse(text, limitDepth));
  } catch (const Json::exception& error) {
    throw Error("not JSON: {0}", error.what());
  }
}

std::string WriteJson(const Node& node) {
  std::string text;
  Write(text, node);
  return text;
}

// Parses the compact text again only to let the library lay it out.
std::string WriteIndentedJson(const Node& node) { return Json::parse(WriteJson(node)).dump(2); }

void ReadJson(std::string_view text, ValueRef target) {
  NodeReader(NodeReader::Manner::Lenient).Read(ParseJson(text), target);
}

}  // namespace quorbit
