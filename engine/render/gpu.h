#pragma once

#include "engine/render/texture_store.h"

namespace quorbit {

// Carries out draw lists, in as few calls as their textures and masks allow.
class Gpu {
 public:
  // Answers the number of draw calls.
  int Draw(const DrawList& list);

 private:
  // Neighbouring runs that one call can draw.
  struct Batch {
    const GlTexture* page;
    int maskDepth;
    int maskNumber;
    std::size_t firstIndex;
    std::size_t indexCount;
  };

  std::vector<std::vector<Batch>> UploadBatches(const DrawList& list);
  void DrawPass(const DrawList::Pass& pass, const std::vector<Batch>& batches);
  void BindTargetOf(const DrawList::Pass& pass);
  GlTexture& MaskAt(std::size_t depth, glm::ivec2 size);

  TextureStore textures;
  GlProgram plainProgram{false};
  GlProgram maskedProgram{true};
  GlMesh mesh;
  // For each depth of nesting, the opacity that the shape masks down to it leave to each pixel.
  std::vector<std::unique_ptr<GlTexture>> masks;
  std::vector<DrawList::Point> points;
};

}  // namespace quorbit
