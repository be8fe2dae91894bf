/*
 * Counts living particles through burst, flow, stop and deactivation, and checks that equal seeds
 * give equal pictures.
 */
#include "engine/motion/particles.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

using ParticlesTest = RuntimeTest;

TEST_F(ParticlesTest, ABurstComesAtOnceAndAFlowUntilItIsStopped) {
  Particles& particles = Spawn("Particles: {burst: 5, rate: 10, lifetime: 2}").Get<Particles>();
  EXPECT_EQ(particles.AliveCount(), 5);
  RunFor(1.05);
  EXPECT_EQ(particles.AliveCount(), 15);
  particles.Stop();
  RunFor(1);
  // The first second gave 5 from the burst and 10 from the flow. After 2.05 seconds the burst has
  // passed its lifetime of 2, and only the 10 are left.
  EXPECT_EQ(particles.AliveCount(), 10);
  RunFor(1);
  EXPECT_EQ(particles.AliveCount(), 0);

  particles.burst = 100'000;
  particles.Play();
  EXPECT_EQ(particles.AliveCount(), Particles::kMostAlive);
  particles.Owner().SetActive(false);
  EXPECT_EQ(particles.AliveCount(), 0);
}

TEST_F(ParticlesTest, OneSeedGivesOnePictureInOneDrawCall) {
  const auto shoot = [&](std::uint64_t seed) {
    Restart();
    // Restart brings a new Random, so the seed has to go in after it and before Spawn makes the
    // particles.
    The<Random>() = Random(seed);
    Spawn("{Canvas: 0, children: {Confetti: {use: confetti}, Sparkles: {use: sparkles}}}");
    RunFor(0.5);
    return The<Renderer>().Capture();
  };
  const Texture first = shoot(1);
  EXPECT_EQ(The<Renderer>().Stats().drawCalls, 1);
  EXPECT_TRUE(std::ranges::equal(first.Pixels(), shoot(1).Pixels()));
  EXPECT_FALSE(std::ranges::equal(first.Pixels(), shoot(2).Pixels()));
}

}  // namespace
}  // namespace quorbit
