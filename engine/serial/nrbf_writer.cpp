/*
 * Encodes a value as NRBF in one pass over a growing buffer. Write puts the header and the root;
 * WriteMember and WriteObject then descend through the value, while arrays met on the way get an
 * id at once and wait in `arrays` until the loop in Write takes them out. Classes and the library
 * are described on first use and named by id afterwards. The Writer keeps pointers into the
 * caller's value, which must stay unchanged until Write returns, and a Writer serves for one
 * value.
 */
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/core/json.h"
#include "engine/serial/nrbf.h"
#include "engine/serial/nrbf_format.h"
#include "engine/serial/stored_types.h"

namespace quorbit {
namespace nrbf {
namespace {

constexpr std::size_t kFirstBufferSize = 256;
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kNoHeaders = -1;
constexpr std::string_view kLibraryName = "Quorbit";

// What is inside any optionals and Values, if anything is.
std::optional<ValueRef> Unwrap(ValueRef value, bool mustBeKnown = false) {
  if (value.type->GetKind() == Kind::Any) {
    const Value& held = *value.As<Value>();
    return held.IsEmpty() ? std::nullopt : Unwrap(held.Ref(), true);
  }
  if (value.type->GetKind() == Kind::Optional) {
    const auto& optional = value.type->As<OptionalType>();
    void* held = optional.Get(value.data);
    return held ? Unwrap({held, optional.Element()}, mustBeKnown) : std::nullopt;
  }
  if (mustBeKnown && The<StoredTypes>().Find(StoredName(*value.type)) != value.type) {
    throw Error("{0} has not been added to the StoredTypes", value.type->Name());
  }
  return value;
}

class Writer {
 public:
  NrbfBuffer Write(ValueRef value) {
    const auto root = Unwrap(value);
    // The header names the root before it is written, so whatever WriteRoot writes must take its
    // own id first: nextId starts at kRootId.
    Put(Record::Header, root ? kRootId : kNoRoot, kNoHeaders, kMajorVersion, kMinorVersion);
    if (root) WriteRoot(*root);
    // Latest first, so that a cycle meets the depth limit before it has fanned out.
    while (!arrays.empty()) {
      // Taken off the stack before it is written, since WriteArray may push further arrays and
      // move the stack's storage.
      const Array array = std::move(arrays.back());
      arrays.pop_back();
      WriteArray(array);
    }
    Put(Record::End);
    // The buffer's bytes may run on past its length, so the length says where the data ends.
    return std::move(buffer);
  }

 private:
  // The format lets no array stand inside another record: it is referred to there, and written afterwards.
  struct Array {
    std::int32_t id;
    const ValueType* element;
    std::vector<void*> items;
    int depth;
  };

  struct Member {
    std::string_view name;
    const ValueType* type;
    // Set when `type` is the element of an array, as for a map's keys and values, which have no
    // ListType of their own to describe them.
    bool isArrayOfType = false;
  };

  void WriteRoot(ValueRef root) {
    const Kind kind = root.type->GetKind();
    if (const auto primitive = PrimitiveOf(kind)) {
      // A root needs an id, so a primitive is boxed.
      Put(Record::SystemClassWithMembersAndTypes, NewId(), Format("System.{0}", *primitive), std::int32_t{1},
          std::string_view("m_value"), BinaryType::Primitive, *primitive);
      WriteMember(root, 0);
    } else if (kind == Kind::List) {
      // WriteObject would put a reference here, but the root has to be the array itself, under the
      // first id.
      DeferList(root, 0);
    } else {
      WriteObject(root, 0);
    }
  }

  // In a place that was declared with the value's type, where a primitive goes bare.
  void WriteMember(ValueRef value, int depth) {
    if (PrimitiveOf(value.type->GetKind())) {
      // The declaration has already told the type, so an int goes as its four bytes. An optional
      // int holding the same number passes through WriteObject, which puts the primitive's type in
      // front.
      VisitScalar(value, [&](const auto& scalar) { Put(scalar); });
    } else if (const auto held = Unwrap(value)) {
      WriteObject(*held, depth);
    } else {
      Put(Record::Null);
    }
  }

