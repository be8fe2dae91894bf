#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"

namespace quorbit {

// Where in a file something was written.
struct SourceLine {
  std::shared_ptr<const std::string> file;
  int line = 0;

  // "levels/35.yaml:12", or nothing when the place is unknown.
  std::string ToText(std::string_view style = {}) const;
};

// A mistake in a document. Its message begins with the file and line, when they are known.
class ContentError : public Error {
 public:
  template <class... Args>
  ContentError(const SourceLine& where, std::string_view pattern, const Args&... args)
      : Error((where.file ? where.ToText() + ": " : "") + Format(pattern, args...)) {}
};

// A YAML or JSON document, or a part of one. Scalars stay text until the field they are read into gives them a type.
struct Node {
  // A plain scalar was written without quotes: a number, a truth value or a word.
  enum class Shape : char { Null, Plain, Text, List, Map };
  struct Entry;

  static Node Plain(std::string text, SourceLine where = {});
  static Node Text(std::string text, SourceLine where = {});
  static Node List(SourceLine where = {});
  static Node Map(SourceLine where = {});

  bool IsNull() const { return shape == Shape::Null; }
  bool IsScalar() const { return shape == Shape::Plain || shape == Shape::Text; }
  bool IsList() const { return shape == Shape::List; }
  bool IsMap() const { return shape == Shape::Map; }

  // Each throws a ContentError when the node is something else. `expected` completes "expected ...".
  const std::string& AsScalar(std::string_view expected = "a text") const;
  const std::vector<Entry>& AsMap(std::string_view expected = "a map") const;
  [[noreturn]] void Refuse(std::string_view expected) const;

  // The items of a list. Null counts as no item, and anything else as one.
  std::span<const Node> AsList() const;

  const Node* Find(std::string_view key) const;
  Node* Find(std::string_view key);
  // Replaces the key's value, or adds it at the end.
  Node& Set(std::string_view key, Node value);
  // Removes the key and answers its value, which is null if it had none.
  Node Take(std::string_view key);

  Shape shape = Shape::Null;
  std::string text;
  std::vector<Node> items;
  std::vector<Entry> entries;
  SourceLine where;
};

struct Node::Entry {
  std::string key;
  Node value;
};

// Here, once Entry is complete: a Node made in place builds its list of entries.
inline Node Node::Plain(std::string text, SourceLine where) { return {Shape::Plain, std::move(text), {}, {}, where}; }
inline Node Node::Text(std::string text, SourceLine where) { return {Shape::Text, std::move(text), {}, {}, where}; }
inline Node Node::List(SourceLine where) { return {Shape::List, {}, {}, {}, std::move(where)}; }
inline Node Node::Map(SourceLine where) { return {Shape::Map, {}, {}, {}, std::move(where)}; }

// The compact form in which tools/pack stores documents. It keeps their file and lines.
std::string EncodeNode(const Node& node);
Node DecodeNode(std::string_view bytes);

}  // namespace quorbit
