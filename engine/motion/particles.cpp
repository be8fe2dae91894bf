/*
 * Simulates and draws a crowd of short-lived pictures. A burst and a steady flow add particles
 * with random properties; each update then moves them, slows them and drops those past their
 * lifetime. Drawing turns what is left into one mesh, working out each placement, flutter and fade
 * from the particle's age and starting values. Disabling ends the flow and removes the living ones
 * at once.
 */
#include "engine/motion/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/polygon.h"

namespace quorbit {
namespace {

constexpr float kFullTurn = 360;
constexpr float kFadingShareOfLife = 0.25f;
// Seen edge on, a tumbling scrap keeps this much of its height, or it would flicker.
constexpr float kThinnest = 0.25f;

float SineOfTurns(float turns) { return std::sin(turns * kFullTurn * kRadiansPerDegree); }

}  // namespace

void Particles::Describe(Type<Particles>& type) {
  type.Base<Graphic>()
      .Field("art", &Particles::art)
      .Field("colors", &Particles::colors)
      .Field("playOnEnable", &Particles::playOnEnable)
      .Field("burst", &Particles::burst)
      .Field("rate", &Particles::rate)
      .Field("lifetime", &Particles::lifetime)
      .Field("particleSize", &Particles::particleSize)
      .Field("speed", &Particles::speed)
      .Field("spin", &Particles::spin)
      .Field("direction", &Particles::direction)
      .Field("spread", &Particles::spread)
      .Field("gravity", &Particles::gravity)
      .Field("drag", &Particles::drag)
      .Field("flutter", &Particles::flutter)
      .Field("twinkle", &Particles::twinkle)
      .Handler("Play", &Particles::Play)
      .Handler("Stop", &Particles::Stop);
}

void Particles::Play() {
  // One draw from the shared Random seeds all that follow, however many particles there are.
  random = Random(The<Random>().Bits());
  flowing = true;
  Emit(burst);
}

void Particles::OnEnable() {
  if (playOnEnable) Play();
}

void Particles::OnDisable() {
  Stop();
  alive.clear();
}

void Particles::OnUpdate() {
  const float seconds = The<Clock>().DeltaTime();
  if (flowing) {
    // The remainder carries over: at a rate of 30 and 60 frames a second each frame owes 0.5, so
    // every second frame emits one.
    owed += rate * seconds;
    const int due = static_cast<int>(owed);
    owed -= due;
    Emit(due);
  }

  // An exponential, so the slowing over a second does not depend on the frame rate.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : alive) {
    particle.age += seconds;
    particle.velocity = (particle.velocity - Vec2(0, gravity * seconds)) * slowing;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(alive, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Emit(int count) {
  const Rect area = Owner().LocalRect();
  const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
  for (int i = 0; i < count && AliveCount() < kMostAlive; ++i) {
    // The x axis of a turned frame is the unit vector of the heading. Direction 90 and spread 60
    // give angles from 60 to 120.
    const Vec2 heading = Affine::From({}, direction + within({-spread / 2, spread / 2}), Vec2(1)).x;
    alive.push_back({.position = {within({area.min.x, area.max.x}), within({area.min.y, area.max.y})},
                     .velocity = heading * within(speed),
                     .color = colors.empty() ? Color{} : random.Pick(colors),
                     .size = within(particleSize),
                     .spin = within(spin),
                     .phase = random.Fraction(),
                     .lifetime = within(lifetime)});
  }
}

// From a square of side 1 to the object's space.
Affine Particles::PlacementOf(const Particle& particle) const {
  Vec2 size(particle.size);
  float rotation = particle.spin * particle.age;
  // Half a sine wave over the life: 0 at birth, full at the middle, 0 at the end.
  if (twinkle) size *= SineOfTurns(particle.age / particle.lifetime / 2);
  if (flutter > 0) {
    size.y *= std::lerp(kThinnest, 1.0f, std::abs(SineOfTurns(particle.phase + flutter * particle.age)));
    rotation += particle.phase * kFullTurn;
  }
  return Affine::From(particle.position, rotation, size);
}

void Particles::Draw(Painter& painter) {
  if (alive.empty()) return;
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  const auto corners = CornersOf(Rect::Around(Vec2(0), Vec2(1)));
  for (const Particle& particle : alive) {
    const Affine placement = PlacementOf(particle);
    Color color = particle.color * tint;
    // Full until the last quarter of life: at 0.9 of it the factor is 0.1 / 0.25 = 0.4.
    if (!twinkle) color.a *= std::min((1 - particle.age / particle.lifetime) / kFadingShareOfLife, 1.0f);
    // Must come before the corners are added, as vertices.size() is the index of the first of
    // them.
    AppendFan(indices, vertices.size(), corners.size());
    for (const Vec2 corner : corners) {
      vertices.push_back({placement.Point(corner), {0.5f + corner.x, 0.5f - corner.y}, color});
    }
  }
  // The largest size, so that one raster serves all of them and is shrunk for the smaller ones.
  const Vec2 pixels(particleSize.y * painter.PixelsPerUnit());
  painter.DrawTriangles(art ? The<Pictures>().Rasterize(art, pixels) : nullptr, vertices, indices);
}

}  // namespace quorbit
