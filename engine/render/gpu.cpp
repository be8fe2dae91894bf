/*
 * Turns a draw list into GL calls. The textures are made ready first, then the points and indices
 * of all passes go up as one mesh while neighbouring runs merge into batches, and last the passes
 * are drawn in order. A batch with a mask number paints a mask, and one with a mask depth above 0
 * is cut by the mask one level further out.
 */
#include "engine/render/gpu.h"

namespace quorbit {

int Gpu::Draw(const DrawList& list) {
  textures.Prepare(list);
  const auto batches = UploadBatches(list);
  int drawCalls = 0;
  for (std::size_t i = 0; i < list.passes.size(); ++i) {
    DrawPass(list.passes[i], batches[i]);
    drawCalls += std::ssize(batches[i]);
  }
  return drawCalls;
}

std::vector<std::vector<Gpu::Batch>> Gpu::UploadBatches(const DrawList& list) {
  points = list.points;
  std::vector<std::vector<Batch>> batchesByPass;
  // Points and indices are taken in the order of the runs. The indices go up unchanged, so they
  // have to count from the first point of the whole list.
  std::size_t nextPoint = 0;
  std::size_t nextIndex = 0;
  for (const DrawList::Pass& pass : list.passes) {
    std::vector<Batch>& batches = batchesByPass.emplace_back();
    for (const DrawList::Run& run : pass.runs) {
      const auto [page, uv] = textures.Find(run.texture.get());
      for (DrawList::Point& point : std::span(points).subspan(nextPoint, run.pointCount)) {
        // Moves the uv to the texture's part of its page: where that spans 0.25 to 0.5, a uv of
        // 0.5 becomes 0.375. This is why the points are copied.
        point.uv = uv.min + point.uv * uv.Size();
      }
      const Batch* last = batches.empty() ? nullptr : &batches.back();
      if (!last || last->page != page || last->maskDepth != run.maskDepth || last->maskNumber != run.maskNumber) {
        batches.push_back({page, run.maskDepth, run.maskNumber, nextIndex, 0});
      }
      batches.back().indexCount += run.indexCount;
      nextPoint += run.pointCount;
      nextIndex += run.indexCount;
    }
  }
  mesh.Upload(points, list.indices);
  return batchesByPass;
}

void Gpu::DrawPass(const DrawList::Pass& pass, const std::vector<Batch>& batches) {
  BindTargetOf(pass);
  BeginTarget(pass.size, pass.window, pass.background);
  int maskNumber = 0;
  for (const Batch& batch : batches) {
    // The target changes only with the number, so successive batches of one mask add to it, and it
    // is cleared once before them.
    if (std::exchange(maskNumber, batch.maskNumber) != batch.maskNumber) {
      if (maskNumber == 0) {
        BindTargetOf(pass);
      } else {
        MaskAt(batch.maskDepth, pass.size).BindAsTarget();
        ClearTarget(Color{}.WithAlpha(0));
      }
    }
    // A batch at depth 2 reads masks[1]. A mask painted at that depth goes into masks[2], so no
    // texture is read while it is drawn into.
    if (batch.maskDepth > 0) masks.at(batch.maskDepth - 1)->Bind(1);
    batch.page->Bind(0);
    (batch.maskDepth > 0 ? maskedProgram : plainProgram).Use(pass.size, pass.target != nullptr);
    mesh.Draw(batch.firstIndex, batch.indexCount);
  }
}

void Gpu::BindTargetOf(const DrawList::Pass& pass) {
  if (pass.target) {
    textures.Find(pass.target.get()).page->BindAsTarget();
  } else {
    BindDisplayAsTarget();
  }
}

GlTexture& Gpu::MaskAt(std::size_t depth, glm::ivec2 size) {
  if (masks.size() <= depth) masks.resize(depth + 1);
  std::unique_ptr<GlTexture>& mask = masks[depth];
  // A mask only ever grows, in each direction by itself, so passes of different sizes can share it
  // without making it anew each time.
  if (mask) size = glm::max(size, mask->Size());
  if (!mask || mask->Size() != size) mask = std::make_unique<GlTexture>(size);
  return *mask;
}

}  // namespace quorbit
