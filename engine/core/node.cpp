/*
 * Implements lookup, editing and type checks on document nodes, and their packed byte form.
 * Packing writes the root's file name once, then each node depth first: shape, line, and then text
 * or a count with the children. Decoder takes the same fields in the same order, so PutNode and
 * TakeNode must change together.
 */
#include "engine/core/node.h"

#include <algorithm>

namespace quorbit {
namespace {

constexpr int kMoreBit = 0x80;

// Writes seven bits per byte, lowest first, with the high bit set while more follow: 300 becomes
// 0xAC 0x02.
void PutNumber(std::string& out, std::size_t number) {
  for (; number >= kMoreBit; number >>= 7) out += static_cast<char>(number | kMoreBit);
  out += static_cast<char>(number);
}

void PutText(std::string& out, std::string_view text) {
  PutNumber(out, text.size());
  out += text;
}

void PutNode(std::string& out, const Node& node) {
  PutNumber(out, static_cast<std::size_t>(node.shape));
  PutNumber(out, node.where.line);
  if (node.IsScalar()) PutText(out, node.text);
  if (node.IsList() || node.IsMap()) PutNumber(out, node.items.size() + node.entries.size());
  for (const Node& item : node.items) PutNode(out, item);
  for (const auto& [key, value] : node.entries) {
    PutText(out, key);
    PutNode(out, value);
  }
}

class Decoder {
 public:
  // The file name comes first in the bytes, so it must be taken before any node. All decoded nodes
  // share this one string.
  explicit Decoder(std::string_view bytes) : rest(bytes), file(std::make_shared<const std::string>(TakeText())) {}

  Node TakeNode() {
    Node node{static_cast<Node::Shape>(TakeNumber())};
    node.where = {file, static_cast<int>(TakeNumber())};
    if (node.IsScalar()) node.text = TakeText();
    for (auto count = node.IsList() || node.IsMap() ? TakeNumber() : 0; count > 0; --count) {
      if (node.IsList()) {
        node.items.push_back(TakeNode());
      } else {
        // Braces evaluate from left to right, which is what takes the key before its value.
        node.entries.push_back({TakeText(), TakeNode()});
      }
    }
    return node;
  }

 private:
  std::string_view Take(std::size_t count) {
    if (count > rest.size()) throw Error("a packed document is cut short");
    // Moves `rest` past the bytes and answers a view of them, valid as long as the input is.
    return std::exchange(rest, rest.substr(count)).substr(0, count);
  }

  std::size_t TakeNumber() {
    const auto byte = static_cast<unsigned char>(Take(1).front());
    // Undoes PutNumber: 0xAC gives 44, the next byte gives 2 << 7 = 256, and together they make
    // 300.
    return byte < kMoreBit ? byte : (byte - kMoreBit) | TakeNumber() << 7;
  }

  std::string TakeText() { return std::string(Take(TakeNumber())); }

  // Must stay declared before `file`, whose initializer already reads from it.
  std::string_view rest;
  std::shared_ptr<const std::string> file;
};

}  // namespace

std::string SourceLine::ToText(std::string_view) const { return file ? Format("{0}:{1}", *file, line) : ""; }

const std::string& Node::AsScalar(std::string_view expected) const {
  if (!IsScalar()) Refuse(expected);
  return text;
}

const std::vector<Node::Entry>& Node::AsMap(std::string_view expected) const {
  if (!IsMap()) Refuse(expected);
  return entries;
}

void Node::Refuse(std::string_view expected) const {
  const std::string found = IsScalar() ? '"' + text + '"' : IsList() ? "a list" : IsMap() ? "a map" : "nothing";
  throw ContentError(where, "expected {0}, found {1}", expected, found);
}

std::span<const Node> Node::AsList() const {
  if (IsList()) return items;
  // A lone value is seen as a list of one by pointing at this node itself, so the span must not
  // outlive the node.
  return {this, IsNull() ? 0u : 1u};
}

const Node* Node::Find(std::string_view key) const {
  // A linear search in document order; if a key occurs twice, the first one is found.
  const auto found = std::ranges::find(entries, key, &Entry::key);
  return found == entries.end() ? nullptr : &found->value;
}

Node* Node::Find(std::string_view key) { return const_cast<Node*>(std::as_const(*this).Find(key)); }

Node& Node::Set(std::string_view key, Node value) {
  // An existing key keeps its position. The reference answered here holds only until the entries
  // are next added to or removed.
  if (Node* found = Find(key)) return *found = std::move(value);
  entries.push_back({std::string(key), std::move(value)});
  return entries.back().value;
}

Node Node::Take(std::string_view key) {
  const auto found = std::ranges::find(entries, key, &Entry::key);
  if (found == entries.end()) return {};
  // Moved out before the erase, which destroys the entry.
  Node value = std::move(found->value);
  entries.erase(found);
  return value;
}

std::string EncodeNode(const Node& node) {
  std::string bytes;
  PutText(bytes, node.where.file ? *node.where.file : "");
  PutNode(bytes, node);
  return bytes;
}

Node DecodeNode(std::string_view bytes) { return Decoder(bytes).TakeNode(); }

}  // namespace quorbit
