/*
 * Describes C++ types at run time, so that code holding only a void pointer can create, copy,
 * inspect and fill a value. A caller gets a description from ValueTypeOf, asks its kind, and casts
 * with As to the interface for that kind, which leads on to the descriptions of elements, keys or
 * fields. The templates in detail implement these interfaces by casting the pointer back to the
 * real type. Nothing checks that cast, so a pointer must only ever be given to the description of
 * the type it points to.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/error.h"
#include "engine/core/handle.h"

// What reflection knows about the type of a field. Readers and writers of every format walk these descriptions,
// so none of them is a template, and a new format costs no compile time elsewhere.
namespace quorbit {

struct BoundCall;
struct Node;
struct TypeInfo;
class NodeReader;
class Value;

enum class Kind {
  Bool,
  Byte,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  Text,
  Date,
  Span,
  Any,       // A Value.
  Enum,      // EnumType, and so on below.
  List,      // std::vector
  Map,       // std::map, OrderedMap
  Optional,  // std::optional, std::shared_ptr
  Record,    // A class with Describe.
  Handle,
  Signal,
  Coded,  // A type with a Codec.
};

// There is one for each C++ type, so they compare by address.
class ValueType {
 public:
  virtual Kind GetKind() const = 0;
  virtual std::string_view Name() const = 0;
  virtual void* Create() const = 0;
  // For pointers that came from Create on the same description, since it deletes the value as that
  // exact type. An element inside a list, map or optional belongs to its container and must not be
  // passed here.
  virtual void Destroy(void* value) const = 0;
  // Assigns rather than constructs, so `to` must already hold a live value of the type. What is
  // copied follows the type's own assignment: two std::shared_ptr share one object afterwards.
  virtual void Copy(void* to, const void* from) const = 0;

  // The fuller description that goes with the kind.
  template <class Description>
  const Description& As() const {
    // A cast to a reference cannot give null, so asking for a description that does not fit the
    // kind throws std::bad_cast. Test GetKind first.
    return dynamic_cast<const Description&>(*this);
  }

 protected:
  // Protected and not virtual: nobody can delete a description through this base, and descriptions
  // stay simple enough to be constexpr constants.
  ~ValueType() = default;
};

class EnumType : public ValueType {
 public:
  // Some entries have no name.
  virtual std::span<const EnumEntry> Entries() const = 0;
  // Enumerators of every underlying type travel as 64-bit signed numbers, so readers and writers
  // need just one integer type.
  virtual std::int64_t Get(const void* value) const = 0;
  virtual void Set(void* value, std::int64_t number) const = 0;
};

class ListType : public ValueType {
 public:
  virtual const ValueType& Element() const = 0;
  virtual std::size_t Size(const void* list) const = 0;
  // Growing appends value-initialised elements, shrinking destroys those at the end. Either may
  // invalidate pointers from At, so resize first and fetch the addresses afterwards.
  virtual void Resize(void* list, std::size_t size) const = 0;
  virtual void* At(void* list, std::size_t index) const = 0;
};

class MapType : public ValueType {
 public:
  virtual const ValueType& Key() const = 0;
  virtual const ValueType& Element() const = 0;
  virtual void Clear(void* map) const = 0;
  // Returns the address of the element under the key, to be filled in by the caller. The key must
  // be of the type that Key describes.
  virtual void* Insert(void* map, const void* key) const = 0;
  virtual void ForEach(void* map, const std::function<void(const void* key, void* element)>& visit) const = 0;
};

class OptionalType : public ValueType {
 public:
  virtual const ValueType& Element() const = 0;
  virtual void* Get(void* optional) const = 0;  // Null when it is empty.
  // Makes the optional hold a fresh default value and returns its address. Whatever it held before
  // is replaced, so use Get to change an existing value in place.
  virtual void* Emplace(void* optional) const = 0;
  virtual void Reset(void* optional) const = 0;
};

class RecordType : public ValueType {
 public:
  virtual const TypeInfo& Info() const = 0;
};

class HandleType : public ValueType {
 public:
  virtual std::string_view TargetName() const = 0;
  virtual Object* Get(const void* handle) const = 0;
  // False, leaving the handle empty, when the object is not of its type.
  virtual bool Set(void* handle, Object* object) const = 0;
};

class SignalType : public ValueType {
 public:
  virtual std::vector<const ValueType*> Parameters() const = 0;
  // A mutable reference to the signal's own list, so a reader can fill it and a writer can walk it
  // through the same method.
  virtual std::vector<BoundCall>& Calls(void* signal) const = 0;
};

class CodedType : public ValueType {
 public:
  virtual void Read(void* value, const Node& node, NodeReader& reader) const = 0;
  virtual void Write(const void* value, Node& node) const = 0;
};

// Specialise it for a type with a written form of its own, such as a colour:
//   static T Read(const Node& node, NodeReader& reader);
//   static Node Write(const T& value);
template <class T>
struct Codec;

template <class T>
const ValueType& ValueTypeOf();

// Defined in reflection.h.
template <class T>
const TypeInfo& TypeOf();

namespace detail {

// Supplies what all kinds share. The third argument is the interface to implement, which lets a
// specialisation add its own overrides on top, while plain kinds such as Bool need nothing beyond
// ValueType.
template <class T, Kind kKind, class Description = ValueType>
class Described : public Description {
 public:
  Kind GetKind() const override { return kKind; }
  std::string_view Name() const override { return kKind == Kind::Text ? "string" : kTypeName<T>; }
  // The parentheses value-initialise, so a new number is 0 and a new bool false instead of holding
  // garbage.
  void* Create() const override { return new T(); }
  void Destroy(void* value) const override { delete static_cast<T*>(value); }
  void Copy(void* to, const void* from) const override { Self(to) = Self(from); }

 protected:
  static T& Self(void* value) { return *static_cast<T*>(value); }
  static const T& Self(const void* value) { return *static_cast<const T*>(value); }
};

// Left undefined for a type that reflection cannot handle.
template <class T>
struct Description;

// clang-format off
template <> struct Description<bool> : Described<bool, Kind::Bool> {};
template <> struct Description<std::uint8_t> : Described<std::uint8_t, Kind::Byte> {};
template <> struct Description<std::int32_t> : Described<std::int32_t, Kind::Int32> {};
template <> struct Description<std::uint32_t> : Described<std::uint32_t, Kind::UInt32> {};
template <> struct Description<std::int64_t> : Described<std::int64_t, Kind::Int64> {};
template <> struct Description<std::uint64_t> : Described<std::uint64_t, Kind::UInt64> {};
template <> struct Description<float> : Described<float, Kind::Float> {};
template <> struct Description<double> : Described<double, Kind::Double> {};
template <> struct Description<std::string> : Described<std::string, Kind::Text> {};
template <> struct Description<DateTime> : Described<DateTime, Kind::Date> {};
template <> struct Description<TimeSpan> : Described<TimeSpan, Kind::Span> {};
// clang-format on

template <class T>
concept IsEnum = std::is_enum_v<T>;
// Recognises a map by its mapped_type, which std::vector and std::string lack, so a new map class
// joins in without a specialisation of its own.
template <class T>
concept IsMap = requires {
  typename T::mapped_type;
};
// False while Codec<T> is only declared. A specialisation must therefore be visible before the
// first use that describes T.
template <class T>
concept IsCoded = requires {
  &Codec<T>::Read;
};
// A class with both a Codec and Describe counts as coded. Without the exclusion both
// specialisations below would match it equally well, and it would not compile.
template <class T>
concept IsRecord = !IsCoded<T> && requires {
  &T::Describe;
};

template <IsEnum T>
struct Description<T> : Described<T, Kind::Enum, EnumType> {
  std::span<const EnumEntry> Entries() const override { return kEnumEntries<T>; }
  std::int64_t Get(const void* value) const override { return static_cast<std::int64_t>(this->Self(value)); }
  // Stores the number without looking for it in Entries, so a caller that wants only listed values
  // has to check first.
  void Set(void* value, std::int64_t number) const override { this->Self(value) = static_cast<T>(number); }
};

template <class T>
struct Description<std::vector<T>> : Described<std::vector<T>, Kind::List, ListType> {
  static_assert(!std::same_as<T, bool>, "the elements of a std::vector<bool> have no address");
  // The element's description is fetched when asked for, not stored, so a record can hold a list
  // of its own type without the two descriptions needing each other to be built.
  const ValueType& Element() const override { return ValueTypeOf<T>(); }
  std::size_t Size(const void* list) const override { return this->Self(list).size(); }
  void Resize(void* list, std::size_t size) const override { this->Self(list).resize(size); }
  // Uses at, so an index beyond the end throws std::out_of_range instead of giving a stray
  // address.
  void* At(void* list, std::size_t index) const override { return &this->Self(list).at(index); }
};

template <IsMap T>
struct Description<T> : Described<T, Kind::Map, MapType> {
  const ValueType& Key() const override { return ValueTypeOf<typename T::key_type>(); }
  const ValueType& Element() const override { return ValueTypeOf<typename T::mapped_type>(); }
  void Clear(void* map) const override { this->Self(map).clear(); }
  // Indexing adds a default element for a new key and finds the existing one for a known key. A
  // repeated key therefore overwrites and never makes a second entry.
  void* Insert(void* map, const void* key) const override {
    return &this->Self(map)[*static_cast<const typename T::key_type*>(key)];
  }
  void ForEach(void* map, const std::function<void(const void*, void*)>& visit) const override {
    // The visitor may change an element through its pointer, but must not add or remove entries,
    // because the loop is still walking the map.
    for (auto& [key, element] : this->Self(map)) visit(&key, &element);
  }
};

template <class Holder, class T>
struct OptionalDescription : Described<Holder, Kind::Optional, OptionalType> {
  const ValueType& Element() const override { return ValueTypeOf<T>(); }
  // Dereferencing and taking the address again gives a plain pointer for std::optional and
  // std::shared_ptr alike, so both share this class and differ only in Emplace.
  void* Get(void* optional) const override { return this->Self(optional) ? &*this->Self(optional) : nullptr; }
  void Reset(void* optional) const override { this->Self(optional).reset(); }
};

template <class T>
struct Description<std::optional<T>> : OptionalDescription<std::optional<T>, T> {
  void* Emplace(void* optional) const override { return &this->Self(optional).emplace(); }
};

template <class T>
struct Description<std::shared_ptr<T>> : OptionalDescription<std::shared_ptr<T>, T> {
  // Points to a new object and leaves the old one alone, so other holders of the old object do not
  // see the change.
  void* Emplace(void* optional) const override { return (this->Self(optional) = std::make_shared<T>()).get(); }
};

template <IsRecord T>
struct Description<T> : Described<T, Kind::Record, RecordType> {
  const TypeInfo& Info() const override { return TypeOf<T>(); }
};

template <class T>
struct Description<Handle<T>> : Described<Handle<T>, Kind::Handle, HandleType> {
  std::string_view TargetName() const override { return kTypeName<T>; }
  Object* Get(const void* handle) const override { return FindObject(this->Self(handle).Id()); }
  // A failed cast and a null object both empty the handle, and the result tells them apart: null
  // gives true, since clearing is allowed, while an object of another class gives false.
  bool Set(void* handle, Object* object) const override {
    T* target = dynamic_cast<T*>(object);
    this->Self(handle) = target;
    return target || !object;
  }
};

template <IsCoded T>
struct Description<T> : Described<T, Kind::Coded, CodedType> {
  void Read(void* value, const Node& node, NodeReader& reader) const override {
    // The value is assigned only once Read has returned, so a codec that throws leaves the old
    // value in place.
    this->Self(value) = Codec<T>::Read(node, reader);
  }
  void Write(const void* value, Node& node) const override { node = Codec<T>::Write(this->Self(value)); }
};

// An inline variable has one address across the whole program, and comparing types by address
// relies on that.
template <class T>
inline constexpr Description<T> kDescription{};

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
  return detail::kDescription<T>;
}

}  // namespace quorbit
