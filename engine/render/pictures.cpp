#include "engine/render/pictures.h"

#include <cstdlib>

#include "engine/core/asset_folder.h"

namespace quorbit {
namespace {

// Of pixels that are not on show: enough for the pictures of a screen that is scrolled through, such as the tiles of
// the map, to stay while they are out of sight. Trimming goes down to half of this, so that it is seldom needed.
constexpr std::size_t kMostIdleBytes = 16 << 20;

}  // namespace

Pictures::Entry& Pictures::Load(const PictureRef& picture) {
  if (const auto found = entries.find(picture.name); found != entries.end()) return found->second;
  const std::string file = std::string(kFolder) + picture.name;
  if (!The<AssetFolder>().Has(file)) throw Error("the picture \"{0}\" was not packed", picture.name);
  return entries[picture.name] = {Picture::Decode(The<AssetFolder>().Read(file))};
}

Vec2 Pictures::SizeOf(const PictureRef& picture) { return Load(picture).picture->Size(); }

std::shared_ptr<const Texture> Pictures::Rasterize(const PictureRef& picture, Vec2 pixels) {
  Entry& entry = Load(picture);
  const glm::ivec2 size = glm::clamp(glm::round(glm::min(pixels, entry.picture->FinestSize())), 1.0f, kLongestSide);
  // A picture that moves is settled on whole pixels, and its size may then round a pixel either way: that much is
  // not worth drawing it again for.
  for (Raster& raster : entry.rasters) {
    if (std::abs(raster.texture->Width() - size.x) > 1 || std::abs(raster.texture->Height() - size.y) > 1) continue;
    raster.lastUse = round;
    return raster.texture;
  }
  const auto texture = std::make_shared<const Texture>(entry.picture->Rasterize(size.x, size.y));
  entry.rasters.push_back({texture, round});
  cachedBytes += texture->Pixels().size_bytes();
  ++rasterizedCount;
  return texture;
}

void Pictures::Trim() {
  const std::int64_t ended = round++;
  if (cachedBytes <= kMostIdleBytes) return;

  std::vector<Raster*> idle;
  std::size_t idleBytes = 0;
  for (auto& [name, entry] : entries) {
    for (Raster& raster : entry.rasters) {
      if (raster.lastUse == ended) continue;
      idle.push_back(&raster);
      idleBytes += raster.texture->Pixels().size_bytes();
    }
  }
  if (idleBytes <= kMostIdleBytes) return;

  std::ranges::sort(idle, {}, &Raster::lastUse);
  for (Raster* raster : idle) {
    if (idleBytes <= kMostIdleBytes / 2) break;
    const std::size_t bytes = std::exchange(raster->texture, nullptr)->Pixels().size_bytes();
    idleBytes -= bytes;
    cachedBytes -= bytes;
  }
  for (auto& [name, entry] : entries)
    std::erase_if(entry.rasters, [](const Raster& raster) { return !raster.texture; });
  std::erase_if(entries, [](const auto& named) { return named.second.rasters.empty(); });
}

}  // namespace quorbit
