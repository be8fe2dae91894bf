/*
 * Carries a finger's screen position into a level world and the world's picture and results back
 * out. CanvasCellController::Link ties the pieces together: it creates one texture that the
 * world's camera draws into and the mirror's image shows, and subscribes the cell to the world's
 * success and failure events. On update the touch controller turns the finger into a
 * mirror-relative position, MirrorController forwards it, and WorldController turns it into a
 * world point. SetWorldObject has to come before the Initialize without arguments, which links
 * whatever world was stored last. Results and countdown ticks then decide between the cell manager
 * and the extra-time popup.
 */
#include "game/flow/puzzles/world_to_canvas.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/input/fingers.h"
#include "engine/render/hit_test.h"
#include "engine/render/screen.h"
#include "game/flow/puzzles/single_stroke_drawer.h"
#include "game/screens/popups/extra_time_popup.h"
#include "game/startup/init.h"
#include "sdk/framework/popups/basalto.h"

namespace quorbit {
namespace {

// Must match the handler name registered in CanvasCellController::Describe, because the countdown
// is started and cancelled by this name.
constexpr std::string_view kCountdown = "DecreaseRemainingTime";
// Both the wait before the first tick and the gap between ticks. One tick takes 1 off the
// remaining time, so changing this stretches or shrinks the whole stopwatch.
constexpr double kTick = 1;

void SetActive(const Handle<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// --- WorldController ---

void WorldController::Describe(Type<WorldController>& type) { type.Field("cam", &WorldController::cam); }

void WorldController::Initialize(std::shared_ptr<const Texture> texture) {
  cam = Owner().Find<Camera>();
  if (!cam) {
    LogError("Cam is null");
    return;
  }
  // The world is laid out like a page of the canvas, so its camera frames exactly the world's rectangle.
  const Rect rect = Owner().LocalRect();
  // The orthographic size is half the visible height, so a world 10 units high gets 5. An empty
  // rectangle leaves the camera's own size in force.
  if (!rect.IsEmpty()) cam->orthographicSize = rect.Size().y / 2;
  _viewportLimits = Vec2(cam->orthographicSize);
  cam->target = texture;
  // The height must not be zero here; Link passes textures of at least 1 by 1. Without a texture
  // the previous scale stays.
  if (texture) _scale = {static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()), 1};
}

void WorldController::ReleaseResources() {
  if (cam) cam->target = nullptr;
}

void WorldController::OnFingerDown(Vec2 fingerPosition) {
  IsTouchOn = true;
  TranslateInput(fingerPosition);
}

void WorldController::OnFingerUp() { IsTouchOn = false; }

void WorldController::OnFingerDrag(Vec2 fingerPosition) { TranslateInput(fingerPosition); }

void WorldController::OnFingerTap(Vec2 fingerPosition) { TranslateInput(fingerPosition); }

// The camera looks straight at its object's pivot, so a position across the mirror is that far across its view.
void WorldController::TranslateInput(Vec2 fingerPosition) {
  // Moves the origin from the mirror's centre to its corner: -0.5 becomes 0 and 0.5 becomes 1.
  ViewportTouchPosition = fingerPosition + Vec2(0.5f);
  const Vec2 eye = cam ? cam->Owner().WorldPosition() : Owner().WorldPosition();
  // With a half height of 5 and a 200 by 100 texture, the scale is (2, 1), so (0.5, 0.5) lands 10
  // units right of and 5 above the eye. The factor 2 turns the half height into the full one.
  TranslatedTouchPosition = eye + fingerPosition * _viewportLimits * _scale * 2.0f;
  // Reads ViewportTouchPosition, so it has to follow the assignment above.
  IsInputInsideLimits = IsObjectInsideLimits();
}

// The edges count as outside: a touch at exactly 0.5 across the mirror gives 1 and fails.
bool WorldController::IsObjectInsideLimits() const {
  const Vec2 view = ViewportTouchPosition;
  return view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1;
}

// --- SimpleSingleTouchController ---

void SimpleSingleTouchController::Describe(Type<SimpleSingleTouchController>&) {}

// Measured against where the rectangle is on the screen now, so that a layout that moves it is followed.
Vec2 SimpleSingleTouchController::LocalPosition(Vec2 screenPosition) const {
  // The lengths of the transform's axes are the screen scale. For a rectangle 200 wide at scale 2,
  // a touch 100 to the right of the centre gives 100 / 400 = 0.25. Without a transform or an area
  // the result is the centre, which also avoids dividing by zero.
  const auto toScreen = ToScreen(Owner());
  const Rect rect = Owner().LocalRect();
  if (!toScreen || rect.IsEmpty()) return Vec2(0);
  const Vec2 scaled = rect.Size() * Vec2(glm::length(toScreen->x), glm::length(toScreen->y));
  return (screenPosition - toScreen->Point(rect.Center())) / scaled;
}

// A new touch sends down and then drag in the same update, and drag repeats on each update while
// the finger is held, moved or not. The release uses the last stored position, since there may be
// no finger left to ask.
void SimpleSingleTouchController::OnUpdate() {
  const Finger* finger = The<Fingers>().Primary();
  if (finger && !finger->up) {
    _screenPosition = finger->position;
    const Vec2 local = LocalPosition(_screenPosition);
    if (!_isTouchOn) {
      _isTouchOn = true;
      HandleFingerDown(local);
    }
    HandleFingerDrag(local);
  } else if (_isTouchOn) {
    _isTouchOn = false;
    HandleFingerUp(LocalPosition(_screenPosition));
  }
}

// --- MirrorController ---

void MirrorController::Describe(Type<MirrorController>& type) {
  type.Base<SimpleSingleTouchController>()
      .Field("RawImage", &MirrorController::RawImage)
      .Field("WorldInstance", &MirrorController::WorldInstance);
}

void MirrorController::OnCreate() {
  if (!RawImage) RawImage = Owner().Find<Image>();
}

// Touches reach the world again only after another InitializeTheWorld. A touch in progress is
// forgotten without a finger-up call.
void MirrorController::OnDisable() {
  _initialized = false;
  _isTouchOn = false;
}

// A null world, or one without a WorldController on it, leaves the mirror uninitialized, and the
// finger handlers then do nothing.
void MirrorController::InitializeTheWorld(SceneObject* threeDimensionalWorldGo, bool setParentItself) {
  WorldInstance = threeDimensionalWorldGo;
  worldController = threeDimensionalWorldGo ? threeDimensionalWorldGo->Find<WorldController>() : nullptr;
  _initialized = static_cast<bool>(worldController);
  if (setParentItself && threeDimensionalWorldGo) threeDimensionalWorldGo->SetParent(&Owner(), Keep::LocalPlacement);
}

void MirrorController::HandleFingerDown(Vec2 localScreenPosition) {
  if (_initialized && worldController) worldController->OnFingerDown(localScreenPosition);
}

void MirrorController::HandleFingerDrag(Vec2 localScreenPosition) {
  if (_initialized && worldController) worldController->OnFingerDrag(localScreenPosition);
}

void MirrorController::HandleFingerUp(Vec2 /*localScreenPosition*/) {
  if (_initialized && worldController) worldController->OnFingerUp();
}

// --- CanvasCellController ---

void CanvasCellController::Describe(Type<CanvasCellController>& type) {
  type.Field("_mirror", &CanvasCellController::_mirror)
      .Field("_setWorldParentToCell", &CanvasCellController::_setWorldParentToCell)
      .Field("heartContainer", &CanvasCellController::heartContainer)
      .Field("heartList", &CanvasCellController::heartList)
      .Field("stopWatchContainer", &CanvasCellController::stopWatchContainer)
      .Field("stopWatchBar", &CanvasCellController::stopWatchBar)
      .Handler("DecreaseRemainingTime", &CanvasCellController::DecreaseRemainingTime)
      .Handler("ResetCellManager", &CanvasCellController::ResetCellManager);
}

int CanvasCellController::LevelType() {
  // The conditional yields a temporary handle whose life the const reference extends, so it stays
  // valid to the end of the function.
  const Handle<AppConfig>& config = Init::IsCreated() ? Init::Instance()->Config : Handle<AppConfig>();
  return config ? config->DrawOneTouchLevelType : kNoLimit;
}

int CanvasCellController::Duration() {
  const Handle<AppConfig>& config = Init::IsCreated() ? Init::Instance()->Config : Handle<AppConfig>();
  const int duration = config ? config->DrawOneTouchLevelDuration : 0;
  // Zero, negative or absent settings fall back to 30, which also keeps the divisor in
  // DecreaseRemainingTime above zero.
  return duration > 0 ? duration : kDefaultDuration;
}

void CanvasCellController::OnCreate() {
  if (!_mirror) _mirror = Owner().FindInChildren<MirrorController>(Search::IncludeInactive);
  if (!_mirror) LogError("Mirror is missing");
}

void CanvasCellController::SetWorldObject(SceneObject& asset) {
  _worldObject = asset.Find<WorldController>();
  _baseCellManager = asset.FindInChildren<BaseCellManager>(Search::IncludeInactive);
}

void CanvasCellController::Initialize() {
  Link();
  SetUpFailureMode();
}

void CanvasCellController::Initialize(SceneObject& asset) {
  SetWorldObject(asset);
  Link();
}

void CanvasCellController::Link() {
  // Has to run before worldController is replaced below, so that the previously linked world's
  // camera lets go of its texture.
  ReleaseResources();
  if (!_mirror) return;
  _mirror->InitializeTheWorld(_worldObject ? &_worldObject->Owner() : nullptr, _setWorldParentToCell);
  worldInstance = _mirror->WorldInstance;
  worldController = _mirror->worldController;
  if (!worldController) return;
  // A world linked twice still reports each result once.
  if (!worldController->OnSuccessDelegate.IsSubscribed(this, &CanvasCellController::OnSuccess)) {
    worldController->OnSuccessDelegate.Subscribe(this, &CanvasCellController::OnSuccess);
  }
  if (!worldController->OnFailureDelegate.IsSubscribed(this, &CanvasCellController::OnFailure)) {
    worldController->OnFailureDelegate.Subscribe(this, &CanvasCellController::OnFailure);
  }

  // In the mirror's real pixels, so that what the world shows is as sharp as the canvas around it.
  const auto toScreen = ToScreen(_mirror->Owner());
  const Rect rect = _mirror->Owner().LocalRect();
  // The vertical scale serves both axes. A 300 by 200 rectangle at 2 pixels per unit and scale 1.5
  // gives a 900 by 600 texture.
  const float pixels = The<Screen>().PixelsPerUnit() * (toScreen ? glm::length(toScreen->y) : 1);
  const int width = std::max(1, static_cast<int>(std::lround(rect.Size().x * pixels)));
  const int height = std::max(1, static_cast<int>(std::lround(rect.Size().y * pixels)));
  const auto texture = std::make_shared<Texture>(width, height);
  if (_mirror->RawImage) _mirror->RawImage->texture = texture;
  worldController->Initialize(texture);
}

void CanvasCellController::SetUpFailureMode() {
  switch (LevelType()) {
    case kHearts: SetUpHearts(); break;
    case kStopwatch: SetUpStopwatch(); break;
    default: break;
  }
}

void CanvasCellController::SetUpHearts() {
  _remainingHeart = kHeartCount;
  for (const Handle<SceneObject>& heart : heartList) SetActive(heart, true);
  SetActive(heartContainer, true);
  SetActive(stopWatchContainer, false);
}

void CanvasCellController::SetUpStopwatch() {
  if (stopWatchBar) stopWatchBar->SetFillAmount(1);
  SetActive(heartContainer, false);
  SetActive(stopWatchContainer, true);
  _remainingTime = Duration();
  RestartCountdown();
}

void CanvasCellController::RestartCountdown() {
  // Cancelling first keeps a second start from leaving two countdowns running, which would drain
  // the time twice as fast.
  CancelInvoke(kCountdown);
  InvokeRepeating(kCountdown, kTick, kTick);
}

void CanvasCellController::DecreaseRemainingTime() {
  // OnEnable starts the countdown whatever the level type, so in a level without a stopwatch the
  // first tick ends it here.
  if (LevelType() != kStopwatch) return CancelInvoke(kCountdown);
  --_remainingTime;
  if (_remainingTime > 0) {
    // The casts avoid integer division: after one tick of 30 the bar shows 29 / 30, about 0.97,
    // instead of 0.
    if (stopWatchBar) stopWatchBar->SetFillAmount(static_cast<float>(_remainingTime) / static_cast<float>(Duration()));
    return;
  }
  CancelInvoke(kCountdown);
  if (stopWatchBar) stopWatchBar->SetFillAmount(0);
  SetCanDraw(false);
  ShowRewardedPopUp();
}

void CanvasCellController::OnSuccess() {
  // Stops the clock so that a solved level cannot run out of time afterwards.
  CancelInvoke(kCountdown);
  if (_baseCellManager) _baseCellManager->NextStep();
}

void CanvasCellController::OnFailure() {
  LogInfo("CanvasCellController: Failure");
  if (LevelType() != kHearts) {
    if (_baseCellManager) _baseCellManager->Failure();
    return;
  }
  --_remainingHeart;
  LogInfo("CanvasCellController: _remainingHeart: {0}", _remainingHeart);
  // Losing the last heart brings up the popup instead of reporting a failure to the cell manager.
  if (_remainingHeart <= 0) {
    for (const Handle<SceneObject>& heart : heartList) SetActive(heart, false);
    SetCanDraw(false);
    ShowRewardedPopUp();
    return;
  }
  // Hearts go out from the end of the list: with 4 left, index 4 is switched off and 0 to 3 stay
  // lit.
  for (std::size_t i = static_cast<std::size_t>(_remainingHeart); i < heartList.size(); ++i) {
    SetActive(heartList[i], false);
  }
  if (_baseCellManager) _baseCellManager->Failure();
}

void CanvasCellController::ResetCellManager() {
  SetUpFailureMode();
  SetCanDraw(true);
}

void CanvasCellController::SetCanDraw(bool canDraw) {
  // Only a DrawOneLineWorldController has this switch; for other worlds the call does nothing.
  if (auto* world = dynamic_cast<DrawOneLineWorldController*>(worldController.Get())) world->CanDraw = canDraw;
}

void CanvasCellController::ShowRewardedPopUp() {
  const auto popup = OrteliaGames::BasaltoCore::Mount<ExtraTimePopUpControllerController>(
      OrteliaGames::BasaltoCore::Basalto::Instance()->UiRoot());
  if (!popup) return;
  // Set before Open, so the popup already knows its cell when it opens.
  popup->cellController = this;
  popup->Open();
}

void CanvasCellController::ReleaseResources() {
  if (!_mirror || !_mirror->RawImage) return;
  // The local pointer keeps the texture alive until the camera has dropped its target too, even if
  // the image held the last other reference.
  const std::shared_ptr<const Texture> texture = std::exchange(_mirror->RawImage->texture, nullptr);
  if (worldController) worldController->ReleaseResources();
  // The texture goes once nothing holds it.
}

void CanvasCellController::OnEnable() {
  // Remaining time is kept across a disable, but the tick under way starts over.
  RestartCountdown();
  if (!_setWorldParentToCell) SetActive(worldInstance, true);
}

void CanvasCellController::OnDisable() {
  CancelInvoke(kCountdown);
  if (!_setWorldParentToCell) SetActive(worldInstance, false);
}

void CanvasCellController::OnDestroy() {
  CancelInvoke(kCountdown);
  // Comes before the world is destroyed, because it reaches the camera through the world's
  // controller.
  ReleaseResources();
  if (worldInstance) worldInstance->Destroy();
  Unlink();
}

void CanvasCellController::Unlink() {
  if (!worldController) return;
  worldController->OnSuccessDelegate.Unsubscribe(this, &CanvasCellController::OnSuccess);
  worldController->OnFailureDelegate.Unsubscribe(this, &CanvasCellController::OnFailure);
}

}  // namespace quorbit
