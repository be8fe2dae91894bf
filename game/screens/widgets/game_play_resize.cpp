#include "game/screens/widgets/game_play_resize.h"

#include "engine/render/screen.h"

namespace quorbit {
namespace {

// The shape the levels were laid out for, and how far from it a screen may be before the scale changes.
constexpr float kLaidOutRatio = 2.1642f;
constexpr float kRatioBand = 0.1f;
constexpr float kLongerScreenScale = 1.135f;
constexpr float kShorterScreenScale = 1.2f;
constexpr float kUsualScale = 1.17f;

}  // namespace

void GamePlayResize::Describe(Type<GamePlayResize>& type) {
  type.Field("sizeRatio", &GamePlayResize::sizeRatio).Field("defaultRatio", &GamePlayResize::defaultRatio);
}

float GamePlayResize::ScaleFor(float heightOverWidth) {
  const float difference = heightOverWidth - kLaidOutRatio;
  if (difference >= kRatioBand) return kLongerScreenScale;
  if (difference <= -kRatioBand) return kShorterScreenScale;
  return kUsualScale;
}

void GamePlayResize::OnStart() {
  // The device's own screen, not the logical one, whose width stops at the narrowest phone's.
  const Vec2 pixels = The<Screen>().windowPixels;
  if (!(pixels.x > 0)) return;
  sizeRatio = pixels.y / pixels.x;
  Owner().scale = Vec2(ScaleFor(sizeRatio));
}

}  // namespace quorbit
