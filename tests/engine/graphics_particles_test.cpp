/*
 * Runs particle systems and trails through simulated frames and checks how many particles or
 * points exist, where they are and how they look. Each test builds objects from JSON, then moves
 * time on with Step or Run before it reads the component. Expected counts follow from rate,
 * lifetime and burst times, with a small tolerance where a count or value depends on frame edges.
 */
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

class Particles : public WorldTest {
 protected:
  ParticleSystem& Load(const std::string& settings) {
    // Doubled braces are fmt's way to write a literal brace, so only the single {} is filled, and
    // the settings go in with their own braces untouched.
    LoadObjects(
        fmt::format(R"([{{"name": "Fx", "components": {{"ParticleSystem": {}}}}}])", settings));
    return The<ParticleSystem>("Fx");
  }
};

TEST_F(Particles, AStreamSettlesAtRateTimesLifetime) {
  ParticleSystem& stream = Load(R"({"rateOverTime": 30, "startLifetime": 0.5})");
  Run(2);
  // 30 a second, each living 0.5 s, leaves 15 alive once births and deaths balance.
  EXPECT_NEAR(stream.ParticleCount(), 15, 1);
  EXPECT_TRUE(stream.IsPlaying());
}

TEST_F(Particles, BurstsComeOncePerCycleAndAShortSystemEnds) {
  ParticleSystem& boom = Load(R"({"rateOverTime": 0, "duration": 1, "looping": false,
      "startLifetime": 0.4, "bursts": [{"time": 0, "count": 25}, {"time": 0.5, "count": 5}]})");
  Step();
  EXPECT_EQ(boom.ParticleCount(), 25);
  // By now the first burst has outlived its 0.4 s, while the second, at 0.5 s, is not yet due.
  Run(0.45f);
  EXPECT_EQ(boom.ParticleCount(), 0);
  Run(0.1f);
  EXPECT_EQ(boom.ParticleCount(), 5);
  // The second burst is gone by about 0.9 s and the duration ends at 1 s. The runs add up to 1.05
  // s, past both.
  Run(0.5f);
  EXPECT_FALSE(boom.IsPlaying());
  EXPECT_FALSE(boom.IsAlive());
  boom.Play();
  Step();
  EXPECT_EQ(boom.ParticleCount(), 25) << "played again from the start";
}

TEST_F(Particles, LoopingRepeatsItsBursts) {
  ParticleSystem& fountain = Load(R"({"rateOverTime": 0, "duration": 0.5, "startLifetime": 5,
      "bursts": [{"time": 0.1, "count": 3}]})");
  Run(1.6f);
  // Cycles of 0.5 s put the bursts at 0.1, 0.6, 1.1 and 1.6 s, and a lifetime of 5 s keeps all
  // four threes alive.
  EXPECT_EQ(fountain.ParticleCount(), 12);
}

TEST_F(Particles, StopEndsEmissionAndClearEndsTheParticles) {
  ParticleSystem& smoke =
      Load(R"({"rateOverTime": 100, "startLifetime": 1, "maxParticles": 40, "playOnAwake": true})");
  Run(0.3f);
  // 100 a second for 0.3 s gives 30. The next 0.3 s would make 60, but maxParticles holds it at
  // 40.
  EXPECT_EQ(smoke.ParticleCount(), 30);
  Run(0.3f);
  EXPECT_EQ(smoke.ParticleCount(), 40) << "no more than the most";
  smoke.Stop();
  Run(1.1f);
  EXPECT_EQ(smoke.ParticleCount(), 0);
  // Emit works on a stopped system too, and its particles count at once, without a step.
  smoke.Emit(7);
  EXPECT_EQ(smoke.ParticleCount(), 7);
  smoke.Clear();
  EXPECT_EQ(smoke.ParticleCount(), 0);
}

TEST_F(Particles, FallInTheWorldAndMoveWithTheirObjectInLocalSpace) {
  LoadObjects(R"([
    {"name": "World", "components": {"ParticleSystem": {"simulationSpace": "world", "gravity": 1,
        "rateOverTime": 0, "startSpeed": 0, "startLifetime": 9, "radius": 0}}},
    {"name": "Local", "components": {"ParticleSystem": {"rateOverTime": 0, "startSpeed": 0,
        "startLifetime": 9, "radius": 0}}}])");
  ParticleSystem& world = The<ParticleSystem>("World");
  ParticleSystem& local = The<ParticleSystem>("Local");
  world.Emit(1);
  local.Emit(1);
  // The objects move only after emitting, which is what tells the two spaces apart.
  Named("World").SetPosition({10, 0, 0});
  Named("Local").SetPosition({10, 0, 0});
  Run(1);
  const Vec3 fallen = world.WorldPosition(world.Particles()[0]);
  EXPECT_NEAR(fallen.x, 0, 1e-4) << "left behind";
  // Half of g times one second squared is about 4.9. The tolerance allows for falling in whole
  // frames.
  EXPECT_NEAR(fallen.y, -9.81f * 0.5f, 0.2f);
  EXPECT_TRUE(NearlyEqual(local.WorldPosition(local.Particles()[0]), Vec3(10, 0, 0)));
}

TEST_F(Particles, CurvesShapeSizeAndColourOverLife) {
  ParticleSystem& fire = Load(R"({"rateOverTime": 0, "startLifetime": 1, "startSize": 2,
      "sizeOverLifetime": [0, 1, 0.5], "colorOverLifetime": ["#ffffff", "#ffffff00"]})");
  fire.Emit(1);
  Run(0.5f);
  const Particle& flame = fire.Particles()[0];
  // Half of life falls on the middle size key, so 2 times 1 is 2, and alpha is halfway from 1 to
  // 0.
  EXPECT_NEAR(fire.SizeOf(flame), 2, 0.1f);
  EXPECT_NEAR(fire.ColorOf(flame).a, 0.5f, 0.05f);
}

TEST_F(Particles, RepeatWithTheSameSeed) {
  auto positions = [&] {
    ParticleSystem& spray = Load(R"({"rateOverTime": 50, "shape": "sphere"})");
    Run(0.5f);
    // Positions are copied out because the particles go when the world is dropped.
    std::vector<Vec3> found;
    for (const Particle& particle : spray.Particles()) found.push_back(particle.position);
    return found;
  };
  const std::vector<Vec3> first = positions();
  DropWorld();
  EXPECT_EQ(positions(), first);
}

class Trails : public WorldTest {};

TEST_F(Trails, LayPointsBehindAMovingObjectAndForgetOldOnes) {
  LoadObjects(R"([{"name": "Shell", "components": {"TrailRenderer": {"time": 0.5,
                                                                     "minVertexDistance": 0.5}}}])");
  TrailRenderer& trail = The<TrailRenderer>("Shell");
  for (int i = 1; i <= 30; ++i) {
    Named("Shell").SetPosition({i * 0.25f, 0, 0});
    Step();
  }
  // 30 moves of 0.25 cover 7.5 units, which makes 15 points at 0.5 apart.
  EXPECT_NEAR(trail.PointCount(), 15, 1) << "one point per half unit for half a second";
  EXPECT_TRUE(NearlyEqual(trail.WorldPoints().back(), Vec3(7.5f, 0, 0)));
  Run(0.6f);
  EXPECT_EQ(trail.PointCount(), 1) << "only where it stands";
  trail.Clear();
  EXPECT_EQ(trail.PointCount(), 0);
}

}  // namespace
}  // namespace Tests
