// Steps that reach a component by its own names, as a developer's options panel would.
#include <charconv>

#include "engine/core/yaml.h"
#include "engine/scene/content_reader.h"
#include "engine/scene/world.h"
#include "tools/drive/steps.h"

namespace quorbit::steps {
namespace {

bool HasHandler(const TypeInfo& type, std::string_view name) {
  for (const TypeInfo* each = &type; each; each = each->base) {
    if (std::ranges::count(each->handlers, name, &HandlerInfo::name) > 0) return true;
  }
  return false;
}

// The first component of the active object of that name that `has` picks.
Component& ComponentOf(std::string_view objectName, std::string_view member,
                       const std::function<bool(const TypeInfo&)>& has) {
  SceneObject* object = The<World>().FindByName(objectName);
  if (!object) throw Error("there is no {0}", objectName);
  for (const auto& component : object->Components()) {
    if (has(*Reflect(*component).type)) return *component;
  }
  throw Error("no component of {0} has {1}", objectName, member);
}

// A word as what it reads as: true or false, a whole number, a number, or else a text.
Value ArgumentOf(const std::string& word) {
  if (word == "true" || word == "false") return Value(word == "true");
  int whole = 0;
  if (const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), whole);
      error == std::errc() && end == word.data() + word.size()) {
    return Value(whole);
  }
  float number = 0;
  if (const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
      error == std::errc() && end == word.data() + word.size()) {
    return Value(number);
  }
  return Value(word);
}

}  // namespace

void Call(Driver&, Words& words) {
  const std::string object = words.Take("an object").text;
  const std::string handler = words.Take("a handler").text;
  std::vector<Value> arguments;
  while (!words.AtEnd()) arguments.push_back(ArgumentOf(words.Take("an argument").text));
  Component& target = ComponentOf(object, handler, [&](const TypeInfo& type) { return HasHandler(type, handler); });
  CallHandler(target, handler, arguments);
}

void SetField(Driver&, Words& words) {
  const std::string object = words.Take("an object").text;
  const std::string field = words.Take("a field").text;
  const std::string value = words.TakeRest("a value");
  Component& target =
      ComponentOf(object, field, [&](const TypeInfo& type) { return type.FindField(field) != nullptr; });
  ContentReader().ReadObject(ParseYaml(field + ": " + value, "set step"), target);
}

}  // namespace quorbit::steps
