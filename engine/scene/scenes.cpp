/*
 * Load and Unload only queue a request and hand back its SceneChange; CarryOutRequests runs the
 * queue from the front in the CleanUp phase. LoadNow does the work of a load: it builds the scene,
 * unloads the old ones if asked, moves the new roots into the world and raises the events.
 * `loaded` holds scene names in load order, while the name of the active scene lives in the World.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "engine/scene/content_reader.h"
#include "engine/scene/documents.h"

namespace quorbit {
namespace {

const Node& SceneDocument(std::string_view name) {
  const Node* document = The<Documents>().Find(Format("scenes/{0}", name));
  if (!document) throw Error("there is no scene named \"{0}\"", name);
  return *document;
}

const std::vector<std::string>& SceneList() { return The<Application>().Config().scenes; }

}  // namespace

Scenes::Scenes() : world(The<World>()) {
  Runtime::Current().On(Phase::CleanUp).Subscribe([this] { CarryOutRequests(); });
}

std::shared_ptr<SceneChange> Scenes::Load(std::string_view name, LoadMode mode) {
  // The result is dropped: the lookup is here to throw at the caller, not frames later from the
  // queue. LoadNow looks the document up again.
  SceneDocument(name);
  return Queue([this, name = std::string(name), mode] { LoadNow(name, mode); });
}

std::shared_ptr<SceneChange> Scenes::Unload(std::string_view name) {
  return Queue([this, name = std::string(name)] {
    UnloadNow({name});
    // The scene loaded longest ago takes over. If none is left, the active name stays that of the
    // scene that went, and the next LoadNow reports it as the previous one.
    if (name == ActiveName() && !loaded.empty()) SetActive(loaded.front());
  });
}

void Scenes::LoadNow(const std::string& name, LoadMode mode) {
  // The scene is built in an inactive holder first: a file that fails leaves the old scenes as they were.
  const Node written = The<Documents>().Substitute(SceneDocument(name));
  SceneObject& holder = world.Build(name, nullptr, [&](SceneObject& object) {
    ContentReader().Fill(object, written);
    if (!object.components.empty()) throw ContentError(written.where, "expected only children at the top of a scene");
    object.active = false;
    // Build gave the holder the active scene's name. Left so, UnloadNow would take it for a root
    // of a leaving scene and destroy it with the new content.
    object.scene.clear();
  });

  // A copy, because UnloadNow erases from `loaded` while it still looks names up in the list it
  // was given.
  if (mode == LoadMode::Single) UnloadNow(std::vector(loaded));
  loaded.push_back(name);
  const std::string previous = ActiveName();
  const bool becomesActive = loaded.size() == 1;
  if (becomesActive) world.activeScene = name;

  // All roots are in place and active before the first hook runs, so that they can find each other.
  std::vector<Component*> components;
  // Emptying the holder's list first matters: Discard deletes whatever children it still finds
  // there.
  for (SceneObject* root : std::exchange(holder.children, {})) {
    root->parent = nullptr;
    root->scene = name;
    world.roots.push_back(root);
    root->MarkActivity(components);
  }
  world.Discard(holder);
  SceneObject::Notify(components);

  if (becomesActive) activeSceneChanged.Raise(previous, name);
  sceneLoaded.Raise(name);
}

bool Scenes::IsLoaded(std::string_view name) const { return std::ranges::count(loaded, name) > 0; }

void Scenes::SetActive(const std::string& name) {
  if (!IsLoaded(name)) throw Error("the scene \"{0}\" is not loaded", name);
  if (name != ActiveName()) activeSceneChanged.Raise(std::exchange(world.activeScene, name), name);
}

int Scenes::Count() const { return static_cast<int>(SceneList().size()); }

int Scenes::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(SceneList(), name);
  return found == SceneList().end() ? -1 : static_cast<int>(found - SceneList().begin());
}

const std::string& Scenes::NameAt(int index) const {
  if (index < 0 || index >= Count()) throw Error("there is no scene with the index {0}", index);
  return SceneList()[index];
}

std::shared_ptr<SceneChange> Scenes::Queue(std::function<void()> carryOut) {
  return requests.emplace_back(std::make_shared<SceneChange>(), std::move(carryOut)).change;
}

void Scenes::CarryOutRequests() {
  // The count is fixed beforehand, so a request queued by a hook or handler during this pass waits
  // for the next CleanUp.
  for (auto due = requests.size(); due > 0; --due) {
    requests.front().change->progress = SceneChange::kReadyProgress;
    if (!requests.front().change->allowActivation) return;
    const Request request = std::move(requests.front());
    requests.pop_front();
    request.change->progress = 1;
    try {
      request.carryOut();
      request.change->done.Resolve();
    } catch (...) {
      ReportFault("a change of scene");
      // A failed change rejects its own future only; the loop goes on to the next one.
      request.change->done.Reject(std::current_exception());
    }
  }
}

void Scenes::UnloadNow(const std::vector<std::string>& names) {
  const auto isLeaving = [&](const std::string& scene) { return std::ranges::count(names, scene) > 0; };
  for (SceneObject* root : world.roots) {
    if (isLeaving(root->scene)) root->Destroy();
  }
  world.DestroyDoomed();
  // A name loaded twice is in the list twice, and both entries go at once, as do the roots of
  // both.
  std::erase_if(loaded, isLeaving);
}

}  // namespace quorbit
