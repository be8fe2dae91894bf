/*
 * Fills typed values from document nodes, led by the reflected type of the target. Read deals with
 * scalars first, then branches by kind and calls itself for elements, fields and optionals.
 * Handles and signal calls name objects, which Resolve turns into candidates; ReadCall then picks
 * the handler whose parameters suit the call. Mistakes surface as ContentErrors that carry the
 * node's place, and TryArguments relies on that to pass from one overload to the next. The manner
 * decides how nulls, unknown keys and lists without brackets are treated.
 */
#include "engine/core/node_reader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/signal.h"
#include "engine/core/yaml.h"

namespace quorbit {
namespace {

template <class T>
void Assign(T& target, const std::optional<T>& parsed, const Node& node, std::string_view expected) {
  // The caller parses `node.text` before the shape is known, so the shape is checked here as well.
  // The target is written only on success.
  if (!node.IsScalar() || !parsed) node.Refuse(expected);
  target = *parsed;
}

template <class T>
void ReadScalar(const Node& node, T& target) {
  if constexpr (std::same_as<T, std::string>) {
    target = node.IsNull() ? "" : node.AsScalar();
  } else if constexpr (std::same_as<T, DateTime>) {
    Assign(target, T::Parse(node.text), node, "a date such as 2026-03-02T09:00:00");
  } else if constexpr (std::same_as<T, TimeSpan>) {
    Assign(target, T::Parse(node.text), node, "a time such as 01:30:00");
  } else if constexpr (std::same_as<T, bool>) {
    Assign(target, Parse<T>(node.text), node, "true or false");
  } else if constexpr (std::integral<T>) {
    // Many JSON writers give a whole number as 3.0.
    const std::string_view text = node.text;
    // "3.0" is cut to "3" and fits, while "3.5" keeps its fraction and is refused, because Parse
    // must use up the whole text.
    Assign(target, Parse<T>(text.substr(0, text.size() - (text.ends_with(".0") ? 2 : 0))), node, "a whole number");
  } else {
    Assign(target, Parse<T>(node.text), node, "a number");
  }
}

template <class Named>
std::string NamesOf(const Named& things) {
  std::vector<std::string> names;
  for (const auto& thing : things) {
    if (!thing.name.empty()) names.emplace_back(thing.name);
  }
  return names.empty() ? "nothing" : Join(names, ", ");
}

void ReadEnum(const Node& node, ValueRef target) {
  const auto& type = target.type->As<EnumType>();
  for (const EnumEntry& entry : type.Entries()) {
    // Names win over numbers and match in any case; unnamed entries can be reached only by number.
    if (!entry.name.empty() && EqualsIgnoreCase(entry.name, node.text)) return type.Set(target.data, entry.value);
  }
  const auto number = Parse<int>(node.text);
  if (!number) node.Refuse("one of " + NamesOf(type.Entries()));
  // The number is not compared with the entries.
  type.Set(target.data, *number);
}

// Whether a signal's arguments can go to these parameters. What a handle leads to is known only at the call.
bool CanForward(const std::vector<const ValueType*>& from, const std::vector<const ValueType*>& to) {
  // The counts must match too. Types are compared by address, except that one handle type may
  // stand for another.
  return std::ranges::equal(from, to, [](const ValueType* a, const ValueType* b) {
    return a == b || (a->GetKind() == Kind::Handle && b->GetKind() == Kind::Handle);
  });
}

// "Lid.Open(2, fast)". Without an object, the handler is one of the object that holds the signal.
struct WrittenCall {
  explicit WrittenCall(const Node& node) {
    constexpr std::string_view kExpected = "a call such as Lid.Open or \"Lid.Open(2)\"";
    const std::string_view text = node.AsScalar(kExpected);
    const auto head = text.substr(0, text.find('('));
    // Splits at the last dot before the bracket, so the object's own name may contain dots.
    const auto dot = head.rfind('.');
    object = dot == head.npos ? "self" : head.substr(0, dot);
    // Without a dot, npos + 1 wraps round to 0 and the whole head is the handler's name.
    handler = head.substr(dot + 1);
    if (head.size() == text.size()) return;

    if (!text.ends_with(')')) node.Refuse(kExpected);
    try {
      // The text between the brackets is read as a YAML list: "Lid.Open(2, fast)" has 17
      // characters, less 8 for the head and 2 for the brackets, which leaves the 7 of "2, fast".
      arguments = ParseYaml(Format("[{0}]", text.substr(head.size() + 1, text.size() - head.size() - 2)), "").items;
    } catch (const ContentError&) {
      // Replaces an error about the inner list with one that points at the call in the document.
      node.Refuse(kExpected);
    }
    // Their own places refer to the small list parsed above, so errors would name the wrong line.
    for (Node& argument : arguments) argument.where = node.where;
  }

