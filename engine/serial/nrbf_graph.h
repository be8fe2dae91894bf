#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/serial/nrbf_format.h"

namespace quorbit::nrbf {

// What a member or an array element holds: a primitive, an object, or with neither a null.
struct Item {
  bool IsNull() const { return !primitive && !objectId; }

  // For a primitive that is a T.
  template <class T>
  T As() const {
    if constexpr (std::same_as<T, bool>) {
      return bytes[0] != 0;
    } else if constexpr (std::same_as<T, DateTime>) {
      // The two bits above the ticks say which zone was meant, which a DateTime does not keep.
      const DateTime date{static_cast<std::int64_t>(As<std::uint64_t>() << 2 >> 2)};
      if (date.ticks > DateTime::kMaxTicks) throw Error("a date is out of range");
      return date;
    } else {
      std::array<char, sizeof(T)> raw{};
      bytes.copy(raw.data(), raw.size());
      return std::bit_cast<T>(raw);
    }
  }

  std::optional<Primitive> primitive;
  std::optional<std::int32_t> objectId;
  std::string_view bytes;
};

// The declared type of a member or of an array's elements.
struct Slot {
  std::optional<Primitive> primitive;  // Set when values are written bare.
  std::string typeName;
};

struct Class {
  std::string_view name;
  std::vector<std::string_view> memberNames;
  std::vector<Slot> members;
};

struct Instance {
  enum class Shape { Text, Record, Array };

  // As StoredName spells it.
  std::string TypeName() const;
  // Null when a record has no such member.
  const Item* FindMember(std::string_view name) const;
  // The primitive that a system class such as "System.Int32" wraps, or null.
  const Item* Unboxed() const;

  Shape shape = Shape::Text;
  std::string_view text;
  const Class* recordClass = nullptr;
  Slot element;
  std::vector<Item> items;
};

// The objects of a stream, parsed but given no C++ types. It points into the stream's bytes.
class Graph {
 public:
  // Throws an Error for a stream that is not well formed.
  explicit Graph(std::string_view bytes);

  Item Root() const { return root; }

  // The object that an item refers to. References let a short stream stand for an endless or enormous tree, so this
  // throws once a walk has gone too deep, or has seen far more than the stream holds.
  const Instance& Visit(const Item& item, int depth);

 private:
  void ReadHeader();
  Record ReadRecordType();
  Item ReadObject(Record record, int depth);
  const Class& ReadClass(Record record);
  Instance ReadArray(Record record, int depth);
  std::size_t ReadArrayLengths();
  Slot ReadSlot(BinaryType type);
  void ReadItems(Instance& instance, std::size_t count, int depth);
  Item ReadPrimitive(Primitive primitive);
  std::size_t ReadCount();
  std::string_view ReadText();
  std::string_view ReadName();
  std::string_view Take(std::size_t size);
  template <class T>
  T Read();

  std::string_view rest;
  Item root;
  std::deque<Class> classes;
  std::unordered_map<std::int32_t, const Class*> classesById;
  std::unordered_map<std::int32_t, Instance> instances;
  std::size_t packedNullsLeft;
  std::size_t itemVisitsLeft = 0;
  std::size_t textVisitsLeft = 0;
};

}  // namespace quorbit::nrbf
