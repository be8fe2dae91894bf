#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/type_name.h"

namespace quorbit {

class Object;

// A slot of the runtime's object table, and which of its tenants is meant. Generation 0 is nobody.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool IsSet() const { return generation != 0; }
  auto operator<=>(const ObjectId&) const = default;
};

// Knows which objects are alive. Main thread only.
class ObjectTable {
 public:
  ObjectId Add(Object& object);
  void Remove(ObjectId id);

  Object* Find(ObjectId id) const {
    return id.index < slots.size() && slots[id.index].generation == id.generation ? slots[id.index].object : nullptr;
  }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };

  std::vector<Slot> slots;
  std::vector<std::uint32_t> vacant;
};

Object* FindObject(ObjectId id);
[[noreturn]] void ThrowEmptyHandle(std::string_view typeName);

// The way to keep hold of an Object. It reads as empty once the object is gone, and going through it then throws.
// Plain pointers and references are for passing an object around within one frame.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id(object ? object->Id() : ObjectId{}) {}
  Handle(T& object) : id(object.Id()) {}

  template <class Derived>
  requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Handle(Handle<Derived> other) : id(other.Id()) {}

  T* Get() const { return static_cast<T*>(FindObject(id)); }
  explicit operator bool() const { return FindObject(id) != nullptr; }
  T& operator*() const { return *operator->(); }

  T* operator->() const {
    T* object = Get();
    if (!object) ThrowEmptyHandle(kTypeName<T>);
    return object;
  }

  ObjectId Id() const { return id; }

  // Handles are equal when they lead to the same object, or both to none.
  friend bool operator==(const Handle& a, const Handle& b) { return FindObject(a.id) == FindObject(b.id); }

 private:
  ObjectId id;
};

}  // namespace quorbit
