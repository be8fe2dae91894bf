#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/future.h"
#include "engine/scene/world.h"

namespace quorbit {

// Single takes the place of all loaded scenes; Additive joins them.
enum class LoadMode { Single, Additive };

// A scene on its way in or out.
struct SceneChange {
  static constexpr float kReadyProgress = 0.9f;

  Future<> Done() const { return done.GetFuture(); }

  // While this is false the scene waits at kReadyProgress, and later changes wait behind it.
  bool allowActivation = true;
  float progress = 0;
  Promise<> done;
};

// Loads the files of content/scenes. Changes take place at the end of a frame, in the order asked.
class Scenes {
 public:
  Scenes();

  // Throws for a scene that does not exist.
  std::shared_ptr<SceneChange> Load(std::string_view name, LoadMode mode = LoadMode::Single);
  std::shared_ptr<SceneChange> Load(int index, LoadMode mode = LoadMode::Single) { return Load(NameAt(index), mode); }
  std::shared_ptr<SceneChange> Unload(std::string_view name);

  // Only from outside a frame, as for the first scene.
  void LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);

  bool IsLoaded(std::string_view name) const;

  // The active scene gets the root objects that code creates.
  const std::string& ActiveName() const { return world.activeScene; }
  void SetActive(const std::string& name);

  // Indexes are places in ApplicationConfig's list. A scene outside it has the index -1.
  int Count() const;
  int IndexOf(std::string_view name) const;
  const std::string& NameAt(int index) const;

  Event<const std::string&, const std::string&> activeSceneChanged;  // From, to.
  Event<const std::string&> sceneLoaded;

 private:
  struct Request {
    std::shared_ptr<SceneChange> change;
    std::function<void()> carryOut;
  };

  std::shared_ptr<SceneChange> Queue(std::function<void()> carryOut);
  void CarryOutRequests();
  void UnloadNow(const std::vector<std::string>& names);

  World& world;
  std::vector<std::string> loaded;
  std::deque<Request> requests;
};

}  // namespace quorbit
