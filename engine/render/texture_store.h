#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/gl.h"
#include "engine/render/shelf_packer.h"

namespace quorbit {

// The GPU's copies of textures. All but the large ones share one atlas, so that they can be drawn in one call. When
// it is full it starts again with what the frame needs, and grows if that is much.
class TextureStore {
 public:
  struct Place {
    GlTexture* page;
    Rect uv;
  };

  // Uploads what the list needs, and lets go of the copies of textures that are gone.
  void Prepare(const DrawList& list);

  // Of a texture of the list last prepared. Null is plain white.
  Place Find(const Texture* texture) const;

 private:
  using Source = std::shared_ptr<const Texture>;

  struct Copy {
    std::weak_ptr<const Texture> source;
    std::optional<std::uint64_t> version;
    std::unique_ptr<GlTexture> page;  // Null for one in the atlas.
    glm::ivec2 corner{0};             // Of its slot there.
  };

  std::vector<Source> SourcesOf(const DrawList& list) const;
  void GiveOwnPage(const Source& texture);
  bool TryPlace(const Source& texture);
  void RestartAtlas(std::vector<Source> textures);
  void Refresh(const Texture& texture);

  static Source MakeWhite();

  const Source white = MakeWhite();
  std::unordered_map<const Texture*, Copy> copies;
  std::unique_ptr<GlTexture> atlas;
  ShelfPacker packer{0};
};

}  // namespace quorbit
