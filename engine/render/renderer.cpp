/*
 * Records each frame as a draw list and draws it only if it differs from the list last drawn. Draw
 * swaps the two lists, so each one needs a Prepare before it.
 */
#include "engine/render/renderer.h"

#include "engine/core/files.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/display.h"
#include "engine/render/gpu.h"

namespace quorbit {

// Asking for the display here also makes it outlive the GL objects.
Renderer::Renderer() {
  // With the shown list emptied, the next frame differs and is drawn again.
  The<Display>().exposed.Subscribe([this] { shown.Clear(); });
}

Renderer::~Renderer() = default;

bool Renderer::Prepare() {
  prepared.Record();
  // Trimming ends the round that stamps textures in use, so it follows the recording.
  The<Pictures>().Trim();
  return prepared != shown;
}

bool Renderer::DrawFrame() {
  if (!Prepare()) return false;
  Draw();
  The<Display>().Present();
  return true;
}

Texture Renderer::Capture() {
  Prepare();
  Draw();
  // Read before presenting, which may leave the back buffer undefined.
  Texture pixels = ReadDisplay(shown.passes.back().size);
  The<Display>().Present();
  return pixels;
}

void Renderer::SaveScreenshot(const std::filesystem::path& path) {
  WriteFileAtomically(std::filesystem::absolute(path), EncodePng(Capture()));
}

void Renderer::Draw() {
  The<Display>().BeginFrame();
  if (!gpu) gpu = std::make_unique<Gpu>();
  std::swap(prepared, shown);
  prepared.Clear();
  stats.drawCalls = gpu->Draw(shown);
  stats.triangles = static_cast<int>(shown.indices.size() / 3);
  ++stats.framesDrawn;
}

}  // namespace quorbit
