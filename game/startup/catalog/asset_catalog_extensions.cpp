/*
 * Runs the delayed hiding and release of catalog instances as frame tasks. The two starters check
 * the object once and hand over to the coroutines, which do the waiting.
 */
#include "game/startup/catalog/asset_catalog_extensions.h"

#include "engine/scene/asset_catalog.h"
#include "sdk/framework/managers/frame_task_manager.h"

namespace quorbit {

using OrteliaGames::Toolery::FrameTasks::Start;

void AssetCatalogExtensions::DisableAndReleaseWithDelay(Handle<SceneObject> object, float disableDelay,
                                                        float releaseDelay, std::function<void()> callback) {
  if (object) Start(C_DisableAndReleaseWithDelay(object, disableDelay, releaseDelay, std::move(callback)));
}

Task AssetCatalogExtensions::C_DisableAndReleaseWithDelay(Handle<SceneObject> object, float disableDelay,
                                                          float releaseDelay, std::function<void()> callback) {
  co_await Seconds(disableDelay);
  // The object may have been destroyed during the wait, and the handle is then empty. The callback
  // is skipped too.
  if (!object) co_return;
  object->SetActive(false);
  if (callback) callback();
  co_await Seconds(releaseDelay);
  // Not checked again, unlike after the first wait: the catalog has to be told even if the object
  // has gone meanwhile.
  The<AssetCatalog>().ReleaseInstance(object);
}

void AssetCatalogExtensions::ReleaseWithDelay(Handle<SceneObject> object, float delay) {
  if (object) Start(C_ReleaseWithDelay(object, delay));
}

Task AssetCatalogExtensions::C_ReleaseWithDelay(Handle<SceneObject> object, float delay) {
  co_await Seconds(delay);
  The<AssetCatalog>().ReleaseInstance(object);
}

}  // namespace quorbit
