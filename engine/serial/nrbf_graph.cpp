/*
 * Parses a whole stream in the Graph constructor, then lets callers walk the result through Visit.
 * The Read methods consume `rest` through Take, so the order of calls is the order of the bytes.
 * Each object is filed in `instances` under its id and items hold only ids, which lets a reference
 * come before its object. Texts, names and primitives are views into the stream, whose bytes must
 * outlive the Graph. Allowances bound both the parse and the later walk.
 */
#include "engine/serial/nrbf_graph.h"

#include <algorithm>
#include <limits>

namespace quorbit::nrbf {
namespace {

// A run of nulls takes five bytes however long it is.
constexpr std::size_t kMaxPackedNulls = 1 << 16;
// How many times its own length the texts and names of a stream may come to, counted at every use.
constexpr std::size_t kMaxTextGrowth = 64;

// Compares before subtracting, since an unsigned allowance would wrap round to a huge one.
void Spend(std::size_t& allowance, std::size_t amount) {
  if (amount > allowance) throw Error("the stream stands for far more than it holds");
  allowance -= amount;
}

std::size_t FixedSizeOf(Primitive primitive) {
  using enum Primitive;
  switch (primitive) {
    case Boolean:
    case Byte:
    case SByte: return 1;
    case Int16:
    case UInt16: return 2;
    case Int32:
    case UInt32:
    case Single: return 4;
    case Int64:
    case UInt64:
    case Double:
    case Primitive::TimeSpan:
    case Primitive::DateTime: return 8;
    // Char and Decimal end up here too. Their size varies, so ReadPrimitive deals with them before
    // asking.
    default: throw Error("{0} is no primitive type", primitive);
  }
}

}  // namespace

std::string Instance::TypeName() const {
  // A boxed "System.Int32" is thus called "Int32", the same name that a bare Int32 has as an
  // array's element type.
  if (const Item* boxed = Unboxed()) return ToText(*boxed->primitive);
  if (shape == Shape::Array) return element.typeName + "[]";
  return std::string(shape == Shape::Text ? kStringName : recordClass->name);
}

const Item* Instance::FindMember(std::string_view name) const {
  if (!recordClass) return nullptr;
  const auto& names = recordClass->memberNames;
  const auto found = std::ranges::find(names, name);
  // ReadItems stores one item per member in the order of the names, so an index into one list fits
  // the other.
  return found == names.end() ? nullptr : &items[found - names.begin()];
}

const Item* Instance::Unboxed() const {
  if (!recordClass || items.size() != 1 || !items[0].primitive) return nullptr;
  // The name has to match the type of the single item: a "System.Int32" that holds a Double stays
  // an ordinary record.
  return recordClass->name == Format("System.{0}", *items[0].primitive) ? &items[0] : nullptr;
}

template <class T>
T Graph::Read() {
  return Item{.bytes = Take(sizeof(T))}.As<T>();
}

Graph::Graph(std::string_view bytes) : rest(bytes), packedNullsLeft(kMaxPackedNulls) {
  ReadHeader();
  // The returned items can be dropped, because ReadObject has already filed each object under its
  // id.
  for (Record record = ReadRecordType(); record != Record::End; record = ReadRecordType()) ReadObject(record, 0);
  if (root.IsNull() && !instances.empty()) throw Error("the stream has objects but no root");

  // Measured up to the end record, so bytes after it do not raise the allowances. A stream of 100
  // bytes gets 100 + 65536 item visits and 6400 bytes of text.
  const std::size_t length = bytes.size() - rest.size();
  itemVisitsLeft = length + kMaxPackedNulls;
  textVisitsLeft = length * kMaxTextGrowth;
}

const Instance& Graph::Visit(const Item& item, int depth) {
  CheckDepth(depth);
  const auto found = item.objectId ? instances.find(*item.objectId) : instances.end();
  // A reference to an id that no object has comes to light only here, not while parsing. A null
  // item throws as well, so callers test IsNull first.
  if (found == instances.end()) throw Error("an object is missing from the stream");
  const Instance& instance = found->second;
  // Charged at every visit, not once per object: ten references to one list cost ten times its
  // items.
  Spend(itemVisitsLeft, instance.items.size());
  Spend(textVisitsLeft, instance.text.size() + instance.element.typeName.size());
  for (const Item& held : instance.items) Spend(textVisitsLeft, held.bytes.size());
  if (instance.recordClass) {
    Spend(textVisitsLeft, instance.recordClass->name.size());
    for (const std::string_view name : instance.recordClass->memberNames) Spend(textVisitsLeft, name.size());
  }
  return instance;
}

void Graph::ReadHeader() {
  if (Read<Record>() != Record::Header) throw Error("the stream has no header");
  if (const auto id = Read<std::int32_t>(); id != kNoRoot) root.objectId = id;
  Read<std::int32_t>();  // The id of the headers of a remote call.
  if (Read<std::int32_t>() != kMajorVersion || Read<std::int32_t>() != kMinorVersion) {
    throw Error("the stream is of an unknown version");
  }
}

// Libraries may be named before any record. Classes are told apart without them.
Record Graph::ReadRecordType() {
  auto record = Read<Record>();
  for (; record == Record::Library; record = Read<Record>()) {
    Read<std::int32_t>();
    ReadName();
  }
  return record;
}

Item Graph::ReadObject(Record record, int depth) {
  CheckDepth(depth);
  const auto id = Read<std::int32_t>();
  Instance instance;
  switch (record) {
    case Record::String: instance.text = ReadText(); break;
    case Record::ClassWithId:
    case Record::SystemClassWithMembers:
    case Record::ClassWithMembers:
    case Record::SystemClassWithMembersAndTypes:
    case Record::ClassWithMembersAndTypes:
      instance.shape = Instance::Shape::Record;
      // The class is registered before the members are read, so an object nested in them can
      // already name it by this id. The right side runs first, so a ClassWithId that names its own
      // new id finds nothing and throws.
      instance.recordClass = classesById[id] = &ReadClass(record);
      ReadItems(instance, instance.recordClass->members.size(), depth);
      break;
    case Record::BinaryArray:
    case Record::ArraySinglePrimitive:
    case Record::ArraySingleObject:
    case Record::ArraySingleString: instance = ReadArray(record, depth); break;
    default: throw Error("the record {0} is out of place", record);
  }
  // Filed only once its items are read, so nested objects are in the map before the one that holds
  // them.
  if (!instances.emplace(id, std::move(instance)).second) throw Error("two objects have the id {0}", id);
  return {.objectId = id};
}

const Class& Graph::ReadClass(Record record) {
  if (record == Record::ClassWithId) {
    const auto found = classesById.find(Read<std::int32_t>());
    if (found == classesById.end()) throw Error("an object is of a class that was not described");
    return *found->second;
  }
  // A deque keeps its elements in place as it grows; classesById and the instances point at them.
  Class& described = classes.emplace_back();
  described.name = ReadName();
  for (std::size_t left = ReadCount(); left > 0; --left) described.memberNames.push_back(ReadName());

  const std::size_t count = described.memberNames.size();
  if (record == Record::ClassWithMembersAndTypes || record == Record::SystemClassWithMembersAndTypes) {
    // The type bytes of all members come first, then the details of each in turn. An Int32 and a
    // String member are written 0, 1, then 8 for Int32. Take therefore removes the whole row
    // before the first ReadSlot.
    for (const char type : Take(count)) described.members.push_back(ReadSlot(static_cast<BinaryType>(type)));
  } else {
    // Without their types, members can be read only if each is a record.
    described.members.resize(count);
  }
  // The id of the library, which system classes do not have.
  if (record == Record::ClassWithMembersAndTypes || record == Record::ClassWithMembers) Read<std::int32_t>();
  return described;
}

Instance Graph::ReadArray(Record record, int depth) {
  Instance array{.shape = Instance::Shape::Array};
  const std::size_t count = record == Record::BinaryArray ? ReadArrayLengths() : ReadCount();
  switch (record) {
    case Record::ArraySinglePrimitive: array.element = ReadSlot(BinaryType::Primitive); break;
    case Record::ArraySingleObject: array.element = ReadSlot(BinaryType::Object); break;
    case Record::ArraySingleString: array.element = ReadSlot(BinaryType::String); break;
    default: array.element = ReadSlot(Read<BinaryType>());
  }
  ReadItems(array, count, depth);
  return array;
}

// An array of several dimensions is read as one row.
std::size_t Graph::ReadArrayLengths() {
  const auto shape = Read<ArrayShape>();
  const std::size_t rank = ReadCount();
  if (shape > ArrayShape::RectangularOffset || rank == 0) throw Error("an array has no known shape");
  std::uint64_t count = 1;
  for (std::size_t i = 0; i < rank; ++i) {
    // Checked after each factor, so the product of two counts below 2^31 cannot overflow 64 bits.
    // Lengths 3 and 4 give 12 items; 65536 by 65536 throws.
    count *= ReadCount();
    if (!std::in_range<std::int32_t>(count)) throw Error("an array is too long");
  }
  // One lower bound per dimension, passed over.
  if (shape >= ArrayShape::SingleOffset) Take(rank * sizeof(std::int32_t));
  return count;
}

Slot Graph::ReadSlot(BinaryType type) {
  switch (type) {
    case BinaryType::Primitive: {
      const auto primitive = Read<Primitive>();
      return {primitive, ToText(primitive)};
    }
    case BinaryType::String: return {.typeName = std::string(kStringName)};
    case BinaryType::Object: return {.typeName = std::string(kObjectName)};
    case BinaryType::SystemClass: return {.typeName = std::string(ReadName())};
    case BinaryType::Class: {
      const std::string_view name = ReadName();
      Read<std::int32_t>();  // Its library.
      return {.typeName = std::string(name)};
    }
    case BinaryType::ObjectArray: return {.typeName = Format("{0}[]", kObjectName)};
    case BinaryType::StringArray: return {.typeName = Format("{0}[]", kStringName)};
    case BinaryType::PrimitiveArray: return {.typeName = Format("{0}[]", Read<Primitive>())};
  }
  throw Error("{0} is no kind of member", type);
}

// The count is only a claim, so nothing is reserved for it.
void Graph::ReadItems(Instance& instance, std::size_t count, int depth) {
  std::vector<Item>& items = instance.items;
  while (items.size() < count) {
    // The number of items read so far is also the index of the next member.
    const Slot& slot = instance.recordClass ? instance.recordClass->members[items.size()] : instance.element;
    if (slot.primitive) {
      items.push_back(ReadPrimitive(*slot.primitive));
      continue;
    }
    switch (const Record record = ReadRecordType()) {
      case Record::PrimitiveTyped: items.push_back(ReadPrimitive(Read<Primitive>())); break;
      case Record::Reference: items.push_back({.objectId = Read<std::int32_t>()}); break;
      case Record::Null: items.emplace_back(); break;
      case Record::NullMultiple256:
      case Record::NullMultiple: {
        const std::size_t nulls = record == Record::NullMultiple ? ReadCount() : Read<std::uint8_t>();
        // Tested before the list grows: with 4 of 10 items read, a run may cover 6 at most. The
        // allowance spent next is shared by all runs in the stream.
        if (nulls > count - items.size()) throw Error("a run of nulls is longer than its array");
        Spend(packedNullsLeft, nulls);
        items.resize(items.size() + nulls);
        break;
      }
      // An object written in place of a reference. It is filed like any other, and the item keeps
      // its id.
      default: items.push_back(ReadObject(record, depth + 1));
    }
  }
}

Item Graph::ReadPrimitive(Primitive primitive) {
  if (primitive == Primitive::Decimal) return {.primitive = primitive, .bytes = ReadText()};
  if (primitive != Primitive::Char) return {.primitive = primitive, .bytes = Take(FixedSizeOf(primitive))};
  // One character of UTF-8, whose first byte tells its length.
  const int size = rest.empty() ? 1 : std::max(1, std::countl_one(static_cast<std::uint8_t>(rest[0])));
  // A first byte of 0xC3 starts with two one bits, so two bytes are taken; ASCII starts with none
  // and takes one. At the end of the stream the size is 1, so that Take throws.
  return {.primitive = primitive, .bytes = Take(size)};
}

std::size_t Graph::ReadCount() {
  const auto count = Read<std::int32_t>();
  if (count < 0) throw Error("a count is negative");
  return count;
}

std::string_view Graph::ReadText() {
  std::uint64_t length = 0;
  // Seven bits to a byte, lowest first, with the high bit set while more follow: 0xAC 0x02 is 44 +
  // (2 << 7) = 300. The shift stops at 28, so a fifth byte with its high bit set throws.
  for (int shift = 0; shift < std::numeric_limits<std::uint32_t>::digits; shift += 7) {
    const auto byte = Read<std::uint8_t>();
    length |= std::uint64_t{byte & 0x7Fu} << shift;
    if (byte < 0x80) return Take(length);
  }
  throw Error("the length of a text does not end");
}

// A garbled name would otherwise pass for a member of another version, and its data be dropped in silence.
std::string_view Graph::ReadName() {
  const std::string_view name = ReadText();
  if (name.empty() || std::ranges::any_of(name, [](std::uint8_t byte) { return byte < ' '; })) {
    throw Error("a name is garbled");
  }
  return name;
}

std::string_view Graph::Take(std::size_t size) {
  // The one place where `rest` moves forward, so this test guards every read against running past
  // the end.
  if (size > rest.size()) throw Error("the stream ends too soon");
  const std::string_view taken = rest.substr(0, size);
  rest.remove_prefix(size);
  return taken;
}

}  // namespace quorbit::nrbf
