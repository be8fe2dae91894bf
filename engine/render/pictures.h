#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/content_ref.h"
#include "engine/render/picture.h"

namespace quorbit {

struct PictureCategory {
  static constexpr std::string_view kName = "picture";
};

// A file of content/art without its extension, or else a prop of the art set, as a field.
using PictureRef = ContentRef<PictureCategory>;

// The packed pictures, and a cache of their pixels at the sizes in use. Asking for one that was not packed throws.
class Pictures {
 public:
  static constexpr std::string_view kFolder = "art/";
  static constexpr float kLongestSide = 4096;

  // In the picture's own units.
  Vec2 SizeOf(const PictureRef& picture);

  // The picture stretched over about that many pixels. Copy it to have a texture to edit.
  std::shared_ptr<const Texture> Rasterize(const PictureRef& picture, Vec2 pixels);

  // Forgets what has gone unused for longest, once there is too much of it. The renderer calls this each frame.
  void Trim();

  std::size_t CachedBytes() const { return cachedBytes; }
  int RasterizedCount() const { return rasterizedCount; }

 private:
  struct Raster {
    std::shared_ptr<const Texture> texture;
    std::int64_t lastUse = 0;
  };

  struct Entry {
    std::unique_ptr<Picture> picture;
    std::vector<Raster> rasters;
  };

  Entry& Load(const PictureRef& picture);

  std::map<std::string, Entry, std::less<>> entries;
  std::int64_t round = 0;
  std::size_t cachedBytes = 0;
  int rasterizedCount = 0;
};

}  // namespace quorbit
