#pragma once

#include <optional>
#include <string>

#include "engine/render/graphic.h"

namespace quorbit {

// A graphic that shows words, as controls and the test driver see it.
class TextGraphic : public Graphic {
 public:
  // What a player reads: without tags.
  virtual std::string PlainText() = 0;
  // Shows exactly this, even where it looks like a tag.
  virtual void ShowVerbatim(std::string words) = 0;
  // What the link at a point of the object's space names, if there is one.
  virtual std::optional<std::string> LinkAt(Vec2 point) = 0;
};

}  // namespace quorbit
