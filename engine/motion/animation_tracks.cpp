#include "engine/motion/animation_tracks.h"

#include <algorithm>

#include "engine/motion/tweens.h"

namespace quorbit {
namespace {

// The object itself, then its components.
Object* FindHolder(SceneObject& object, const std::function<bool(const TypeInfo&)>& matches) {
  if (matches(TypeOf<SceneObject>())) return &object;
  for (const auto& component : object.Components()) {
    if (matches(*Reflect(*component).type)) return component.get();
  }
  return nullptr;
}

}  // namespace

float AnimationTracks::Length() const {
  float length = 0;
  for (const Track& track : tracks) length = std::max(length, track.keys.back().time);
  return length;
}

void AnimationTracks::Apply(SceneObject& root, float time) const {
  for (const Track& track : tracks) {
    SceneObject* object = track.path.empty() ? &root : root.FindChild(track.path);
    Object* holder =
        object ? FindHolder(*object, [&](const TypeInfo& type) { return &type == track.holder; }) : nullptr;
    if (!holder) continue;

    // These two have hooks to run.
    const Value value = track.ValueAt(time);
    if (holder == object && track.field->name == "active") {
      object->SetActive(*value.As<bool>());
    } else if (track.field->name == "enabled") {
      static_cast<Component*>(holder)->SetEnabled(*value.As<bool>());
    } else {
      value.CopyTo(track.field->In(Reflect(*holder).data));
    }
  }
}

Value AnimationTracks::Track::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;

  const float fraction = easing((time - last.time) / (next->time - last.time));
  if (const auto* from = last.value.As<float>()) return Mix(*from, *next->value.As<float>(), fraction);
  if (const auto* from = last.value.As<Vec2>()) return Mix(*from, *next->value.As<Vec2>(), fraction);
  if (const auto* from = last.value.As<Color>()) return Mix(*from, *next->value.As<Color>(), fraction);
  return last.value;
}

AnimationTracks Codec<AnimationTracks>::Read(const Node& node, NodeReader& reader) {
  const auto objectNamed = [&](std::string name, const SourceLine& where) -> SceneObject& {
    return *reader.Read<Handle<SceneObject>>(Node::Text(std::move(name), where));
  };
  const SceneObject& root = objectNamed("self", node.where);

  AnimationTracks result;
  result.written = node;
  for (const auto& [name, keys] : node.AsMap("tracks such as Card.scale: {0: 0, 0.4: 1}")) {
    const auto dot = name.rfind('.');
    const std::string fieldName = name.substr(dot + 1);
    SceneObject& object = objectNamed(dot == name.npos ? "self" : name.substr(0, dot), keys.where);
    Object* holder = FindHolder(object, [&](const TypeInfo& type) { return type.FindField(fieldName); });
    if (!holder || !object.IsWithin(root)) {
      throw ContentError(keys.where, "expected \"{0}\" to be a field of this object or of one below it", name);
    }

    AnimationTracks::Track& track = result.tracks.emplace_back();
    if (&object != &root) track.path = object.Path().substr(root.Path().size() + 1);
    track.holder = Reflect(*holder).type;
    track.field = track.holder->FindField(fieldName);
    for (const auto& [key, value] : keys.AsMap("values by time, such as {0: 0, 0.4: 1}")) {
      if (key == "ease") {
        reader.Read(value, track.easing);
        continue;
      }
      track.keys.push_back({reader.Read<float>(Node::Plain(key, value.where)), Value::DefaultOf(*track.field->type)});
      reader.Read(value, track.keys.back().value.Ref());
    }
    if (track.keys.empty()) keys.Refuse("at least one key");
    std::ranges::sort(track.keys, {}, &AnimationTracks::Key::time);
  }
  return result;
}

}  // namespace quorbit
