#pragma once

#include "engine/render/graphic.h"

namespace quorbit {

struct ImageCrossfade {
  // Changes only the opacity of the graphic's colour.
  static void SetAlpha(Graphic& graphic, float alpha) { graphic.tint.a = alpha; }
};

}  // namespace quorbit
