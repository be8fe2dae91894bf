#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "game/flow/cells/base_cell_manager.h"

// A small level world shown in a cell of the canvas. The world's camera draws into a texture that an image on the
// canvas (the mirror) shows, and touches on the screen are carried back into the world as points on its plane. The
// cell also keeps the two ways such a level can run out: a row of hearts or a stopwatch, after which it offers another
// go for a rewarded video.
namespace quorbit {

// The world side: the root of a world asset, with its camera and its level script. It turns positions relative to
// the mirror (-0.5 to 0.5 across it) into world points, and tells the cell of the world's success and failures.
class WorldController : public Component {
 public:
  static void Describe(Type<WorldController>& type);

  // The camera draws into `texture` and sees the world's own rectangle, when it has one.
  void Initialize(std::shared_ptr<const Texture> texture);
  void ReleaseResources();

  virtual void OnFingerDown(Vec2 fingerPosition);
  virtual void OnFingerUp();
  virtual void OnFingerDrag(Vec2 fingerPosition);
  virtual void OnFingerTap(Vec2 fingerPosition);
  virtual void TranslateInput(Vec2 fingerPosition);
  virtual bool IsObjectInsideLimits() const;

  Handle<Camera> cam;
  Vec2 ViewportTouchPosition{0};  // 0 to 1 inside the view.
  Vec2 TranslatedTouchPosition{0};
  bool IsInputInsideLimits = false;
  bool IsTouchOn = false;
  Event<> OnSuccessDelegate;
  Event<> OnFailureDelegate;

 protected:
  Vec2 _viewportLimits{0};  // Half the view's height, on both axes.
  Vec2 _scale{1};           // The texture's width over its height, and 1.
};

// One finger anywhere on the screen, as a position relative to this object's rectangle: from -0.5 to 0.5 across it.
// A touch that starts outside is followed too; what it means is for whoever listens to decide.
class SimpleSingleTouchController : public Component {
 public:
  static void Describe(Type<SimpleSingleTouchController>& type);

  Vec2 LocalPosition(Vec2 screenPosition) const;

 protected:
  void OnUpdate() override;

  virtual void HandleFingerDrag(Vec2 /*localScreenPosition*/) {}
  virtual void HandleFingerDown(Vec2 /*localScreenPosition*/) {}
  virtual void HandleFingerUp(Vec2 /*localScreenPosition*/) {}

  bool _isTouchOn = false;
  Vec2 _screenPosition{0};
};

// The image that shows the world, and passes its finger on to the world's controller.
class MirrorController : public SimpleSingleTouchController {
 public:
  static void Describe(Type<MirrorController>& type);

  void InitializeTheWorld(SceneObject* threeDimensionalWorldGo, bool setParentItself);

  Handle<Image> RawImage;
  Handle<SceneObject> WorldInstance;
  Handle<WorldController> worldController;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void HandleFingerDrag(Vec2 localScreenPosition) override;
  void HandleFingerDown(Vec2 localScreenPosition) override;
  void HandleFingerUp(Vec2 localScreenPosition) override;

 private:
  bool _initialized = false;
};

// The cell on the canvas that hosts the world of the level in play.
class CanvasCellController : public Component {
 public:
  enum FailureMode { kNoLimit = 0, kStopwatch = 1, kHearts = 2 };
  static constexpr int kHeartCount = 5;
  static constexpr int kDefaultDuration = 30;

  static void Describe(Type<CanvasCellController>& type);

  // The world of a loaded level asset, and its script, which hears the results.
  void SetWorldObject(SceneObject& asset);
  // Links and starts the world set last, with the hearts or the stopwatch.
  void Initialize();
  // Links and starts a world without them.
  void Initialize(SceneObject& asset);
  // Another go, after a rewarded video: full hearts or a fresh stopwatch, and drawing allowed again.
  void ResetCellManager();
  void ReleaseResources();
  void DecreaseRemainingTime();

  virtual void OnSuccess();
  virtual void OnFailure();

  int RemainingTime() const { return _remainingTime; }
  int RemainingHearts() const { return _remainingHeart; }
  Handle<WorldController> WorldControllerInUse() const { return worldController; }

  Handle<WorldController> _worldObject;
  Handle<MirrorController> _mirror;
  Handle<BaseCellManager> _baseCellManager;
  bool _setWorldParentToCell = true;
  Handle<SceneObject> heartContainer;
  std::vector<Handle<SceneObject>> heartList;
  Handle<SceneObject> stopWatchContainer;
  Handle<Image> stopWatchBar;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Whether the world takes strokes: off once the hearts or the time have run out.
  void SetCanDraw(bool canDraw);

 private:
  static int LevelType();
  static int Duration();
  void Link();
  void SetUpFailureMode();
  void SetUpHearts();
  void SetUpStopwatch();
  void RestartCountdown();
  void ShowRewardedPopUp();
  void Unlink();

  Handle<SceneObject> worldInstance;
  Handle<WorldController> worldController;
  int _remainingTime = 0;
  int _remainingHeart = kHeartCount;
};

}  // namespace quorbit
