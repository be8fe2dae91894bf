/*
 * Loads and unloads game levels made either from a spawned asset or from a scene, and runs the
 * caller's callbacks around it. The base stores the final callback and runs the starting one. An
 * asset level finishes when the behaviour on the spawned object reports its creation or
 * destruction. A scene level finishes in a task that polls the operation and raises progress
 * events.
 */
#include "sdk/analytics/levels/level_base.h"

#include "engine/scene/scenes.h"
#include "sdk/analytics/levels/level_utility.h"
#include "sdk/framework/managers/frame_task_manager.h"

namespace quorbit::OrteliaGames::GameUtilities {
namespace {

// In real seconds. An operation that ends between two polls is noticed at the next one, for
// example after about 0.3 when it took 0.25.
constexpr double kPollInterval = 0.1;

// One instance serves all scene levels, so a listener hears the progress of whichever is loading.
struct SceneLevelEvents {
  Event<float> loading;
  Event<float> unloading;
};

// Null when there is no current level or when it is of another kind. The behaviour callbacks then
// skip the report.
AssetLevelBase* CurrentAssetLevel() { return dynamic_cast<AssetLevelBase*>(LevelUtility::CurrentLevel()); }

}  // namespace

void LevelBase::Load(Callback onLoaded, const Callback& onLoading) {
  Loaded = std::move(onLoaded);
  Run(onLoading);
}

void LevelBase::Unload(Callback unLoaded, const Callback& unLoading) {
  UnLoaded = std::move(unLoaded);
  Run(unLoading);
}

// By value: a callback may load the level again, and so replace itself.
void LevelBase::Run(Callback callback) {
  if (callback) callback();
}

void LevelBehaviourBase::OnCreate() {
  // Reporting to the level runs its Loaded callback, so that callback comes before this
  // behaviour's Initialize.
  if (auto* level = CurrentAssetLevel()) level->SetBehaviourBase(this);
  Initialize();
}

void LevelBehaviourBase::OnDestroy() {
  // Disposal comes first, so the UnLoaded callback that follows finds the behaviour already
  // cleaned up.
  Dispose();
  if (auto* level = CurrentAssetLevel()) level->SetBehaviourBase(nullptr);
}

void AssetLevelBase::Describe(Type<AssetLevelBase>& type) { type.Field("levelAsset", &AssetLevelBase::levelAsset); }

void AssetLevelBase::Load(Callback onLoaded, const Callback& onLoading) {
  // The callbacks must be stored before the spawn, because the new object's OnCreate leads to
  // SetBehaviourBase, which runs Loaded.
  LevelBase::Load(std::move(onLoaded), onLoading);
  The<Resources>().Spawn(levelAsset);
}

void AssetLevelBase::Unload(Callback unLoaded, const Callback& unLoading) {
  LevelBase::Unload(std::move(unLoaded), unLoading);
  // With a behaviour, destroying its owner leads through OnDestroy to the UnLoaded callback.
  // Without one nobody would report, so the callback runs here.
  behaviour ? behaviour->Owner().Destroy() : Run(UnLoaded);
}

void AssetLevelBase::SetBehaviourBase(Handle<LevelBehaviourBase> value) {
  behaviour = value;
  Run(value ? Loaded : UnLoaded);
}

void SceneLevelBase::Describe(Type<SceneLevelBase>& type) {
  type.Field("sceneIndex", &SceneLevelBase::sceneIndex).Field("setAsActiveScene", &SceneLevelBase::setAsActiveScene);
}

Event<float>& SceneLevelBase::LevelLoadingProgress() { return The<SceneLevelEvents>().loading; }
Event<float>& SceneLevelBase::LevelUnloadingProgress() { return The<SceneLevelEvents>().unloading; }

void SceneLevelBase::Load(Callback onLoaded, const Callback& onLoading) {
  LevelBase::Load(std::move(onLoaded), onLoading);
  // The task takes its arguments by value, so a later call that replaces Loaded doesn't change
  // what this one will run.
  FrameTasks::Start(Loading(sceneIndex, setAsActiveScene, Loaded));
}

void SceneLevelBase::Unload(Callback unLoaded, const Callback& unLoading) {
  LevelBase::Unload(std::move(unLoaded), unLoading);
  FrameTasks::Start(Unloading(sceneIndex, UnLoaded));
}

Task SceneLevelBase::Loading(int index, bool activate, Callback done) {
  Scenes& scenes = The<Scenes>();
  const auto load = scenes.Load(index, LoadMode::Additive);
  for (; !load->Done().IsDone(); co_await RealSeconds(kPollInterval)) {
    LevelLoadingProgress().Raise(load->progress);
    // Set again at every poll: activation stays off until the progress reaches the ready mark.
    load->allowActivation = load->progress >= SceneChange::kReadyProgress;
  }
  // The scene becomes active before the callback runs, so the callback can rely on it.
  if (activate) scenes.SetActive(scenes.NameAt(index));
  Run(done);
}

Task SceneLevelBase::Unloading(int index, Callback done) {
  const auto unload = The<Scenes>().Unload(The<Scenes>().NameAt(index));
  // Progress is raised only while the operation is unfinished. Listeners may never see the final
  // value and should take the end from the callback.
  for (; !unload->Done().IsDone(); co_await RealSeconds(kPollInterval))
    LevelUnloadingProgress().Raise(unload->progress);
  Run(done);
}

}  // namespace quorbit::OrteliaGames::GameUtilities
