#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "tools/drive/words.h"

namespace quorbit {

// Where a finger has to land to touch an object: as near its middle as anything over it allows.
std::optional<Vec2> TouchPointOf(SceneObject& object);

// What the visible texts on and below an object read, joined by blanks.
std::string TextOf(SceneObject& object);

// What a step acts on: a name (`Play`), a name within others (`Shop/Close`), the second of that name (`Coin#2`),
// a text in quotes, or a screen point (`640 1200`). It is looked up anew each time it is asked about.
class Target {
 public:
  static Target Take(Words& words);

  const std::string& Name() const { return name.text; }
  bool IsVisible() const;
  // Whether nothing is in the way of a finger.
  bool IsTouchable() const;

  // These throw an Error that says why not: it is missing, hidden, off screen, covered, or one of several.
  SceneObject& VisibleObject() const;
  Vec2 Center() const;
  Vec2 TouchPoint() const;
  // From the middle of the object to TouchPoint.
  Vec2 Grip() const;

 private:
  std::vector<SceneObject*> Matches() const;
  std::vector<SceneObject*> VisibleMatches() const;
  SceneObject& TouchableObject() const;
  SceneObject& OnlyOne(const std::vector<SceneObject*>& objects) const;

  Words::Word name;
  std::optional<Vec2> point;
};

}  // namespace quorbit