  void WriteObject(ValueRef value, int depth) {
    CheckDepth(depth);
    const ValueType& type = *value.type;
    if (const auto primitive = PrimitiveOf(type.GetKind())) {
      Put(Record::PrimitiveTyped, *primitive);
      return WriteMember(value, depth);
    }
    switch (type.GetKind()) {
      case Kind::Text: return Put(Record::String, NewId(), *value.As<std::string>());
      // The id is fixed now, and the array with that id follows once the records in progress are
      // complete.
      case Kind::List: return Put(Record::Reference, DeferList(value, depth));
      case Kind::Map: return WriteMap(value, depth);
      case Kind::Record: return WriteRecord(value, depth);
      case Kind::Enum: {
        if (!BeginKnownClass(type)) BeginNewClass(type, {{kEnumMember, &ValueTypeOf<std::int64_t>()}});
        return Put(type.As<EnumType>().Get(value.data));
      }
      case Kind::Coded: {
        // The text inside counts as one level deeper, as it does when read, but it does not pass
        // through WriteObject, which would have checked that.
        CheckDepth(depth + 1);
        if (!BeginKnownClass(type)) BeginNewClass(type, {{kCodedMember, &ValueTypeOf<std::string>()}});
        return Put(Record::String, NewId(), WriteJson(WriteNode(value)));
      }
      default: throw Error("a {0} cannot be stored", type.Name());
    }
  }

  void WriteRecord(ValueRef value, int depth) {
    const auto& fields = value.type->As<RecordType>().Info().fields;
    if (!BeginKnownClass(*value.type)) {
      std::vector<Member> members;
      for (const FieldInfo& field : fields) members.push_back({field.name, field.type});
      BeginNewClass(*value.type, members);
    }
    // The values carry no names, so they must follow the order in which the fields were described.
    for (const FieldInfo& field : fields) WriteMember(field.In(value.data), depth + 1);
  }

  void WriteMap(ValueRef value, int depth) {
    const auto& map = value.type->As<MapType>();
    if (!BeginKnownClass(map))
      BeginNewClass(map, {{kKeysMember, &map.Key(), true}, {kValuesMember, &map.Element(), true}});
    std::vector<void*> keys;
    std::vector<void*> elements;
    // One pass fills both lists, so a key and its element share an index, which is all that pairs
    // them when read.
    map.ForEach(value.data, [&](const void* key, void* element) {
      keys.push_back(const_cast<void*>(key));
      elements.push_back(element);
    });
    // The arrays lie one level below the map, and their elements one below that.
    Put(Record::Reference, Defer(map.Key(), std::move(keys), depth + 1));
    Put(Record::Reference, Defer(map.Element(), std::move(elements), depth + 1));
  }

  std::int32_t DeferList(ValueRef value, int depth) {
    const auto& list = value.type->As<ListType>();
    std::vector<void*> items(list.Size(value.data));
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = list.At(value.data, i);
    return Defer(list.Element(), std::move(items), depth);
  }

  std::int32_t Defer(const ValueType& element, std::vector<void*> items, int depth) {
    CheckDepth(depth);
    return arrays.emplace_back(Array{NewId(), &element, std::move(items), depth}).id;
  }

  void WriteArray(const Array& array) {
    const auto length = static_cast<std::int32_t>(array.items.size());
    // Posing as a nameless member, the element can share BinaryTypeOf and WriteTypeDetail with the
    // members of classes.
    const Member element{{}, array.element};
    switch (const BinaryType binaryType = BinaryTypeOf(element)) {
      case BinaryType::Primitive:
        Put(Record::ArraySinglePrimitive, array.id, length, *PrimitiveOf(array.element->GetKind()));
        break;
      case BinaryType::String: Put(Record::ArraySingleString, array.id, length); break;
      case BinaryType::Object: Put(Record::ArraySingleObject, array.id, length); break;
      default:
        // WriteTypeDetail may put the library's id, and the library's own record cannot stand
        // inside the array's, so it comes first.
        NameLibrary();
        const ArrayShape shape = array.element->GetKind() == Kind::List ? ArrayShape::Jagged : ArrayShape::Single;
        // A list of lists of int gets here as PrimitiveArray: jagged, one dimension, its length,
        // then Int32 as the detail. Its items are then references to further arrays.
        Put(Record::BinaryArray, array.id, shape, std::int32_t{1}, length, binaryType);
        WriteTypeDetail(element);
    }
    for (void* item : array.items) WriteMember({item, *array.element}, array.depth + 1);
  }

  // A class is described with its first instance, and later ones name that.
  bool BeginKnownClass(const ValueType& type) {
    const auto found = firstInstances.find(&type);
    if (found != firstInstances.end()) Put(Record::ClassWithId, NewId(), found->second);
    return found != firstInstances.end();
  }

