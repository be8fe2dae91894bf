#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/node.h"
#include "engine/core/value_type.h"

namespace quorbit {

// Somebody else's value, with its type.
struct ValueRef {
  ValueRef(void* data, const ValueType& type) : data(data), type(&type) {}

  template <class T>
  requires(!std::same_as<std::remove_const_t<T>, ValueRef>) ValueRef(T& value) : ValueRef(&value, ValueTypeOf<T>()) {}

  // Null when the value is of another type.
  template <class T>
  T* As() const {
    return type == &ValueTypeOf<T>() ? static_cast<T*>(data) : nullptr;
  }

  void* data;
  const ValueType* type;
};

// One value of any type that reflection knows, or none.
class Value {
 public:
  Value() = default;
  Value(const char* text) : Value(std::string(text)) {}
  Value(std::string_view text) : Value(std::string(text)) {}

  template <class T>
  requires(!std::same_as<T, Value> && !std::same_as<T, ValueRef>) Value(T value)
      : data(new T(std::move(value))), type(&ValueTypeOf<T>()) {}

  static Value DefaultOf(const ValueType& type);
  static Value CopyOf(ValueRef source);

  Value(const Value& other) : Value(other.type ? CopyOf(other.Ref()) : Value()) {}
  Value(Value&& other) noexcept : data(std::exchange(other.data, nullptr)), type(std::exchange(other.type, nullptr)) {}
  Value& operator=(Value other) noexcept;
  ~Value();

  bool IsEmpty() const { return type == nullptr; }
  // Null when it is empty.
  const ValueType* GetType() const { return type; }
  // Throws when it is empty.
  ValueRef Ref() const;

  // Null when it holds something else.
  template <class T>
  T* As() const {
    return type ? Ref().As<T>() : nullptr;
  }

  // A scalar as it reads, anything else as JSON, and nothing when it is empty.
  std::string ToText(std::string_view style = {}) const;

  // Copies the value into a target of the same type. Otherwise answers false and changes nothing.
  bool CopyTo(ValueRef target) const;

 private:
  void* data = nullptr;
  const ValueType* type = nullptr;
};

template <>
struct detail::Description<Value> : Described<Value, Kind::Any> {};

// A field of type Node takes whatever the document holds there.
template <>
struct Codec<Node> {
  static Node Read(const Node& node, NodeReader&) { return node; }
  static Node Write(const Node& node) { return node; }
};

// Calls `visit` with the typed value and answers true when the kind is one from Bool to Span.
template <class Visit>
bool VisitScalar(ValueRef value, Visit&& visit) {
  switch (value.type->GetKind()) {
    case Kind::Bool: visit(*static_cast<bool*>(value.data)); return true;
    case Kind::Byte: visit(*static_cast<std::uint8_t*>(value.data)); return true;
    case Kind::Int32: visit(*static_cast<std::int32_t*>(value.data)); return true;
    case Kind::UInt32: visit(*static_cast<std::uint32_t*>(value.data)); return true;
    case Kind::Int64: visit(*static_cast<std::int64_t*>(value.data)); return true;
    case Kind::UInt64: visit(*static_cast<std::uint64_t*>(value.data)); return true;
    case Kind::Float: visit(*static_cast<float*>(value.data)); return true;
    case Kind::Double: visit(*static_cast<double*>(value.data)); return true;
    case Kind::Text: visit(*static_cast<std::string*>(value.data)); return true;
    case Kind::Date: visit(*static_cast<DateTime*>(value.data)); return true;
    case Kind::Span: visit(*static_cast<TimeSpan*>(value.data)); return true;
    default: return false;
  }
}

}  // namespace quorbit
