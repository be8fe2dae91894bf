#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "sdk/framework/modules/singleton.h"
#include "sdk/framework/popups/controller.h"
#include "sdk/framework/popups/ui_strategies.h"

namespace quorbit::OrteliaGames::inline BasaltoCore {

// The registry of popups. Mounting makes a hidden copy of a controller's asset and files it under a key; the caller
// then fills the model and opens it. A controller destroyed behind the registry's back is dropped when it is noticed.
class Basalto : public SingletonBehaviour<Basalto> {
 public:
  using Controllers = std::vector<Handle<Controller<>>>;

  static constexpr std::string_view TOP_CANVAS_TAG = "TopCanvas";

  static void Describe(Type<Basalto>& type) { type.Field("defaultRoot", &Basalto::defaultRoot); }

  // The object tagged TOP_CANVAS_TAG, or else the registry's own.
  SceneObject& UiRoot() { return defaultRoot ? *defaultRoot : FetchRoot(); }

  // A new copy every time. Empty, with an error in the log, when the asset is missing.
  template <class TController>
  Handle<TController> Mount(SceneObject& root, const std::string& key = {}) {
    SceneObject* copy = MountNamed(kTypeName<TController>, root, key);
    return copy ? copy->Find<TController>() : nullptr;
  }

  template <class TController>
  Handle<TController> Mount(const std::string& key = {}) {
    return Mount<TController>(UiRoot(), key);
  }

  // Reuses a controller of the type, under whatever key it is.
  template <class TController>
  Handle<TController> MountSingle(SceneObject& root, const std::string& key = {}) {
    const Handle<TController> existing = FindFirst<TController>();
    return existing ? existing : Mount<TController>(root, key);
  }

  template <class TController>
  Handle<TController> MountSingle(const std::string& key = {}) {
    return MountSingle<TController>(UiRoot(), key);
  }

  void Register(Handle<Controller<>> controller) { Register("", controller); }
  void Register(const std::string& key, Handle<Controller<>> controller) {
    activeControllers[key].push_back(controller);
  }

  // Each destroys the controllers' objects at the end of the frame.
  void Unmount(Controller<>& controller);
  void Unmount(const std::string& key);

  template <class TController>
  void Unmount() {
    for (const Handle<TController>& controller : FindAll<TController>()) Unmount(*controller);
  }

  // The list itself, with any controllers that are gone. Null for a key that is not in use.
  const Controllers* TryGetWithKey(const std::string& key) const { return activeControllers.Find(key); }
  std::optional<std::string> TryGetKey(Handle<Controller<>> controller) const;
  bool IsAny() const { return !activeControllers.empty(); }
  bool IsAny(const std::string& key) const { return activeControllers.contains(key); }

  template <class TController>
  bool TryGetWithType(std::vector<Handle<TController>>& list) {
    list = FindAll<TController>();
    return !list.empty();
  }

  template <class TController>
  Handle<TController> FindFirst() {
    const auto found = Matching<TController>();
    if (!found.empty()) return found.front();
    CleanNullified();
    return {};
  }

  template <class TController>
  std::vector<Handle<TController>> FindAll() {
    CleanNullified();
    return Matching<TController>();
  }

  void GroupUnderKey(Handle<Controller<>> controller, const std::string& key);
  void CleanNullified();
  void CleanNullified(const std::string& key);

  std::unique_ptr<IUiLoader> Loader = std::make_unique<ResourcesUiLoader>();
  std::unique_ptr<IObjectManager> Manager = std::make_unique<SimpleObjectManager>();

 private:
  template <class TController>
  std::vector<Handle<TController>> Matching() const {
    std::vector<Handle<TController>> found;
    for (const auto& [key, controllers] : activeControllers) {
      for (const auto& controller : controllers) {
        if (auto* match = dynamic_cast<TController*>(controller.Get())) found.push_back(match);
      }
    }
    return found;
  }

  SceneObject& FetchRoot();
  SceneObject* MountNamed(std::string_view name, SceneObject& root, const std::string& key);
  void Unregister(Handle<Controller<>> controller);

  Handle<SceneObject> defaultRoot;
  OrderedMap<std::string, Controllers> activeControllers;
};

template <class TController>
Handle<TController> Mount(SceneObject& root, const std::string& key = {}) {
  return Basalto::Instance()->Mount<TController>(root, key);
}

inline void Unmount(Controller<>& controller) { Basalto::Instance()->Unmount(controller); }

}  // namespace quorbit::OrteliaGames::inline BasaltoCore
