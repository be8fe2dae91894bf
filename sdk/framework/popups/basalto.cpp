/*
 * Keeps the map from keys to mounted controllers. MountNamed loads, spawns, hides and files a
 * copy, and the Unmount methods take it out and dispose of it. A key is erased together with its
 * last controller, which lets IsAny answer from the map alone.
 */
#include "sdk/framework/popups/basalto.h"

#include <algorithm>

namespace quorbit::OrteliaGames::inline BasaltoCore {

SceneObject& Basalto::FetchRoot() {
  SceneObject* tagged = The<World>().FindByTag(TOP_CANVAS_TAG);
  defaultRoot = tagged ? tagged : &Owner();
  return *defaultRoot;
}

SceneObject* Basalto::MountNamed(std::string_view name, SceneObject& root, const std::string& key) {
  const TemplateRef asset = Loader->Load(name);
  SceneObject* copy = asset ? Manager->Spawn(asset, root) : nullptr;
  if (!copy) {
    LogError(asset ? "{0} cannot not be spawned." : "{0} cannot not be loaded.", name);
    return nullptr;
  }
  copy->SetActive(false);
  Register(key, copy->Find<Controller<>>());
  return copy;
}

void Basalto::Unmount(Controller<>& controller) {
  Unregister(controller);
  Manager->Dispose(controller.Owner());
}

void Basalto::Unmount(const std::string& key) {
  // Indexing the map creates a missing key, so an unknown one is turned away first.
  if (!IsAny(key)) return;
  // Walks a copy, so the loop does not depend on the list staying unchanged while objects are
  // disposed of.
  for (const auto& controller : Controllers(activeControllers[key])) {
    if (controller) Manager->Dispose(controller->Owner());
  }
  activeControllers.erase(key);
}

std::optional<std::string> Basalto::TryGetKey(Handle<Controller<>> controller) const {
  for (const auto& [key, controllers] : activeControllers) {
    // A list can hold empty handles of destroyed controllers, and an empty argument would match
    // one of those.
    if (controller && std::ranges::count(controllers, controller) > 0) return key;
  }
  return std::nullopt;
}

void Basalto::GroupUnderKey(Handle<Controller<>> controller, const std::string& key) {
  // An unregistered controller falls back to the key itself and so is left alone, like one already
  // there. One filed under "a" moves when the key is "b".
  if (TryGetKey(controller).value_or(key) == key) return;
  Unregister(controller);
  Register(key, controller);
}

void Basalto::CleanNullified() {
  // The copy keeps the iteration valid while the call erases keys from the real map.
  for (const auto& [key, controllers] : OrderedMap(activeControllers)) CleanNullified(key);
}

void Basalto::CleanNullified(const std::string& key) {
  Controllers& controllers = activeControllers[key];
  std::erase(controllers, nullptr);
  if (controllers.empty()) activeControllers.erase(key);
}

void Basalto::Unregister(Handle<Controller<>> controller) {
  const auto key = TryGetKey(controller);
  if (!key) return;
  Controllers& controllers = activeControllers[*key];
  controllers.erase(std::ranges::find(controllers, controller));
  if (controllers.empty()) activeControllers.erase(*key);
}

}  // namespace quorbit::OrteliaGames::inline BasaltoCore