  std::string object;
  std::string handler;
  std::vector<Node> arguments;
};

// Among overloads that could read the same words, lower is better: 2 is an int before it is a float or a text.
int Looseness(const HandlerInfo* handler) {
  int sum = 0;
  for (const ValueType* parameter : handler->parameters) {
    const Kind kind = parameter->GetKind();
    // Summed over the parameters: (int, float) scores 1 and (text) scores 2, so the former is
    // tried first.
    sum += kind == Kind::Text ? 2 : kind == Kind::Float || kind == Kind::Double ? 1 : 0;
  }
  return sum;
}

}  // namespace

void NodeReader::Read(const Node& node, ValueRef target) {
  const Kind kind = target.type->GetKind();
  const bool lenient = manner == Manner::Lenient;
  // An optional is let through because for it null is a value, the empty one.
  if (lenient && node.IsNull() && kind != Kind::Optional) return;
  if (VisitScalar(target, [&](auto& value) { ReadScalar(node, value); })) return;

  switch (kind) {
    case Kind::Enum: return ReadEnum(node, target);
    case Kind::Record: return ReadFields(node, {target.data, &target.type->As<RecordType>().Info()});
    case Kind::Handle: return ReadHandle(node, target);
    case Kind::Coded: return target.type->As<CodedType>().Read(target.data, node, *this);
    case Kind::List: {
      // Content may write a list of one without brackets.
      if (lenient && !node.IsList()) node.Refuse("a list");
      const auto& list = target.type->As<ListType>();
      const auto items = node.AsList();
      // Emptied first so that new elements do not start with what the old ones held in fields the
      // document leaves out.
      list.Resize(target.data, 0);
      list.Resize(target.data, items.size());
      for (std::size_t i = 0; i < items.size(); ++i) Read(items[i], {list.At(target.data, i), list.Element()});
      return;
    }
    case Kind::Map: {
      const auto& map = target.type->As<MapType>();
      map.Clear(target.data);
      if (node.IsNull()) return;
      for (const auto& [text, element] : node.AsMap()) {
        const Value key = Value::DefaultOf(map.Key());
        // The key goes through Read as a plain scalar, so numbers and enumerators work as keys. It
        // has no place of its own and borrows that of its element.
        Read(Node::Plain(text, element.where), key.Ref());
        Read(element, {map.Insert(target.data, key.Ref().data), map.Element()});
      }
      return;
    }
    case Kind::Optional: {
      const auto& optional = target.type->As<OptionalType>();
      if (node.IsNull()) return optional.Reset(target.data);
      return Read(node, {optional.Emplace(target.data), optional.Element()});
    }
    case Kind::Signal: {
      const auto& signal = target.type->As<SignalType>();
      // Collected apart, so that a failing call leaves the signal's earlier calls as they were.
      std::vector<BoundCall> calls;
      for (const Node& item : node.AsList()) calls.push_back(ReadCall(item, signal.Parameters()));
      signal.Calls(target.data) = std::move(calls);
      return;
    }
    default: throw ContentError(node.where, "a {0} cannot be read from a document", target.type->Name());
  }
}

void NodeReader::ReadFields(const Node& node, RecordRef target) {
  const std::vector<FieldInfo>& fields = target.type->fields;
  if (node.IsNull()) return;
  if (!node.IsMap()) {
    // Anything but a map is shorthand for the Primary field. The search runs from the back, so the
    // last such field takes it.
    const auto primary = std::find_if(fields.rbegin(), fields.rend(), std::mem_fn(&FieldInfo::Attribute<Primary>));
    if (primary == fields.rend()) node.Refuse(Format("the fields of {0}", target.type->name));
    return Read(node, primary->In(target.data));
  }
  for (const Node::Entry& entry : node.entries) {
    const FieldInfo* field = target.type->FindField(entry.key);
    if (!field && manner == Manner::Strict) {
      throw ContentError(entry.value.where, "{0} has no field \"{1}\"; expected one of {2}", target.type->name,
                         entry.key, NamesOf(fields));
    }
    // Runs only for a lenient reader without an exact match, since a strict one has thrown by now.
    // If this finds nothing either, the key is passed over.
    for (auto other = fields.begin(); !field && other != fields.end(); ++other) {
      if (EqualsIgnoreCase(other->name, entry.key)) field = &*other;
    }
    if (field) Read(entry.value, field->In(target.data));
  }
}

std::vector<Object*> NodeReader::Resolve(std::string_view reference, const SourceLine& where) {
  // No objects are known at this level, so any reference that gets here fails.
  throw ContentError(where, "nothing here is named \"{0}\"", reference);
}

void NodeReader::ReadHandle(const Node& node, ValueRef target) {
  const auto& handle = target.type->As<HandleType>();
  // Cleared first, so a null or a failed lookup leaves the handle empty instead of on its former
  // object.
  handle.Set(target.data, nullptr);
  if (node.IsNull()) return;
  for (Object* candidate : Resolve(node.AsScalar("an object's name"), node.where)) {
    // Set answers whether the candidate suits the handle's type; the first that does is taken.
    if (handle.Set(target.data, candidate)) return;
  }
  throw ContentError(node.where, "expected \"{0}\" to have a {1}", node.text, handle.TargetName());
}

// Candidates are tried in the order Resolve gives them, and each gets two passes over its
// overloads. The first, for calls written without arguments, looks for a handler that takes what
// the signal sends. The second fits the written arguments, so a handler without parameters can
// still serve a signal that has some.
BoundCall NodeReader::ReadCall(const Node& node, const std::vector<const ValueType*>& signalParameters) {
  const WrittenCall written(node);
  // Only shapes the final message: a wrong name and unsuitable arguments read differently.
  bool nameExists = false;
  for (Object* candidate : Resolve(written.object, node.where)) {
    std::vector<const HandlerInfo*> overloads;
    for (const HandlerInfo& handler : Reflect(*candidate).type->handlers) {
      if (handler.name == written.handler) overloads.push_back(&handler);
    }
    nameExists |= !overloads.empty();
    // A stable sort keeps equally loose overloads in the order of the handler list.
    std::ranges::stable_sort(overloads, {}, Looseness);
    for (const HandlerInfo* handler : overloads) {
      if (written.arguments.empty() && CanForward(signalParameters, handler->parameters)) return {candidate, handler};
    }
    for (const HandlerInfo* handler : overloads) {
      // Each try starts with a fresh call, so arguments read before a mismatch are dropped with
      // it.
      if (BoundCall call{candidate, handler}; TryArguments(written.arguments, call)) return call;
    }
  }
  throw ContentError(node.where, "expected \"{0}\" to have a handler {1}{2}", written.object, written.handler,
                     nameExists ? " that takes these arguments" : "");
}

bool NodeReader::TryArguments(std::span<const Node> written, BoundCall& call) {
  const auto& parameters = call.handler->parameters;
  if (written.size() != parameters.size()) return false;
  for (std::size_t i = 0; i < written.size(); ++i) {
    // Quoted words are kept from the kinds that come before Text, so this depends on the order of
    // Kind's enumerators.
    if (written[i].shape == Node::Shape::Text && parameters[i]->GetKind() < Kind::Text) return false;
    try {
      Read(written[i], call.arguments.emplace_back(Value::DefaultOf(*parameters[i])).Ref());
    } catch (const ContentError&) {
      // A ContentError here means only that this overload does not fit; other exceptions pass on
      // to the caller.
      return false;
    }
  }
  return true;
}

}  // namespace quorbit
