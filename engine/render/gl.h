#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/draw_list.h"

// Owners of GL objects, for the renderer's own use. They need the Display's context to be current.
namespace quorbit {

// RGBA, filtered, with clamped edges. It can be drawn into.
class GlTexture {
 public:
  // Null pixels leave the contents undefined.
  explicit GlTexture(glm::ivec2 size, const Pixel* pixels = nullptr);
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture();

  static int LongestSide();

  glm::ivec2 Size() const { return size; }
  void Write(glm::ivec2 at, glm::ivec2 extent, const Pixel* pixels);
  void Bind(int unit) const;
  void BindAsTarget();

 private:
  const glm::ivec2 size;
  unsigned name = 0;
  unsigned framebuffer = 0;
};

// Draws premultiplied triangles from the texture of unit 0. A masked one also multiplies by the opacity that the
// texture of unit 1 has at the same pixel.
class GlProgram {
 public:
  explicit GlProgram(bool masked);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  // Textures have their top row first, so drawing into one is upside down.
  void Use(Vec2 targetSize, bool upsideDown) const;

 private:
  unsigned name = 0;
  int toClipSpace = 0;
};

// The points and indices of a frame.
class GlMesh {
 public:
  GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;
  ~GlMesh();

  void Upload(std::span<const DrawList::Point> points, std::span<const std::uint32_t> indices);
  void Draw(std::size_t firstIndex, std::size_t indexCount) const;

 private:
  unsigned array = 0;
  unsigned buffers[2] = {};
};

void BindDisplayAsTarget();
// Clears the target, and readies it for blending into a window of it.
void BeginTarget(glm::ivec2 size, const Rect& window, const Color& background);
void ClearTarget(const Color& color);
Texture ReadDisplay(glm::ivec2 size);

}  // namespace quorbit
