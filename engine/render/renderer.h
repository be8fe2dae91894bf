#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/draw_list.h"

namespace quorbit {

class Gpu;

struct RenderStats {
  // Of the last frame that was drawn.
  int drawCalls = 0;
  int triangles = 0;

  int framesDrawn = 0;
};

// Draws the world on the Display. The host calls it between frames.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Builds the frame's draw list, which needs no GL. Answers whether it differs from what the display shows.
  bool Prepare();

  // Prepares the frame, and draws and presents it if it differs. Answers whether it did.
  bool DrawFrame();

  // Draws the frame in any case, and reads the display's pixels back.
  Texture Capture();
  // The same, into a PNG file.
  void SaveScreenshot(const std::filesystem::path& path);

  const RenderStats& Stats() const { return stats; }

 private:
  void Draw();

  DrawList prepared;
  DrawList shown;
  std::unique_ptr<Gpu> gpu;
  RenderStats stats;
};

}  // namespace quorbit
