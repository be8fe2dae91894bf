/*
 * Turns keyframes written in content into typed tracks and plays them onto scene objects. Reading
 * settles once which object, holder type and field a name such as Card.scale means, and keeps the
 * object as a path below the root. Playing works out each track's value for a time and searches
 * the given root for the holder again, so one set of tracks serves an object and its clones.
 * Reading also leaves each track with at least one key, in rising time, which playing relies on
 * without checking.
 */
#include "engine/motion/animation_tracks.h"

#include <algorithm>
#include <tuple>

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

Object* FindHolder(SceneObject& root, const AnimatedField& target) {
  SceneObject* object = target.path.empty() ? &root : root.FindChild(target.path);
  // The type must be exactly the target's, so of two components of one type the first is used.
  return object ? FindHolder(*object, [&](const TypeInfo& type) { return &type == target.holder; }) : nullptr;
}

}  // namespace

bool AnimatedField::operator<(const AnimatedField& other) const {
  return std::tie(path, field->name, holder) < std::tie(other.path, other.field->name, other.holder);
}

Value AnimatedField::Read(SceneObject& root) const {
  Object* found = FindHolder(root, *this);
  return found ? Value::CopyOf(field->In(Reflect(*found).data)) : Value();
}

void AnimatedField::Write(SceneObject& root, const Value& value) const {
  Object* found = FindHolder(root, *this);
  if (!found) return;

  // These two have hooks to run.
  if (holder == &TypeOf<SceneObject>() && field->name == "active") {
    static_cast<SceneObject*>(found)->SetActive(*value.As<bool>());
  } else if (field->name == "enabled") {
    static_cast<Component*>(found)->SetEnabled(*value.As<bool>());
  } else {
    value.CopyTo(field->In(Reflect(*found).data));
  }
}

Value Glide(const Value& from, const Value& to, float fraction) {
  // The type of `from` decides, and `to` must have the same one. The keys of one track do, as each
  // starts as the default of its field's type.
  if (const auto* start = from.As<float>()) return Mix(*start, *to.As<float>(), fraction);
  if (const auto* start = from.As<Vec2>()) return Mix(*start, *to.As<Vec2>(), fraction);
  if (const auto* start = from.As<Color>()) return Mix(*start, *to.As<Color>(), fraction);
  return {};
}

float AnimationTracks::Length() const {
  float length = 0;
  for (const Track& track : tracks) length = std::max(length, track.keys.back().time);
  return length;
}

void AnimationTracks::Apply(SceneObject& root, float time) const {
  for (const Track& track : tracks) track.target.Write(root, track.ValueAt(time));
}

Pose AnimationTracks::PoseAt(float time) const {
  Pose pose;
  for (const Track& track : tracks) pose.emplace(track.target, track.ValueAt(time));
  return pose;
}

Value AnimationTracks::Track::ValueAt(float time) const {
  // Finds the first key later than the time, so a key exactly at the time already counts as
  // reached. With keys at 0, 0.2 and 0.6, time 0.4 lies between the last two, at 0.5 before
  // easing.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;

  const float fraction = easing((time - last.time) / (next->time - last.time));
  const Value between = Glide(last.value, next->value, fraction);
  return between.IsEmpty() ? last.value : between;
}

AnimationTracks Codec<AnimationTracks>::Read(const Node& node, NodeReader& reader) {
  const auto objectNamed = [&](std::string name, const SourceLine& where) -> SceneObject& {
    return *reader.Read<Handle<SceneObject>>(Node::Text(std::move(name), where));
  };
  const SceneObject& root = objectNamed("self", node.where);

  AnimationTracks result;
  result.written = node;
  for (const auto& [name, keys] : node.AsMap("tracks such as Card.scale: {0: 0, 0.4: 1}")) {
    // Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole name is the field. The
    // last dot counts, so the part before it may hold dots itself.
    const auto dot = name.rfind('.');
    const std::string fieldName = name.substr(dot + 1);
    SceneObject& object = objectNamed(dot == name.npos ? "self" : name.substr(0, dot), keys.where);
    Object* holder = FindHolder(object, [&](const TypeInfo& type) { return type.FindField(fieldName); });
    if (!holder || !object.IsWithin(root)) {
      throw ContentError(keys.where, "expected \"{0}\" to be a field of this object or of one below it", name);
    }

    AnimationTracks::Track& track = result.tracks.emplace_back();
    AnimatedField& target = track.target;
    // Cuts off root's path and one separator. The path stays empty for root itself.
    if (&object != &root) target.path = object.Path().substr(root.Path().size() + 1);
    target.holder = Reflect(*holder).type;
    target.field = target.holder->FindField(fieldName);
    for (const auto& [key, value] : keys.AsMap("values by time, such as {0: 0, 0.4: 1}")) {
      if (key == "ease") {
        reader.Read(value, track.easing);
        continue;
      }
      track.keys.push_back({reader.Read<float>(Node::Plain(key, value.where)), Value::DefaultOf(*target.field->type)});
      reader.Read(value, track.keys.back().value.Ref());
    }
    // A track with only an ease has no keys, and Length and ValueAt need one.
    if (track.keys.empty()) keys.Refuse("at least one key");
    std::ranges::sort(track.keys, {}, &AnimationTracks::Key::time);
  }
  return result;
}

}  // namespace quorbit