  void BeginNewClass(const ValueType& type, const std::vector<Member>& members) {
    // The id is taken before NameLibrary takes one, so a class at the root gets 1 and the library
    // 2. It is also noted before the members are written, so that a nested value of the same type
    // finds it.
    const std::int32_t id = firstInstances[&type] = NewId();
    NameLibrary();
    Put(Record::ClassWithMembersAndTypes, id, StoredName(type), static_cast<std::int32_t>(members.size()));
    // The format wants all names, then all kinds, then all details, so these loops cannot be
    // merged.
    for (const Member& member : members) Put(member.name);
    for (const Member& member : members) Put(BinaryTypeOf(member));
    for (const Member& member : members) WriteTypeDetail(member);
    Put(libraryId);
  }

  // Null unless the member is an array.
  static const ValueType* ElementOf(const Member& member) {
    if (member.isArrayOfType) return member.type;
    return member.type->GetKind() == Kind::List ? &member.type->As<ListType>().Element() : nullptr;
  }

  // Int gives Primitive and a list of int PrimitiveArray. Optionals and Values count as Object,
  // since they may be null or vary in type. A list of lists falls through to Class and is
  // described by a name such as "Int32[][]".
  static BinaryType BinaryTypeOf(const Member& member) {
    const ValueType* element = ElementOf(member);
    const Kind kind = (element ? element : member.type)->GetKind();
    if (PrimitiveOf(kind)) return element ? BinaryType::PrimitiveArray : BinaryType::Primitive;
    if (kind == Kind::Text) return element ? BinaryType::StringArray : BinaryType::String;
    if (kind == Kind::Any || kind == Kind::Optional) return element ? BinaryType::ObjectArray : BinaryType::Object;
    return BinaryType::Class;
  }

  void WriteTypeDetail(const Member& member) {
    switch (BinaryTypeOf(member)) {
      case BinaryType::Primitive: return Put(*PrimitiveOf(member.type->GetKind()));
      case BinaryType::PrimitiveArray: return Put(*PrimitiveOf(ElementOf(member)->GetKind()));
      // A list's stored name already ends in brackets; they are added just where `type` is the
      // bare element.
      case BinaryType::Class: return Put(StoredName(*member.type) + (member.isArrayOfType ? "[]" : ""), libraryId);
      default: return;
    }
  }

  void NameLibrary() {
    // Ids start at 1, so 0 can mean that the library has not been named yet.
    if (libraryId != 0) return;
    libraryId = NewId();
    Put(Record::Library, libraryId, kLibraryName);
  }

  std::int32_t NewId() { return nextId++; }

  void Put(const auto&... values) { (PutOne(values), ...); }

  template <class T>
  void PutOne(const T& value) {
    if constexpr (std::convertible_to<T, std::string_view>) {
      // The length goes seven bits to a byte, the lowest first.
      std::size_t length = value.size();
      // A length of 300 becomes AC 02: the low seven bits, 44, with the top bit set to say that
      // more follows, then 300 >> 7 = 2. Up to 127, one byte is enough.
      for (; length >= 0x80; length >>= 7) PutOne(static_cast<std::uint8_t>(length | 0x80));
      PutOne(static_cast<std::uint8_t>(length));
      Append(value.data(), value.size());
    } else {
      if constexpr (std::same_as<T, DateTime>) {
        if (value.ticks < 0 || value.ticks > DateTime::kMaxTicks) throw Error("a date is out of range");
      }
      // The value goes as it lies in memory, so its C++ type decides how many bytes are stored.
      // Counts are therefore cast to std::int32_t before they get here.
      Append(&value, sizeof value);
    }
  }

  void Append(const void* data, std::size_t size) {
    const std::size_t needed = buffer.length + size;
    // Doubling keeps copies rare, and `needed` wins when one piece is larger than that: 1000 bytes
    // put into the empty first buffer make it 1000 long, not 512.
    if (needed > buffer.bytes.size()) buffer.bytes.resize(std::max(needed, 2 * buffer.bytes.size()));
    std::memcpy(buffer.bytes.data() + buffer.length, data, size);
    buffer.length = needed;
  }

  NrbfBuffer buffer{std::string(kFirstBufferSize, '\0')};
  std::vector<Array> arrays;
  std::unordered_map<const ValueType*, std::int32_t> firstInstances;
  std::int32_t nextId = kRootId;
  std::int32_t libraryId = 0;
};

}  // namespace
}  // namespace nrbf

NrbfBuffer WriteNrbf(ValueRef root) { return nrbf::Writer().Write(root); }

}  // namespace quorbit
