#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/motion/easing.h"
#include "engine/scene/scene_object.h"

namespace quorbit {

// A described field of an object or of one of its components. It holds a path and not a handle, so that it stays right
// in a clone.
struct AnimatedField {
  bool operator<(const AnimatedField& other) const;

  // Empty, or without effect, when the object or the component has gone.
  Value Read(SceneObject& root) const;
  void Write(SceneObject& root, const Value& value) const;

  std::string path;
  const TypeInfo* holder = nullptr;
  const FieldInfo* field = nullptr;
};

using Pose = std::map<AnimatedField, Value>;

// The value part of the way between two numbers, pairs or colours. Empty for any other type.
Value Glide(const Value& from, const Value& to, float fraction);

// Keyframes for any described fields of an object, and of the objects below it:
//
//   Card.scale: {0: 0, 0.4: 1, ease: OutBack}
//   Glow.alpha: {0: 0, 0.2: 1, 0.6: 0}
//
// Numbers, pairs and colours glide from key to key; other values change at their key.
class AnimationTracks {
 public:
  // The time of the last key.
  float Length() const;

  // `root` is the object whose component holds the tracks, or a clone of it.
  void Apply(SceneObject& root, float time) const;
  // What Apply would write.
  Pose PoseAt(float time) const;

 private:
  friend struct Codec<AnimationTracks>;

  struct Key {
    float time;
    Value value;
  };

  struct Track {
    Value ValueAt(float time) const;

    AnimatedField target;
    Easing easing = Ease::InOutSine;
    std::vector<Key> keys;
  };

  Node written;
  std::vector<Track> tracks;
};

template <>
struct Codec<AnimationTracks> {
  static AnimationTracks Read(const Node& node, NodeReader& reader);
  static Node Write(const AnimationTracks& value) { return value.written; }
};

}  // namespace quorbit
