/*
 * Shows a separately spawned world through an image in a level cell and carries touches from that
 * image into the world. The mirror turns a finger position into a fraction of its own size, and
 * the world's controller scales that fraction to its plane using `ViewportLimits`. Reflection
 * objects pair up by index, so both lists must keep the same order. A mirror owns the world it
 * spawned and destroys it in `Dispose`, while the cell managers at the end show and hide the world
 * along with their cell.
 */
#include "game/bonus/world/three_dim_world.h"

#include "engine/render/hit_test.h"
#include "game/bonus/plinko/plinko_canvas.h"
#include "game/bonus/plinko/plinko_world.h"
#include "game/startup/audio/audio_manager.h"

namespace quorbit {
namespace {

// Half the largest float: a point beyond it came from a mirror of no size.
constexpr float kFarthest = std::numeric_limits<float>::max() / 2;

}  // namespace

// --- ThreeDimWorldControllerBase ---

void ThreeDimWorldControllerBase::Describe(Type<ThreeDimWorldControllerBase>& type) {
  type.Field("cam", &ThreeDimWorldControllerBase::cam)
      .Field("ReflectionObjects", &ThreeDimWorldControllerBase::ReflectionObjects)
      .Field("ViewportLimits", &ThreeDimWorldControllerBase::ViewportLimits)
      .Field("TablePosition", &ThreeDimWorldControllerBase::TablePosition);
}

void ThreeDimWorldControllerBase::OnCreate() {
  // A camera already set through the field is kept; the search is only for a controller without
  // one, and it finds inactive cameras too.
  if (!cam) cam = Owner().FindInChildren<Camera>(Search::IncludeInactive);
  canvasObject = Owner().Find<WorldToCanvasObject>();
}

// The texture goes to one receiver only: the canvas object if there is one, otherwise the camera,
// which then also gets this object as its subject.
void ThreeDimWorldControllerBase::Initialize(std::shared_ptr<const Texture> texture) {
  if (canvasObject) {
    canvasObject->Initialize(std::move(texture));
  } else if (cam) {
    cam->subject = &Owner();
    cam->target = std::move(texture);
  }
}

void ThreeDimWorldControllerBase::ReleaseResources() {
  if (canvasObject) canvasObject->ReleaseResources();
  if (cam) cam->target = nullptr;
}

void ThreeDimWorldControllerBase::OnFingerDown(Vec2 fingerPosition) {
  // Set before the position is translated, so an overriding `TranslateInput` already sees the
  // touch as on.
  IsTouchOn = true;
  TranslateInput(fingerPosition);
}

void ThreeDimWorldControllerBase::OnFingerUp() { IsTouchOn = false; }

void ThreeDimWorldControllerBase::OnFingerDrag(Vec2 fingerPosition) { TranslateInput(fingerPosition); }

void ThreeDimWorldControllerBase::OnFingerTap(Vec2 fingerPosition) { TranslateInput(fingerPosition); }

// Expects a fraction measured from the mirror's centre, -0.5 to 0.5 across. With limits (4, 6), a
// finger at (0.25, -0.5) gives the viewport point (0.75, 0) and the plane point (2, -6), which is
// inside because the edges count.
void ThreeDimWorldControllerBase::TranslateInput(Vec2 fingerPosition) {
  ViewportTouchPosition = fingerPosition + Vec2(0.5f);
  TranslatedTouchPosition = 2.0f * fingerPosition * ViewportLimits;
  IsInputInsideLimits = IsObjectInsideLimits(TranslatedTouchPosition, 1);
}

// `b` stretches the limits about the origin: 1 tests the exact area and 1.5 allows half as much
// again on every side.
bool ThreeDimWorldControllerBase::IsObjectInsideLimits(Vec2 q, float b) const {
  return -ViewportLimits.x * b <= q.x && q.x <= ViewportLimits.x * b && -ViewportLimits.y * b <= q.y &&
         q.y <= ViewportLimits.y * b;
}

void ThreeDimWorldControllerBase::ReflectPosition(int index, Vec2 newPosition) {
  // Runs before the index is checked, so the touch fields change even when there is no object to
  // move. It is virtual, so a derived controller's own handling runs here too.
  TranslateInput(newPosition);
  if (index < 0 || index >= static_cast<int>(ReflectionObjects.size()) || !ReflectionObjects[index]) return;
  const Vec2 p = TranslatedTouchPosition;
  // Written as a negated `<=` so that a NaN, which fails every comparison, is turned away along
  // with infinities.
  if (!(std::abs(p.x) <= kFarthest && std::abs(p.y) <= kFarthest)) return;
  ReflectionObjects[index]->SetLocalPosition(p);
}

Vec2 ThreeDimWorldControllerBase::GetReflectedPosition(int index) const {
  if (index < 0 || index >= static_cast<int>(ReflectionObjects.size()) || !ReflectionObjects[index]) return Vec2(0);
  const Vec2 local = ReflectionObjects[index]->LocalPosition();
  return local / (2.0f * ViewportLimits) - Vec2(0.5f);
}

// --- MirrorSelectAndDragController ---

void MirrorSelectAndDragController::Describe(Type<MirrorSelectAndDragController>& type) {
  type.Base<SingleTouchController>()
      .Field("rawImage", &MirrorSelectAndDragController::rawImage)
      .Field("ReflectionObjects", &MirrorSelectAndDragController::ReflectionObjects);
}

void MirrorSelectAndDragController::OnCreate() {
  if (!rawImage) rawImage = Owner().Find<Image>();
}

Handle<WorldToCanvasRenderer> MirrorSelectAndDragController::Renderer() const {
  return Owner().Find<WorldToCanvasRenderer>();
}

// The new world replaces the one in `worldInstance`, and `Dispose` destroys only the world held
// there, so dispose of an earlier one first. A world without a controller is logged and kept; the
// other methods test `worldController` and then pass it no input.
void MirrorSelectAndDragController::InitializeTheWorld(const TemplateRef& threeDimensionalWorldGo,
                                                       bool setParentItself) {
  SceneObject& world = The<Resources>().Spawn(threeDimensionalWorldGo);
  worldInstance = &world;
  worldController = world.Find<ThreeDimWorldControllerBase>();
  if (!worldController) LogError("{0} has no world controller", threeDimensionalWorldGo.name);
  if (setParentItself) world.SetParent(&Owner(), Keep::WorldPlacement);
}

void MirrorSelectAndDragController::OnStart() {
  SingleTouchController::OnStart();
  // The size is measured once here, and the scaled size follows from it. It has to precede
  // `ReflectAllPositions`, because `ReflectPosition` does nothing while the width or height is 0.
  const Rect rect = Owner().LocalRect();
  height = rect.Size().y;
  width = rect.Size().x;
  scaledHeight = height * ScaleAdjustment.y;
  scaledWidth = width * ScaleAdjustment.x;
  ReflectAllPositions();
}

// With width 400, scale 2 and position adjustment 100, the scaled width is 800 and the pivot 200,
// so a finger at x 600 gives (600 - 200) / 800 = 0.5, the right edge. A mirror of no size yields
// the centre instead of a division by zero.
Vec2 MirrorSelectAndDragController::RescaleFingerPosition(const Finger& finger) const {
  if (scaledWidth == 0 || scaledHeight == 0) return Vec2(0);
  const Vec2 pivot = PositionAdjustment * ScaleAdjustment;
  return (finger.position - pivot) / Vec2(scaledWidth, scaledHeight);
}

bool MirrorSelectAndDragController::LandsOnMirror(const Finger& finger) const {
  if (!rawImage) return true;
  const std::vector<Graphic*> under = GraphicsAt(finger.position);
  // The mirror must be the first graphic reported, not merely one of them, so a graphic listed
  // ahead of it keeps the touch. Without a `rawImage` every touch is accepted.
  return !under.empty() && under.front() == static_cast<const Graphic*>(rawImage.Get());
}

void MirrorSelectAndDragController::HandleFingerDown(Finger& finger) {
  if (!LandsOnMirror(finger)) return;
  SingleTouchController::HandleFingerDown(finger);
  if (worldController) worldController->OnFingerDown(RescaleFingerPosition(finger));
}

void MirrorSelectAndDragController::HandleFingerUp(Finger& finger) {
  // Read before the base class handles the release, since that may clear `currentFinger`. Another
  // finger lifting does not end the touch in the world.
  const bool held = currentFinger.Get() == &finger;
  SingleTouchController::HandleFingerUp(finger);
  if (held && worldController) worldController->OnFingerUp();
}

void MirrorSelectAndDragController::OnUpdate() {
  // Sent on every update while a finger is held, even if it has not moved, so the world's drag
  // handler must cope with repeated positions.
  if (currentFinger && worldController) worldController->OnFingerDrag(RescaleFingerPosition(*currentFinger));
  ReflectPosition(pickedReflectionObjectIndex);
}

void MirrorSelectAndDragController::ReflectPosition(int index) {
  if (index < 0 || index >= static_cast<int>(ReflectionObjects.size()) || !ReflectionObjects[index]) return;
  if (!worldController || width == 0 || height == 0) return;
  const Vec2 local = ReflectionObjects[index]->LocalPosition();
  // Dividing by the size makes the position a fraction, as for a finger: x 100 on a mirror 400
  // wide is 0.25, which the world places at half its x limit.
  worldController->ReflectPosition(index, local / Vec2(width, height));
}

void MirrorSelectAndDragController::ReflectAllPositions() {
  for (int i = 0; i < static_cast<int>(ReflectionObjects.size()); ++i) ReflectPosition(i);
}

void MirrorSelectAndDragController::ApplyReflectedPositionOfWorldObject(int index) {
  if (index < 0 || index >= static_cast<int>(ReflectionObjects.size()) || !ReflectionObjects[index]) return;
  if (!worldController) return;
  const Vec2 r = worldController->GetReflectedPosition(index);
  ReflectionObjects[index]->SetLocalPosition(r * Vec2(width, height));
}

// The image and renderer let go of the picture first, then the controller releases its resources,
// and only then is the world object destroyed. Clearing both handles makes a later call, such as
// the one from `OnDestroy`, pass over the world.
void MirrorSelectAndDragController::Dispose() {
  if (rawImage) rawImage->texture = nullptr;
  if (const Handle<WorldToCanvasRenderer> renderer = Renderer()) renderer->ReleaseResources();
  if (worldController) {
    worldController->ReleaseResources();
    worldController->Dispose();
  }
  if (worldInstance) worldInstance->Destroy();
  worldInstance = nullptr;
  worldController = nullptr;
}

// The world was made for this mirror: it goes with it, also when a level is left without being won.
void MirrorSelectAndDragController::OnDestroy() { Dispose(); }

// --- The cells ---

void WorldCellLink::PlayFirstSound() const {
  // Stays silent when no sound is named or no audio manager has been created yet.
  if (!firstSfxSource.empty() && AudioManager::IsCreated()) AudioManager::Instance()->PlaySFX(firstSfxSource);
}

void ThreeDimWorldBaseCellManager::Describe(Type<ThreeDimWorldBaseCellManager>& type) {
  WorldCellLink::DescribeFields(type.Base<BaseCellManager>());
  type.Field("finalTransitionObject", &ThreeDimWorldBaseCellManager::finalTransitionObject)
      .Field("finalTransitionTime", &ThreeDimWorldBaseCellManager::finalTransitionTime);
}

void ThreeDimWorldBaseCellManager::OnCreate() {
  BaseCellManager::OnCreate();
  WorldCellLink::Create(*this);
}

void ThreeDimWorldBaseCellManager::OnStart() {
  BaseCellManager::OnStart();
  PlayFirstSound();
}

void ThreeDimWorldBaseCellManager::OnEnable() {
  BaseCellManager::OnEnable();
  // The world need not be a child of the cell, as `InitializeTheWorld` can leave it unparented, so
  // its visibility is passed on explicitly here and in `OnDisable`.
  ShowWorldWithCell(true);
}

void ThreeDimWorldBaseCellManager::OnDisable() {
  BaseCellManager::OnDisable();
  ShowWorldWithCell(false);
}

void ThreeDimWorldBaseCellManager::OnSuccess() {
  // Without a transition object success is reported at once; otherwise the final sequence is
  // started and nothing is reported from here.
  if (!finalTransitionObject) return ReportSuccess();
  StartFinalSequence(finalTransitionObject, 0, finalTransitionTime);
}

void ThreeDimWorldBaseCellManager::OnFailure() { ReportFailure(); }

void ThreeDimWorldBonusCellManager::Describe(Type<ThreeDimWorldBonusCellManager>& type) {
  WorldCellLink::DescribeFields(type.Base<BaseBonusLevelCellManager>());
}

void ThreeDimWorldBonusCellManager::OnCreate() {
  // The link is created before the base step, the reverse of `ThreeDimWorldBaseCellManager`.
  // Swapping the two changes what the base class finds when its own `OnCreate` runs.
  WorldCellLink::Create(*this);
  BaseBonusLevelCellManager::OnCreate();
}

void ThreeDimWorldBonusCellManager::OnStart() {
  BaseBonusLevelCellManager::OnStart();
  PlayFirstSound();
}

void ThreeDimWorldBonusCellManager::OnEnable() {
  BaseBonusLevelCellManager::OnEnable();
  ShowWorldWithCell(true);
}

void ThreeDimWorldBonusCellManager::OnDisable() {
  BaseBonusLevelCellManager::OnDisable();
  ShowWorldWithCell(false);
}

}  // namespace quorbit
