#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quorbit {

// A premultiplied colour as it is stored.
struct Pixel {
  bool operator==(const Pixel&) const = default;

  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

// Pixels in main memory, top row first. It needs no GL: the renderer uploads what it is asked to draw, again after
// each edit, and lets go of its copy once the texture is gone. Hold it by std::shared_ptr.
class Texture {
 public:
  Texture(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  int Width() const { return width; }
  int Height() const { return height; }
  std::span<const Pixel> Pixels() const { return pixels; }

  std::span<Pixel> Edit() {
    ++version;
    return pixels;
  }
  std::uint64_t Version() const { return version; }

 private:
  int width;
  int height;
  std::vector<Pixel> pixels;
  std::uint64_t version = 0;
};

}  // namespace quorbit
