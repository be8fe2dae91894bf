/*
 * Turns NRBF bytes into a tree of Nodes, with no need for the stored types to be known. ViewNrbf
 * starts View at the graph's root; View calls itself for array elements and class members, one
 * level deeper each time, and leaves primitives to ViewPrimitive. A class becomes a map that opens
 * with its name under "$type", unless PairUp can fold it into plain entries.
 */
#include <algorithm>

#include "engine/core/node_writer.h"
#include "engine/serial/nrbf.h"
#include "engine/serial/nrbf_graph.h"

namespace quorbit {
namespace nrbf {
namespace {

Node ViewPrimitive(const Item& item) {
  switch (*item.primitive) {
    case Primitive::Boolean: return ToNode(item.As<bool>());
    case Primitive::Byte: return ToNode(item.As<std::uint8_t>());
    // The narrow integers go through int, which holds all their values.
    case Primitive::SByte: return ToNode<int>(item.As<std::int8_t>());
    case Primitive::Int16: return ToNode<int>(item.As<std::int16_t>());
    case Primitive::UInt16: return ToNode<int>(item.As<std::uint16_t>());
    case Primitive::Int32: return ToNode(item.As<std::int32_t>());
    case Primitive::UInt32: return ToNode(item.As<std::uint32_t>());
    case Primitive::Int64: return ToNode(item.As<std::int64_t>());
    case Primitive::UInt64: return ToNode(item.As<std::uint64_t>());
    case Primitive::Single: return ToNode(item.As<float>());
    case Primitive::Double: return ToNode(item.As<double>());
    case Primitive::TimeSpan: return ToNode(item.As<TimeSpan>());
    case Primitive::DateTime: return ToNode(item.As<DateTime>());
    // Any other primitive is shown by its stored bytes, taken as text.
    default: return Node::Text(std::string(item.bytes));
  }
}

// One of our dictionaries reads better as a map than as two lists, if its keys allow that.
Node PairUp(Node record) {
  const Node* keys = record.Find(kKeysMember);
  Node* values = record.Find(kValuesMember);
  // Without two lists of equal length there is nothing to pair, so the record stays as it was.
  if (!keys || !values || keys->items.size() != values->items.size()) return record;
  if (!std::ranges::all_of(keys->items, &Node::IsScalar)) return record;
  Node map = Node::Map();
  for (std::size_t i = 0; i < keys->items.size(); ++i) {
    // Keys "a", "b" with values 1, 2 become a: 1, b: 2, and "$type" is dropped. Equal keys would
    // stay as separate entries.
    map.entries.push_back({keys->items[i].text, std::move(values->items[i])});
  }
  return map;
}

Node View(Graph& graph, const Item& item, int depth) {
  if (item.IsNull()) return {};
  if (item.primitive) return ViewPrimitive(item);
  const Instance& instance = graph.Visit(item, depth);
  // A boxed number appears as the number itself, not as a class with one member.
  if (const Item* boxed = instance.Unboxed()) return ViewPrimitive(*boxed);
  if (instance.shape == Instance::Shape::Text) return Node::Text(std::string(instance.text));
  if (instance.shape == Instance::Shape::Array) {
    Node list = Node::List();
    for (const Item& element : instance.items) list.items.push_back(View(graph, element, depth + 1));
    return list;
  }
  const Class& recordClass = *instance.recordClass;
  Node record = Node::Map();
  record.Set("$type", Node::Text(std::string(recordClass.name)));
  for (std::size_t i = 0; i < instance.items.size(); ++i) {
    // The class holds the names and the instance the values, matched by position.
    record.entries.push_back({std::string(recordClass.memberNames[i]), View(graph, instance.items[i], depth + 1)});
  }
  if (recordClass.name.starts_with(kMapPrefix)) return PairUp(std::move(record));
  return record;
}

}  // namespace
}  // namespace nrbf

Node ViewNrbf(std::string_view bytes) {
  nrbf::Graph graph(bytes);
  return nrbf::View(graph, graph.Root(), 0);
}

}  // namespace quorbit
