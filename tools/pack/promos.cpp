/*
 * Turns the promo drawings into PNG files at their own size, and copies the map file if content
 * has one. Rasterizing runs inside Produce, so an unchanged drawing is not rendered again.
 */
#include "engine/core/files.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/picture.h"
#include "sdk/engagement/promotion/promo_index.h"
#include "tools/pack/steps.h"

namespace quorbit {

void PackPromos(Packer& packer) {
  for (const auto& [name, source] : packer.Sources("art/promo/", ".svg")) {
    packer.Produce("promo/" + name + ".png", {source}, [&] {
      const auto picture = Picture::Decode(ReadFile(source));
      const glm::ivec2 size = picture->Size();
      return EncodePng(picture->Rasterize(size.x, size.y));
    });
  }
  const auto map = packer.Sources().find(std::string(OrteliaGames::VantrelModule::LocalCache::kFile));
  if (map != packer.Sources().end()) packer.Copy(map->first, map->second);
}

}  // namespace quorbit
