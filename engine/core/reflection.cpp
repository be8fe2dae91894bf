/*
 * Builds and finds type descriptions, calls handlers by name, and walks values to replace the
 * handles in them. Obtain builds a description on first request, and Inherit merges the base's
 * list into it. A call by name goes from Reflect, which finds the object's real type, to
 * HandlerFor, which picks an overload, and on to Call, which converts the arguments. Choice and
 * call share Convert, so what is accepted can also be converted.
 */
#include "engine/core/reflection.h"

#include <algorithm>

#include "engine/core/signal.h"

namespace quorbit {
namespace {

// Gives nullopt when the value does not fit. An int 3 can become the float 3, but not the other
// way round. A handle is rebuilt around the same object if the target type takes it.
std::optional<Value> Convert(const Value& value, const ValueType& type) {
  if (value.GetType() == &type) return value;
  if (value.IsEmpty()) return std::nullopt;
  if (const int* whole = value.As<int>(); whole && type.GetKind() == Kind::Float) return static_cast<float>(*whole);
  if (type.GetKind() == Kind::Handle && value.GetType()->GetKind() == Kind::Handle) {
    Value handle = Value::DefaultOf(type);
    Object* object = value.GetType()->As<HandleType>().Get(value.Ref().data);
    if (type.As<HandleType>().Set(handle.Ref().data, object)) return handle;
  }
  return std::nullopt;
}

}  // namespace

bool HandlerInfo::Accepts(std::span<const Value> arguments) const {
  return std::ranges::equal(arguments, parameters, [](const Value& argument, const ValueType* parameter) {
    return Convert(argument, *parameter).has_value();
  });
}

void HandlerInfo::Call(Object& target, std::span<const Value> arguments) const {
  if (!Accepts(arguments)) throw Error("{0} does not take these arguments", name);
  // The invoker reads each argument as exactly its parameter's type, so it needs the converted
  // copies, not the originals.
  std::vector<Value> converted;
  for (std::size_t i = 0; i < arguments.size(); ++i) converted.push_back(*Convert(arguments[i], *parameters[i]));
  invoke(target, converted);
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
  return found == fields.end() ? nullptr : &*found;
}

const HandlerInfo& TypeInfo::HandlerFor(std::string_view handlerName, std::span<const Value> arguments) const {
  const HandlerInfo* accepting = nullptr;
  for (const HandlerInfo& handler : handlers) {
    if (handler.name != handlerName) continue;
    // An exact match wins even over an accepting one found earlier: with Show(float) listed before
    // Show(int), the argument 3 picks Show(int).
    if (std::ranges::equal(arguments, handler.parameters, {}, &Value::GetType)) return handler;
    if (!accepting && handler.Accepts(arguments)) accepting = &handler;
  }
  if (!accepting) throw Error("{0} has no handler {1} for these {2} arguments", name, handlerName, arguments.size());
  return *accepting;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  const auto found = named.find(name);
  return found == named.end() ? nullptr : found->second;
}

void TypeRegistry::Inherit(TypeInfo& info, void* (*toBase)(void*)) {
  std::vector<FieldInfo> inherited = info.base->fields;
  // The class's own fields must be listed by now, because they hide the base's fields of the same
  // name.
  std::erase_if(inherited, [&](const FieldInfo& field) { return info.FindField(field.name); });
  for (FieldInfo& field : inherited) {
    // The base part may lie at another address than the whole object, so self is adjusted before
    // the base's locator sees it.
    field.locate = [toBase, inBase = field.locate](void* self) { return inBase(toBase(self)); };
    field.inherited = true;
  }
  info.fields.insert(info.fields.begin(), inherited.begin(), inherited.end());
  info.handlers.insert(info.handlers.end(), info.base->handlers.begin(), info.base->handlers.end());
}

const TypeInfo& TypeRegistry::Obtain(const std::type_info& type, void (*build)(TypeInfo&)) {
  const std::lock_guard lock(mutex);
  if (const auto found = described.find(type); found != described.end()) return found->second;
  if (!build) throw Error("the class {0} is not registered", type.name());
  // Entered before it is built, so that a nested request for the same type finds this entry
  // instead of building without end. Such requests, as for a base, come while the lock is held,
  // hence the recursive mutex.
  TypeInfo& info = described[type];
  build(info);
  return info;
}

void TypeRegistry::AddName(const TypeInfo& info) {
  // Adding the same type twice passes; only a different type under a taken name throws.
  if (named.try_emplace(info.name, &info).first->second != &info) throw Error("two types are named {0}", info.name);
}

// Field locators cast from void* to the real class, so they need the address of the whole object,
// not of its Object part.
RecordRef Reflect(Object& object) { return {dynamic_cast<void*>(&object), &The<TypeRegistry>().Of(typeid(object))}; }

void CallHandler(Object& target, std::string_view handler, const std::vector<Value>& arguments) {
  Reflect(target).type->HandlerFor(handler, arguments).Call(target, arguments);
}

void ReplaceHandles(ValueRef value, const std::function<Object*(Object*)>& replace) {
  switch (value.type->GetKind()) {
    case Kind::Handle: {
      const auto& handle = value.type->As<HandleType>();
      handle.Set(value.data, replace(handle.Get(value.data)));
      break;
    }
    case Kind::List: {
      const auto& list = value.type->As<ListType>();
      for (std::size_t i = 0; i < list.Size(value.data); ++i) {
        ReplaceHandles({list.At(value.data, i), list.Element()}, replace);
      }
      break;
    }
    case Kind::Map: {
      const auto& map = value.type->As<MapType>();
      // Filled anew, because keys may be handles too.
      const Value old = Value::CopyOf(value);
      map.Clear(value.data);
      map.ForEach(old.Ref().data, [&](const void* oldKey, void* element) {
        // A key cannot be changed inside the map, so a copy is altered and then inserted.
        const Value key = Value::CopyOf({const_cast<void*>(oldKey), map.Key()});
        ReplaceHandles(key.Ref(), replace);
        ReplaceHandles({element, map.Element()}, replace);
        map.Element().Copy(map.Insert(value.data, key.Ref().data), element);
      });
      break;
    }
    case Kind::Optional: {
      const auto& optional = value.type->As<OptionalType>();
      const void* held = optional.Get(value.data);
      if (!held) break;
      // Into a copy, because a shared_ptr's element may have other holders.
      const Value element = Value::CopyOf({optional.Get(value.data), optional.Element()});
      ReplaceHandles(element.Ref(), replace);
      element.CopyTo({optional.Emplace(value.data), optional.Element()});
      break;
    }
    case Kind::Record:
      for (const FieldInfo& field : value.type->As<RecordType>().Info().fields) {
        ReplaceHandles(field.In(value.data), replace);
      }
      break;
    case Kind::Signal:
      // A bound call can lead to objects through its arguments as well as its target.
      for (BoundCall& call : value.type->As<SignalType>().Calls(value.data)) {
        ReplaceHandles(call.target, replace);
        for (const Value& argument : call.arguments) ReplaceHandles(argument.Ref(), replace);
      }
      break;
    default: break;
  }
}

}  // namespace quorbit
