#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "game/startup/scene_singletons.h"

namespace quorbit {

// Turns PNG and JPEG files of the data folder into textures, holding one at a time. A "sprite" here is a texture that
// an Image shows whole, centred in its rectangle: set it as the image's `texture`.
//
// Each load lets go of the texture that the one before made, so use one result at a time; an image that still shows
// an earlier one keeps it alive. A name that would lead out of the data folder, a missing file and a damaged picture
// are logged and give none.
class AppUtilities : public SceneSingleton<AppUtilities> {
 public:
  // There is nothing to prepare: the first load makes what it needs.
  void Initialize() {}

  // `url` is a path below the data folder. The size is only that of the texture before the picture fills it, since
  // the texture takes the size of the picture.
  std::shared_ptr<const Texture> GetCacheSprite(std::string_view url, int textureWidth, int textureHeight);
  std::shared_ptr<const Texture> GetTexture(std::string_view url);

  // Reads and decodes the file away from the main thread, then shows it on `receivingImage` if that is still there.
  // A failure is logged.
  static Task LoadLocalTexture(std::string url, Handle<Image> receivingImage);

  // The texture that the last load made, or none.
  const std::shared_ptr<const Texture>& CurrentTexture() const { return texture; }

 private:
  std::shared_ptr<const Texture> Load(std::string_view url);

  std::shared_ptr<const Texture> texture;
};

}  // namespace quorbit
