/*
 * Loads pictures from the data folder into textures along two paths. GetCacheSprite and GetTexture
 * go through Load, which checks the name with LocalFile, reads and decodes before it returns, and
 * keeps the result in `texture`. LoadLocalTexture reads and decodes on a worker, leaves `texture`
 * alone and hands the result straight to an image.
 */
#include "game/startup/images/app_utilities.h"

#include "engine/core/data_folder.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/worker.h"
#include "engine/render/bitmap_codec.h"

namespace quorbit {
namespace {

// The file below the data folder, or empty (and logged) when the name leads out of it or nothing is there.
std::optional<std::filesystem::path> LocalFile(std::string_view url) {
  std::filesystem::path path;
  try {
    path = The<DataFolder>().Path(url);
  } catch (const Error& error) {
    LogWarning("Image URL refused: {0}: {1}", url, error.what());
    return std::nullopt;
  }
  // With an error_code, a lookup that fails gives false instead of throwing, so it ends like a
  // missing file.
  std::error_code unreadable;
  if (!std::filesystem::is_regular_file(path, unreadable)) {
    LogInfo("Image URL: {0}", url);
    return std::nullopt;
  }
  return path;
}

}  // namespace

std::shared_ptr<const Texture> AppUtilities::GetCacheSprite(std::string_view url, int /*textureWidth*/,
                                                            int /*textureHeight*/) {
  return Load(url);
}

std::shared_ptr<const Texture> AppUtilities::GetTexture(std::string_view url) { return Load(url); }

std::shared_ptr<const Texture> AppUtilities::Load(std::string_view url) {
  if (url.empty()) return nullptr;
  const auto path = LocalFile(url);
  if (!path) return nullptr;
  std::string bytes;
  try {
    bytes = ReadFile(*path);
  } catch (const Error& error) {
    LogWarning("{0}", error.what());
    return nullptr;
  }
  // The earlier texture is dropped only once the new bytes are read: a missing file leaves it in
  // place, while a failed decode leaves none.
  texture.reset();
  try {
    texture = std::make_shared<const Texture>(DecodeBitmap(bytes));
  } catch (const Error& error) {
    LogWarning("Image URL {0}: {1}", url, error.what());
  }
  return texture;
}

Task AppUtilities::LoadLocalTexture(std::string url, Handle<Image> receivingImage) {
  std::filesystem::path path;
  try {
    path = The<DataFolder>().Path(url);
  } catch (const Error& error) {
    LogWarning("{0}", error.what());
    co_return;
  }
  const auto decode = [path] { return std::make_shared<const Texture>(DecodeBitmap(ReadFile(path))); };
  const Future<std::shared_ptr<const Texture>> loading = OnWorker(decode);
  co_await loading.Done();
  if (loading.Failed()) {
    LogWarning("{0}", loading.ErrorText());
    co_return;
  }
  // The image may have gone while the worker ran, so the handle is tested after the wait.
  if (receivingImage) receivingImage->texture = loading.Get();
}

}  // namespace quorbit
