#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/scene/resources.h"
#include "game/bonus/bonus_level_cell_manager.h"
#include "game/flow/cells/base_cell_manager.h"
#include "game/flow/puzzles/single_touch_controller.h"

// A game that lives in a world of its own, drawn by its own camera into a texture that an image in a level cell shows
// (the mirror), and played through touches on that image, carried into the world's plane. The world tells the cell of
// its success and failure. Objects of the cell can be mirrored into the world and back.
namespace quorbit {

class WorldToCanvasObject;
class WorldToCanvasRenderer;

using OnWorldGameSuccess = Event<>;
using OnWorldGameFailure = Event<>;

// The world side: the root of a world template, with its camera. It turns touches relative to the mirror (-0.5 to
// 0.5 across it) into points of its own plane, where ±`ViewportLimits` spans the whole image.
class ThreeDimWorldControllerBase : public Component {
 public:
  static void Describe(Type<ThreeDimWorldControllerBase>& type);

  virtual void OnFingerDown(Vec2 fingerPosition);
  virtual void OnFingerUp();
  virtual void OnFingerDrag(Vec2 fingerPosition);
  virtual void OnFingerTap(Vec2 fingerPosition);
  virtual void OnFingerSwipe(Vec2 /*swipeDirection*/) {}
  virtual void TranslateInput(Vec2 fingerPosition);
  virtual bool IsObjectInsideLimits(Vec2 objectLocalPosition, float borderScale) const;
  virtual void Dispose() {}

  // The camera draws this world alone into `texture`, framing the world's own rectangle.
  void Initialize(std::shared_ptr<const Texture> texture);
  void ReleaseResources();

  // Moves world object `reflectionObjectIndex` to where a point of the mirror lies in the world.
  void ReflectPosition(int reflectionObjectIndex, Vec2 newPosition);
  // Where world object `reflectionObjectIndex` lies on the mirror, relative to its corner; (0, 0) for none.
  Vec2 GetReflectedPosition(int reflectionObjectIndex) const;

  Handle<Camera> cam;
  std::vector<Handle<SceneObject>> ReflectionObjects;
  Vec2 ViewportLimits{5, 5};
  Vec2 TablePosition{-20, 0};
  Vec2 ViewportTouchPosition{0};
  Vec2 TranslatedTouchPosition{0};
  bool IsTouchOn = false;
  bool IsInputInsideLimits = false;
  OnWorldGameSuccess OnSuccessDelegate;
  OnWorldGameFailure OnFailureDelegate;

 protected:
  void OnCreate() override;

 private:
  Handle<WorldToCanvasObject> canvasObject;
};

// The mirror: the image in the cell that shows the world. It makes the world from its template and hands the world
// the touches that land on it, as positions relative to its pivot in image sizes.
class MirrorSelectAndDragController : public SingleTouchController {
 public:
  static void Describe(Type<MirrorSelectAndDragController>& type);

  void InitializeTheWorld(const TemplateRef& threeDimensionalWorldGo, bool setParentItself);
  Vec2 RescaleFingerPosition(const Finger& finger) const;
  void ReflectPosition(int index);
  void ReflectAllPositions();
  void ApplyReflectedPositionOfWorldObject(int index);
  void PickReflectionObject(int index) { pickedReflectionObjectIndex = index; }
  void DropReflectionObject(int /*index*/) { pickedReflectionObjectIndex = -1; }
  // Lets go of the texture and takes the world away. Safe to call again.
  void Dispose();

  void HandleFingerUp(Finger& finger) override;
  void HandleFingerDown(Finger& finger) override;

  Handle<ThreeDimWorldControllerBase> WorldController() const { return worldController; }
  // The canvas side of the texture: the mirror's own image shows it.
  Handle<WorldToCanvasRenderer> Renderer() const;

  Handle<Image> rawImage;
  std::vector<Handle<SceneObject>> ReflectionObjects;
  int pickedReflectionObjectIndex = -1;
  float height = 0;
  float width = 0;
  float scaledHeight = 0;
  float scaledWidth = 0;
  Handle<SceneObject> worldInstance;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  // Whether the finger landed on the mirror itself rather than on something over it, a popup or a button.
  bool LandsOnMirror(const Finger& finger) const;

  Handle<ThreeDimWorldControllerBase> worldController;
};

// What both world cells hold and how they wire the world: made through the mirror at creation, its results heard,
// and, when it is not the cell's child, shown and hidden with the cell.
struct WorldCellLink {
  std::string firstSfxSource;
  TemplateRef threeDimWorldTemplate;
  Handle<SceneObject> worldMirror;
  bool setWorldParentToCell = true;
  Handle<SceneObject> worldInstance;
  Handle<ThreeDimWorldControllerBase> worldController;
  Handle<MirrorSelectAndDragController> mirrorController;

  template <class T>
  static void DescribeFields(Type<T>& type) {
    type.Field("firstSfxSource", &T::firstSfxSource)
        .Field("threeDimWorldTemplate", &T::threeDimWorldTemplate)
        .Field("worldMirror", &T::worldMirror)
        .Field("setWorldParentToCell", &T::setWorldParentToCell);
  }

  // Makes the world through the cell's mirror and lets the cell hear its success and failure.
  template <class T>
  static void Create(T& cell) {
    if (!cell.worldMirror) throw Error("{0} has no world mirror", cell.Owner().Path());
    cell.mirrorController = cell.worldMirror->template Find<MirrorSelectAndDragController>();
    if (!cell.mirrorController) throw Error("{0} is no world mirror", cell.worldMirror->Path());
    cell.mirrorController->InitializeTheWorld(cell.threeDimWorldTemplate, cell.setWorldParentToCell);
    cell.worldInstance = cell.mirrorController->worldInstance;
    cell.worldController = cell.mirrorController->WorldController();
    if (!cell.worldController) return;
    cell.worldController->OnSuccessDelegate.Subscribe(&cell, [&cell] { cell.OnSuccess(); });
    cell.worldController->OnFailureDelegate.Subscribe(&cell, [&cell] { cell.OnFailure(); });
  }

  // A world that is not the cell's child comes and goes with the cell.
  void ShowWorldWithCell(bool shown) {
    if (!setWorldParentToCell && worldInstance) worldInstance->SetActive(shown);
  }

  void PlayFirstSound() const;
};

// A regular level whose riddle is a world's game: the world's success wins the level, its failure is a wrong answer.
class ThreeDimWorldBaseCellManager : public BaseCellManager, public WorldCellLink {
 public:
  static void Describe(Type<ThreeDimWorldBaseCellManager>& type);

  virtual void OnSuccess();
  virtual void OnFailure();

  // What the level's own scene does once the world's game is won: its first chain plays, and the level is won
  // `finalTransitionTime` later. Without one, the world's success wins the level at once.
  Handle<SceneObject> finalTransitionObject;
  float finalTransitionTime = 1.5f;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
};

// A bonus level whose parts are a world's game. What success and failure mean is for the level to say.
class ThreeDimWorldBonusCellManager : public BaseBonusLevelCellManager, public WorldCellLink {
 public:
  static void Describe(Type<ThreeDimWorldBonusCellManager>& type);

  void HintButtonPressed() override {}
  virtual void OnSuccess() {}
  virtual void OnFailure() {}

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quorbit
