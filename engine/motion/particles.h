#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/graphic.h"
#include "engine/render/pictures.h"

namespace quorbit {

// Many small copies of one picture, born anywhere in the object's rectangle and moving in its space: confetti,
// sparkles. They are drawn together, from one raster.
class Particles : public Graphic {
 public:
  static constexpr int kMostAlive = 2000;

  static void Describe(Type<Particles>& type);

  Particles() { touchable = false; }

  // Lets off the burst and starts the flow. It plays by itself on being enabled, unless `playOnEnable` is off.
  void Play();
  // Ends the flow. Those in the air live out their time.
  void Stop() { flowing = false; }

  int AliveCount() const { return static_cast<int>(alive.size()); }

  void Draw(Painter& painter) override;

  PictureRef art;             // Stretched over a square. Without one they are plain squares.
  std::vector<Color> colors;  // Each takes one of these, times the tint.
  bool playOnEnable = true;
  int burst = 0;
  float rate = 0;  // Of the flow, each second.

  // Pairs are the least and the most.
  Vec2 lifetime{1};
  Vec2 particleSize{40};
  Vec2 speed{0};
  Vec2 spin{0};  // Degrees a second.

  float direction = 90;  // Degrees counter-clockwise from the right.
  float spread = 360;    // The width of the fan about that direction.
  float gravity = 0;
  float drag = 0;        // How fast the air slows them: they end up falling at gravity / drag.
  float flutter = 0;     // Tumbles a second, as of a scrap of paper.
  bool twinkle = false;  // They swell and shrink away, where others fade at the end.

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float size;
    float spin;
    float phase;  // From 0 to 1: keeps each out of step with the others.
    float lifetime;
    float age = 0;
  };

  void Emit(int count);
  Affine PlacementOf(const Particle& particle) const;

  std::vector<Particle> alive;
  // Its own, so that the game's draws do not depend on how many frames it has run for.
  Random random{0};
  bool flowing = false;
  float owed = 0;  // The part of a particle that the flow has yet to emit.
};

}  // namespace quorbit
