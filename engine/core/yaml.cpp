/*
 * Parses text with yaml-cpp and copies the tree into the engine's own Node, giving each node the
 * file and line it came from. Errors from the library leave as ContentError, like those found
 * during the copy.
 */
#include "engine/core/yaml.h"

#include <yaml-cpp/yaml.h>

namespace quorbit {
namespace {

// An alias can make a document contain itself.
constexpr int kDeepestNesting = 100;

Node Convert(const YAML::Node& source, const SourceLine& where, int depth) {
  if (depth > kDeepestNesting) throw ContentError(where, "the document is nested too deeply");
  const auto lineOf = [&](const YAML::Node& node) { return SourceLine{where.file, node.Mark().line + 1}; };

  if (source.IsScalar()) {
    // yaml-cpp tags a quoted scalar with "!", so "12" in quotes stays text while a bare 12 remains
    // open to interpretation.
    const bool quoted = source.Tag() == "!";
    return quoted ? Node::Text(source.Scalar(), where) : Node::Plain(source.Scalar(), where);
  }
  if (source.IsSequence()) {
    Node list = Node::List(where);
    for (const YAML::Node& item : source) list.items.push_back(Convert(item, lineOf(item), depth + 1));
    return list;
  }
  // Null or absent content gives a node that carries nothing but its place.
  if (!source.IsMap()) return {.where = where};

  Node map = Node::Map(where);
  for (const auto& entry : source) {
    // A value counts as standing on its key's line, which is where a reader looks for it.
    const SourceLine line = lineOf(entry.first);
    if (!entry.first.IsScalar()) throw ContentError(line, "expected a plain key");
    const std::string& key = entry.first.Scalar();
    if (map.Find(key)) throw ContentError(line, "\"{0}\" is given twice", key);
    map.entries.push_back({key, Convert(entry.second, line, depth + 1)});
  }
  return map;
}

}  // namespace

Node ParseYaml(std::string_view text, std::string file) {
  const auto name = std::make_shared<const std::string>(std::move(file));
  try {
    return Convert(YAML::Load(std::string(text)), {name, 1}, 0);
  } catch (const YAML::Exception& error) {
    // The library counts lines from 0, people from 1.
    throw ContentError({name, error.mark.line + 1}, "{0}", error.msg);
  }
}

}  // namespace quorbit
