#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace quorbit {

// All that a frame shows, as triangles in real pixels with y up. Equal lists give equal pictures.
struct DrawList {
  struct Point {
    bool operator==(const Point&) const = default;

    Vec2 position;
    Vec2 uv;
    Pixel color;
  };

  // The next so many points and indices, which have a texture and their masks in common.
  struct Run {
    bool operator==(const Run&) const = default;

    std::shared_ptr<const Texture> texture;
    std::uint64_t textureVersion = 0;
    int maskDepth = 0;  // How many shape masks it is seen through.
    // When not 0, the run is not shown: with its neighbours of the same number it makes the mask one deeper.
    int maskNumber = 0;
    std::uint32_t pointCount = 0;
    std::uint32_t indexCount = 0;
  };

  // What is drawn into one texture, or with no target onto the display.
  struct Pass {
    bool operator==(const Pass&) const = default;

    std::shared_ptr<const Texture> target;
    Vec2 size{0};
    Rect window;  // The part that is drawn in.
    Color background;
    std::vector<Run> runs;
  };

  // Replaces the list by the world as it stands. A graphic that throws is reported and left out.
  void Record();
  void Clear();

  bool operator==(const DrawList&) const = default;

  std::vector<Pass> passes;
  std::vector<Point> points;
  std::vector<std::uint32_t> indices;
};

}  // namespace quorbit
