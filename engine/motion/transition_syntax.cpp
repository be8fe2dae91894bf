/*
 * Translates the short form of animation steps into Transition components on a node, before any
 * component exists. The two macros split what was written into chains, AddChain marks the first
 * step of each, and AddStep makes one component for each verb it finds. Which words are verbs
 * comes from the Verb attributes on registered types, gathered by Verbs. The order in which
 * components are added matters, because Transition::Play reads a chain in component order.
 */
#include <algorithm>
#include <map>

#include "engine/motion/transition.h"
#include "engine/scene/scene_syntax.h"

namespace quorbit {
namespace {

struct Meaning {
  std::string_view component;
  std::string field;
};

class Verbs {
 public:
  const std::map<std::string_view, Meaning>& All() {
    const auto& types = The<TypeRegistry>().Named();
    // The types are scanned again when their number has changed. A repeated scan does no harm,
    // since try_emplace keeps the meaning a word already has.
    if (std::exchange(typesIndexed, types.size()) == types.size()) return meanings;
    for (const auto& [name, type] : types) {
      for (const FieldInfo& field : type->fields) {
        const Verb* verb = field.Attribute<Verb>();
        if (verb) meanings.try_emplace(verb->word, name, field.name);
      }
    }
    return meanings;
  }

 private:
  std::map<std::string_view, Meaning> meanings;
  std::size_t typesIndexed = 0;
};

void AddComponent(const Meaning& meaning, const Node& value, Node fields, Transition::Link link, Node& object) {
  fields.Set(meaning.field, value);
  fields.Set("link", Node::Plain(ToText(link), fields.where));
  // Named after their line, so that they do not merge with the steps that a template has put on the object.
  object.Set(Format("{0}#{1}/{2}", meaning.component, fields.where, object.entries.size()), std::move(fields));
}

// The first verb of a step takes its other keys. Further verbs start together with it.
void AddStep(Node step, bool first, Node& object) {
  const auto& verbs = The<Verbs>().All();
  std::vector<Node::Entry> actions;
  std::ranges::copy_if(step.AsMap("a step such as {scale: Sun, to: 1.3, in: 0.4}"), std::back_inserter(actions),
                       [&](const Node::Entry& entry) { return verbs.contains(entry.key); });
  if (actions.empty()) {
    std::vector<std::string> words;
    for (const auto& [word, meaning] : verbs) words.emplace_back(word);
    throw ContentError(step.where, "expected the step to have one of {0}", Join(words, ", "));
  }
  // With the verbs and `with` taken out, what is left in the step is set as fields of the first
  // verb's component.
  for (const Node::Entry& action : actions) step.Take(action.key);
  const Node with = step.Take("with");
  const bool joins = !with.IsNull() && NodeReader().Read<bool>(with);

  using enum Transition::Link;
  AddComponent(verbs.at(actions.front().key), actions.front().value, step,
               first   ? First
               : joins ? With
                       : After,
               object);
  // Of the other keys, further verbs get the delay alone. In {scale: Sun, turn: Wheel, to: 1.3},
  // `to` goes to the scale and the turn has none.
  Node shared = Node::Map(step.where);
  if (const Node* delay = step.Find("delay")) shared.Set("delay", *delay);
  for (const auto& [word, value] : std::span(actions).subspan(1))
    AddComponent(verbs.at(word), value, shared, Also, object);
}

void AddChain(const Node& chain, Node& object) {
  // The first step is told by its address, so an equal step later in the list is not mistaken for
  // it.
  for (const Node& step : chain.AsList()) AddStep(step, &step == chain.AsList().data(), object);
}

}  // namespace

void AddTransitionSyntax(SceneSyntax& syntax) {
  syntax.AddMacro("transitions", [](const Node& written, Node& object) {
    Node children = Node::Map(written.where);
    for (const auto& [name, chain] : written.AsMap("chains of steps by name")) {
      // Each named chain lands on a child object of that name, where it can be played apart from
      // the others.
      AddChain(chain, children.Set(name, Node::Map(chain.where)));
    }
    Node addition = Node::Map(object.where);
    addition.Set("children", std::move(children));
    SceneSyntax::Merge(object, addition);
  });

  syntax.AddMacro("plays", [](const Node& written, Node& object) {
    // A list of steps is one chain, and a list of lists is several. One inner list is enough for
    // every item to be read as a chain.
    const bool several = std::ranges::any_of(written.items, &Node::IsList);
    for (const Node& chain : several ? written.AsList() : std::span(&written, 1)) AddChain(chain, object);
  });
}

}  // namespace quorbit
