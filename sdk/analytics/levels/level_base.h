#pragma once

#include <functional>

#include "engine/scene/resources.h"
#include "sdk/framework/namespaces.h"

// A small level framework for games that have no game manager of their own.
namespace quorbit::OrteliaGames::GameUtilities {

// Describes how one level is loaded and unloaded.
class LevelBase {
 public:
  using Callback = std::function<void()>;

  virtual ~LevelBase() = default;

  // The second callback runs at once, and the first when the work is done.
  virtual void Load(Callback onLoaded, const Callback& onLoading);
  virtual void Unload(Callback unLoaded, const Callback& unLoading);

 protected:
  static void Run(Callback callback);

  Callback Loaded;
  Callback UnLoaded;
};

// Sits on the root of a level's template, and ties the level's life to that object.
class LevelBehaviourBase : public Component {
 protected:
  virtual void Initialize() {}
  virtual void Dispose() {}

  void OnCreate() override;
  void OnDestroy() override;
};

class AssetLevelBase : public LevelBase {
 public:
  static void Describe(Type<AssetLevelBase>& type);

  void Load(Callback onLoaded, const Callback& onLoading) override;
  void Unload(Callback unLoaded, const Callback& unLoading) override;

  Handle<LevelBehaviourBase> BehaviourBase() const { return behaviour; }
  // Reports the level as loaded, or with none as unloaded.
  void SetBehaviourBase(Handle<LevelBehaviourBase> value);

  TemplateRef levelAsset;

 private:
  Handle<LevelBehaviourBase> behaviour;
};

// A level that is a scene, which joins those already loaded.
class SceneLevelBase : public LevelBase {
 public:
  static void Describe(Type<SceneLevelBase>& type);

  static Event<float>& LevelLoadingProgress();
  static Event<float>& LevelUnloadingProgress();

  void Load(Callback onLoaded, const Callback& onLoading) override;
  void Unload(Callback unLoaded, const Callback& unLoading) override;

  int sceneIndex = 0;
  bool setAsActiveScene = false;

 private:
  static Task Loading(int index, bool activate, Callback done);
  static Task Unloading(int index, Callback done);
};

// A configuration asset that holds one level.
template <class T>
class LevelBaseSO : public Asset {
 public:
  static void Describe(Type<LevelBaseSO>& type) { type.Field("Level", &LevelBaseSO::Level); }

  T Level;
};

class AssetLevelBaseSO : public LevelBaseSO<AssetLevelBase> {};
class SceneLevelBaseSO : public LevelBaseSO<SceneLevelBase> {};

}  // namespace quorbit::OrteliaGames::GameUtilities
