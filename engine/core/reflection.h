#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/value.h"

// A class lists its fields and handlers once:
//
//   static void Describe(Type<Chest>& type) {
//     type.Field("keysNeeded", &Chest::keysNeeded).Handler("AddKey", &Chest::AddKey);
//   }
//
// and that list serves scene files, configuration assets, calls by name, JSON and stored records. A class that
// adds nothing to its base's list needs no Describe.
namespace quorbit {

// A field attribute. Where a document has no map for the record, what it has is this field: `Image: sun`.
struct Primary {};

struct FieldInfo {
  ValueRef In(void* instance) const { return {locate(instance), *type}; }

  template <class A>
  const A* Attribute() const {
    for (const std::any& attribute : attributes) {
      if (const A* found = std::any_cast<A>(&attribute)) return found;
    }
    return nullptr;
  }

  std::string name;
  const ValueType* type = nullptr;
  std::function<void*(void*)> locate;
  std::vector<std::any> attributes;
  bool inherited = false;
};

struct HandlerInfo {
  // A whole number may stand for a float, and a handle for one of any type that its object has.
  bool Accepts(std::span<const Value> arguments) const;
  void Call(Object& target, std::span<const Value> arguments) const;

  std::string name;
  std::vector<const ValueType*> parameters;
  std::function<void(Object&, std::span<const Value>)> invoke;
};

struct TypeInfo {
  const FieldInfo* FindField(std::string_view fieldName) const;
  // The overload with exactly these parameters, or else the first that accepts the arguments. Throws without one.
  const HandlerInfo& HandlerFor(std::string_view handlerName, std::span<const Value> arguments) const;
  bool IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }

  std::string_view name;
  const TypeInfo* base = nullptr;
  std::vector<FieldInfo> fields;                        // In declaration order, the base's first.
  std::vector<HandlerInfo> handlers;                    // The class's own come before its base's, so they hide them.
  std::unique_ptr<Object> (*createObject)() = nullptr;  // For a concrete Object.
  const ValueType* valueType = nullptr;                 // For any other record.
};

// An instance of a described class, whose fields are at `field.In(data)`.
struct RecordRef {
  void* data;
  const TypeInfo* type;
};

// What Describe fills in.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info(info) {}

  // Takes over the list of a described base class. Component needs no mention.
  template <class B>
  Type& Base() {
    info.base = &TypeOf<B>();
    toBase = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
    return *this;
  }

  // Attributes are values of any type, for whoever walks the fields to find.
  template <class Member, class Owner, class... Attributes>
  Type& Field(std::string name, Member Owner::*member, Attributes... attributes) {
    const auto locate = [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); };
    info.fields.push_back({std::move(name), &ValueTypeOf<Member>(), locate, {std::any(std::move(attributes))...}});
    return *this;
  }

  template <class... Parameters, class Owner>
  Type& Handler(std::string name, void (Owner::*method)(Parameters...)) {
    info.handlers.push_back({std::move(name),
                             {&ValueTypeOf<std::remove_cvref_t<Parameters>>()...},
                             [method](Object& target, std::span<const Value> arguments) {
                               Apply(static_cast<T&>(target), method, arguments,
                                     std::index_sequence_for<Parameters...>());
                             }});
    return *this;
  }

 private:
  friend class TypeRegistry;

  template <class Owner, class... Parameters, std::size_t... I>
  static void Apply(T& target, void (Owner::*method)(Parameters...), [[maybe_unused]] std::span<const Value> arguments,
                    std::index_sequence<I...>) {
    (target.*method)(*arguments[I].template As<std::remove_cvref_t<Parameters>>()...);
  }

  TypeInfo& info;
  void* (*toBase)(void*) = nullptr;
};

// Picks one of a handler's overloads: Overload<>(&Panel::Show), Overload<int>(&Panel::Show).
template <class... Parameters>
inline constexpr auto Overload = []<class Owner>(void (Owner::*method)(Parameters...)) { return method; };

// Every description that the runtime has needed, and the types that files may name.
class TypeRegistry {
 public:
  // Lets content and stored records name these types. Each folder has one function that lists its own.
  template <class... Types>
  void Add() {
    (AddName(Of<Types>()), ...);
  }

  template <class T>
  const TypeInfo& Of() {
    return Obtain(typeid(T), &Build<T>);
  }

  // Throws for a class that was neither added nor ever described.
  const TypeInfo& Of(const std::type_info& type) { return Obtain(type, nullptr); }

  const TypeInfo* Find(std::string_view name) const;
  const std::map<std::string_view, const TypeInfo*>& Named() const { return named; }

 private:
  template <class B>
  static B* DescribedBy(void (*)(Type<B>&));

  template <class T>
  static void Build(TypeInfo& info) {
    info.name = kTypeName<T>.substr(0, kTypeName<T>.find('<'));
    if constexpr (!std::derived_from<T, Object>) {
      if constexpr (std::semiregular<T>) info.valueType = &ValueTypeOf<T>();
    } else if constexpr (std::is_default_constructible_v<T>) {
      info.createObject = [] { return std::unique_ptr<Object>(new T()); };
    }

    Type<T> type(info);
    if constexpr (requires { typename T::ImpliedBase; }) {
      if constexpr (!std::same_as<T, typename T::ImpliedBase>) type.template Base<typename T::ImpliedBase>();
    }
    using Describer = std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>;
    if constexpr (std::same_as<Describer, T>) {
      T::Describe(type);
    } else {
      type.template Base<Describer>();
    }
    if (info.base) Inherit(info, type.toBase);
  }

  static void Inherit(TypeInfo& info, void* (*toBase)(void*));
  const TypeInfo& Obtain(const std::type_info& type, void (*build)(TypeInfo&));
  void AddName(const TypeInfo& info);

  std::recursive_mutex mutex;
  std::unordered_map<std::type_index, TypeInfo> described;
  std::map<std::string_view, const TypeInfo*> named;
};

template <class T>
const TypeInfo& TypeOf() {
  return The<TypeRegistry>().Of<T>();
}

// The object as what it really is.
RecordRef Reflect(Object& object);

// CallHandler(chest, "AddKeys", {3}). Throws when no handler of that name takes those arguments.
void CallHandler(Object& target, std::string_view handler, const std::vector<Value>& arguments = {});

// Visits every handle inside a value, however deep, and replaces its object by what `replace` answers.
void ReplaceHandles(ValueRef value, const std::function<Object*(Object*)>& replace);

}  // namespace quorbit
