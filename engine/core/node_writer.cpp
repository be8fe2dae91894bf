/*
 * Turns reflected values into document nodes by recursion. WriteNode tries the value as a scalar
 * first and then goes by its kind: containers call it again for each element, and records pass to
 * WriteFields, which calls it for each field it keeps. An empty Any or Optional gives a default
 * Node.
 */
#include "engine/core/node_writer.h"

namespace quorbit {
namespace {

template <class T>
Node WriteScalar(const T& value) {
  // A bool counts as arithmetic too, so its case has to come first.
  if constexpr (std::same_as<T, bool>) {
    return Node::Plain(value ? "true" : "false");
  } else if constexpr (std::is_arithmetic_v<T>) {
    return Node::Plain(ToText(value));
  } else {
    return Node::Text(ToText(value, std::same_as<T, DateTime> ? "o" : ""));
  }
}

}  // namespace

Node WriteNode(ValueRef value) {
  Node node;
  if (VisitScalar(value, [&](const auto& scalar) { node = WriteScalar(scalar); })) return node;

  switch (value.type->GetKind()) {
    case Kind::Enum: return WriteScalar(value.type->As<EnumType>().Get(value.data));
    case Kind::Record: return WriteFields({value.data, &value.type->As<RecordType>().Info()});
    case Kind::Coded: value.type->As<CodedType>().Write(value.data, node); return node;
    // The held value is written alone, without a note of its type.
    case Kind::Any: return value.As<Value>()->IsEmpty() ? node : WriteNode(value.As<Value>()->Ref());
    case Kind::List: {
      const auto& list = value.type->As<ListType>();
      node = Node::List();
      for (std::size_t i = 0; i < list.Size(value.data); ++i) {
        node.items.push_back(WriteNode({list.At(value.data, i), list.Element()}));
      }
      return node;
    }
    case Kind::Map: {
      const auto& map = value.type->As<MapType>();
      node = Node::Map();
      map.ForEach(value.data, [&](const void* key, void* element) {
        // Only the text of the key's node is kept, so an int key 7 is written as "7".
        node.entries.push_back(
            {WriteNode({const_cast<void*>(key), map.Key()}).text, WriteNode({element, map.Element()})});
      });
      return node;
    }
    case Kind::Optional: {
      const auto& optional = value.type->As<OptionalType>();
      void* held = optional.Get(value.data);
      return held ? WriteNode({held, optional.Element()}) : node;
    }
    default: return node;
  }
}

Node WriteFields(RecordRef record) {
  Node node = Node::Map();
  for (const FieldInfo& field : record.type->fields) {
    const Kind kind = field.type->GetKind();
    // Left out rather than written empty, since NodeReader leaves fields that a document omits as
    // they are.
    if (kind == Kind::Handle || kind == Kind::Signal) continue;
    node.entries.push_back({field.name, WriteNode(field.In(record.data))});
  }
  return node;
}

}  // namespace quorbit
