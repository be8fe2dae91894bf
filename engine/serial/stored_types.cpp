/*
 * Gives types the names they are stored under and finds types by those names. StoredName builds a
 * name from the inside out, and Add and Find use it as the key, so writer and reader agree as long
 * as both ask here.
 */
#include "engine/serial/stored_types.h"

#include "engine/serial/nrbf_format.h"

namespace quorbit {

std::string StoredName(const ValueType& type) {
  if (const auto primitive = nrbf::PrimitiveOf(type.GetKind())) return ToText(*primitive);
  switch (type.GetKind()) {
    case Kind::Text: return std::string(nrbf::kStringName);
    // An optional may be null, and only a place for any object can hold that.
    case Kind::Optional:
    case Kind::Any: return std::string(nrbf::kObjectName);
    case Kind::List: return StoredName(type.As<ListType>().Element()) + "[]";
    case Kind::Map: {
      const auto& map = type.As<MapType>();
      return Format("{0}{1},{2}>", nrbf::kMapPrefix, StoredName(map.Key()), StoredName(map.Element()));
    }
    default: return std::string(type.Name());
  }
}

StoredTypes::StoredTypes() {
  Add<bool, std::uint8_t, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double>();
  Add<std::string, DateTime, TimeSpan, std::vector<int>, std::vector<std::string>, std::map<std::string, Value>>();
}

const ValueType* StoredTypes::Find(std::string_view name) const {
  if (const auto found = types.find(name); found != types.end()) return found->second;
  // Records are looked up in the registry at each call, so they need no entry here.
  const TypeInfo* record = The<TypeRegistry>().Find(name);
  return record ? record->valueType : nullptr;
}

void StoredTypes::Add(const ValueType& type) {
  // Adding a type twice is harmless. A list of Values and a list of optional ints are both
  // "Object[]", however, so the second of them throws.
  const auto entry = types.try_emplace(StoredName(type), &type).first;
  if (entry->second != &type) throw Error("two types would be stored as {0}", entry->first);
}

}  // namespace quorbit
