/*
 * Runs the plinko board: a ball and two paddles stay still until a play hands them to physics,
 * while a camera draws them into a texture. Initialize spawns the ball and passes on the texture,
 * PlayGamble lets go, and the first prize zone the ball touches sends its amount from RewardGained
 * through OnGambleWin to PrizeGained. ResetGamble puts the paddles back where OnCreate found them
 * and swaps in a new ball, so OnCreate must run before anything moves the paddles.
 */
#include "game/bonus/plinko/plinko_world.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motion/tweens.h"
#include "game/startup/audio/audio_manager.h"

namespace quorbit {
namespace {

// A ball rattling down a row of pegs knocks many times a second; this keeps it a patter rather than a buzz.
constexpr double kKnockGap = 0.07;

void PlaySound(const std::string& name) {
  if (!name.empty() && AudioManager::IsCreated()) AudioManager::Instance()->PlaySFX(name);
}

}  // namespace

// --- PlinkoZoneTrigger ---

void PlinkoZoneTrigger::Describe(Type<PlinkoZoneTrigger>& type) {
  type.Field("RewardAmount", &PlinkoZoneTrigger::RewardAmount, Primary{});
}

// --- PlinkoBall ---

void PlinkoBall::Describe(Type<PlinkoBall>& type) {
  type.Field("_rb", &PlinkoBall::_rb).Field("_shine", &PlinkoBall::_shine).Field("knockSound", &PlinkoBall::knockSound);
}

void PlinkoBall::OnCreate() {
  if (!_rb) _rb = Owner().Find<Rigidbody>();
}

void PlinkoBall::SetShineActive(bool active) {
  if (_shine) _shine->SetActive(active);
}

void PlinkoBall::SetBodyType(Rigidbody::Motion motion) {
  if (_rb) _rb->SetMotion(motion);
}

void PlinkoBall::OnTriggerEnter(Collider& other) {
  const PlinkoZoneTrigger* zone = other.Owner().Find<PlinkoZoneTrigger>();
  if (!zone || _rewardGained) return;
  // Set before the event goes out, so that another zone touched by the shrinking ball, or during a
  // handler, pays nothing.
  _rewardGained = true;
  RewardGained.Raise(zone->RewardAmount);
  SetBodyType(Rigidbody::Motion::Kinematic);
  SceneObject& ball = Owner();
  ScaleTo(ball, Vec2(0), kShrinkSeconds).OnComplete([&ball] { ball.Destroy(); });
}

void PlinkoBall::OnCollisionEnter(const Collision& /*collision*/) {
  if (_rewardGained) return;
  const double now = The<Clock>().Time();
  // The gap counts from the last knock heard: of knocks at 1.00, 1.05 and 1.08 seconds the first
  // and third sound, being 0.08 apart. The starting -1 stands for no knock yet, so the first one
  // sounds even at time 0.
  if (lastKnock >= 0 && now - lastKnock < kKnockGap) return;
  lastKnock = now;
  PlaySound(knockSound);
}

// --- WorldToCanvasObject ---

void WorldToCanvasObject::Describe(Type<WorldToCanvasObject>& type) { type.Field("_cam", &WorldToCanvasObject::_cam); }

void WorldToCanvasObject::OnCreate() {
  if (!_cam) _cam = Owner().FindInChildren<Camera>(Search::IncludeInactive);
  if (!_cam) LogError("Cam can not be null");
}

void WorldToCanvasObject::Initialize(std::shared_ptr<const Texture> texture) {
  if (!_cam) {
    LogError("Cam is null");
    return;
  }
  // It sees this world alone, so that no other camera's world comes into the picture.
  _cam->subject = &Owner();
  const Rect rect = Owner().LocalRect();
  if (texture && !rect.IsEmpty()) {
    const float aspect = static_cast<float>(texture->Width()) / static_cast<float>(std::max(1, texture->Height()));
    // The size is half the height in view, so the half width is divided by the aspect and the
    // larger need wins. A 600 by 800 world on a 300 by 600 texture has aspect 0.5: max(400, 300 /
    // 0.5) = 600, a view 600 wide and 1200 high that cuts nothing off.
    _cam->orthographicSize = std::max(rect.Size().y / 2, rect.Size().x / 2 / aspect);
  }
  _cam->target = std::move(texture);
}

void WorldToCanvasObject::ReleaseResources() {
  if (_cam) _cam->target = nullptr;
}

// --- PlinkoWorldController ---

void PlinkoWorldController::Describe(Type<PlinkoWorldController>& type) {
  type.Field("_ballTemplate", &PlinkoWorldController::_ballTemplate)
      .Field("_ballSpawnPoint", &PlinkoWorldController::_ballSpawnPoint)
      .Field("_paddleBlock", &PlinkoWorldController::_paddleBlock)
      .Field("_leftPaddle", &PlinkoWorldController::_leftPaddle)
      .Field("_rightPaddle", &PlinkoWorldController::_rightPaddle)
      .Field("_wtcObject", &PlinkoWorldController::_wtcObject)
      .Field("dropSound", &PlinkoWorldController::dropSound)
      .Field("winSound", &PlinkoWorldController::winSound);
}

void PlinkoWorldController::OnCreate() {
  if (!_wtcObject) _wtcObject = Owner().Find<WorldToCanvasObject>();
  if (_leftPaddle) {
    _leftPaddlePosition = _leftPaddle->Owner().position;
    _leftPaddleRotation = _leftPaddle->Owner().rotation;
  }
  if (_rightPaddle) {
    _rightPaddlePosition = _rightPaddle->Owner().position;
    _rightPaddleRotation = _rightPaddle->Owner().rotation;
  }
}

void PlinkoWorldController::Initialize(std::shared_ptr<const Texture> texture) {
  SpawnBall();
  if (_wtcObject) {
    _wtcObject->Initialize(std::move(texture));
  } else {
    LogError("Cam is null");
  }
}

void PlinkoWorldController::SpawnBall() {
  if (!_ballSpawnPoint) {
    LogError("The plinko board has no spot for its ball");
    return;
  }
  SceneObject& ball = The<Resources>().Spawn(_ballTemplate, &Owner());
  const PhysicsSpace* space = Owner().FindInParents<PhysicsSpace>();
  // At 100 units to the metre the ball starts up to 10 units left or right of its spot. Without a
  // PhysicsSpace above the board, the screen's scale is used.
  const float jitter = kSpawnJitterMeters * (space ? space->unitsPerMeter : PhysicsSpace::kScreenUnitsPerMeter);
  ball.SetWorldPosition(_ballSpawnPoint->WorldPosition() + Vec2(The<Random>().Range(-jitter, jitter), 0));
  ball.rotation = _ballSpawnPoint->rotation;
  _ball = ball.Find<PlinkoBall>();
  if (!_ball) {
    LogError("{0} is not a plinko ball", _ballTemplate.name);
    ball.Destroy();
    return;
  }
  _ball->SetShineActive(true);
  _ball->SetBodyType(Rigidbody::Motion::Kinematic);
  if (_paddleBlock) _paddleBlock->SetActive(true);
  _ball->RewardGained.Subscribe(this, [this](int amount) { OnGambleWin(amount); });
}

void PlinkoWorldController::PlayGamble() {
  // A missing ball gets one more try through a reset; the second check ends the play when that
  // spawn fails too.
  if (!_ball) ResetGamble();
  if (!_ball) return;
  _ball->SetShineActive(false);
  _ball->SetBodyType(Rigidbody::Motion::Dynamic);
  for (const Handle<Rigidbody>& paddle : {_leftPaddle, _rightPaddle}) {
    if (paddle) paddle->SetMotion(Rigidbody::Motion::Dynamic);
  }
  if (_paddleBlock) _paddleBlock->SetActive(false);
  PlaySound(dropSound);
}

void PlinkoWorldController::Hold(const Handle<Rigidbody>& paddle, Vec2 position, float rotation) {
  if (!paddle) return;
  // Kinematic comes first, so physics cannot swing the paddle away from the pose set next.
  paddle->SetMotion(Rigidbody::Motion::Kinematic);
  paddle->Owner().position = position;
  paddle->Owner().rotation = rotation;
}

void PlinkoWorldController::ResetGamble() {
  Hold(_leftPaddle, _leftPaddlePosition, _leftPaddleRotation);
  Hold(_rightPaddle, _rightPaddlePosition, _rightPaddleRotation);
  if (_paddleBlock) _paddleBlock->SetActive(true);
  if (_ball) _ball->Owner().Destroy();
  // SpawnBall can return early and leave _ball as it was, so it is cleared here lest it refer to
  // the destroyed ball.
  _ball = nullptr;
  SpawnBall();
}

void PlinkoWorldController::ReleaseResources() {
  if (_wtcObject) _wtcObject->ReleaseResources();
}

void PlinkoWorldController::OnGambleWin(int rewardAmount) {
  // A zone worth 0 makes no sound but is still raised, so listeners learn that the ball is done.
  if (rewardAmount > 0) PlaySound(winSound);
  PrizeGained.Raise(rewardAmount);
}

}  // namespace quorbit
