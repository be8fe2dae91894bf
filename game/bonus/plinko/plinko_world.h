#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"

namespace quorbit {

// A prize slot at the foot of the board: a trigger area that pays this many hints to the ball that falls into it.
class PlinkoZoneTrigger : public Component {
 public:
  static void Describe(Type<PlinkoZoneTrigger>& type);

  int RewardAmount = 0;
};

// The ball. It hangs shining where it was put until it is let go, and pays once, for the first prize slot it reaches,
// then shrinks away.
class PlinkoBall : public Component, public ITriggerHandler, public ICollisionHandler {
 public:
  static constexpr float kShrinkSeconds = 0.3f;

  static void Describe(Type<PlinkoBall>& type);

  void SetShineActive(bool active);
  void SetBodyType(Rigidbody::Motion motion);
  bool HasPaid() const { return _rewardGained; }

  Event<int> RewardGained;

  Handle<Rigidbody> _rb;
  Handle<SceneObject> _shine;
  // Played on a knock against a peg, a paddle or a wall, at most once in a short while.
  std::string knockSound = "plinko_peg";

 protected:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  bool _rewardGained = false;
  double lastKnock = -1;
};

// The camera side of a world that a canvas shows: it draws the world, and nothing else, into a texture.
class WorldToCanvasObject : public Component {
 public:
  static void Describe(Type<WorldToCanvasObject>& type);

  // Frames the world's own rectangle, whatever the texture's shape.
  void Initialize(std::shared_ptr<const Texture> texture);
  void ReleaseResources();

  Handle<Camera> _cam;

 protected:
  void OnCreate() override;
};

// The plinko board: pegs and walls, two paddles held by a latch until the ball is let go, the prize slots and the ball.
// It lives in a world of its own, which a canvas shows through its camera.
class PlinkoWorldController : public Component {
 public:
  // How far to either side of its spot the ball may start, in metres of the board's physics.
  static constexpr float kSpawnJitterMeters = 0.1f;

  static void Describe(Type<PlinkoWorldController>& type);

  void Initialize(std::shared_ptr<const Texture> texture);
  void PlayGamble();
  void ResetGamble();
  void ReleaseResources();
  void SpawnBall();
  void OnGambleWin(int rewardAmount);

  Handle<PlinkoBall> Ball() const { return _ball; }

  Event<int> PrizeGained;

  TemplateRef _ballTemplate;
  Handle<SceneObject> _ballSpawnPoint;
  Handle<SceneObject> _paddleBlock;
  Handle<Rigidbody> _leftPaddle;
  Handle<Rigidbody> _rightPaddle;
  Handle<WorldToCanvasObject> _wtcObject;
  std::string dropSound = "plinko_drop";
  // For a slot that pays.
  std::string winSound = "plinko_win";

 protected:
  void OnCreate() override;

 private:
  static void Hold(const Handle<Rigidbody>& paddle, Vec2 position, float rotation);

  // Where the paddles were when the board was made, in the board's space, to put them back on a reset.
  Vec2 _leftPaddlePosition{0};
  Vec2 _rightPaddlePosition{0};
  float _leftPaddleRotation = 0;
  float _rightPaddleRotation = 0;
  Handle<PlinkoBall> _ball;
};

}  // namespace quorbit
