// Physics steps and casts with a field of vehicles that drive by setting their velocity each step,
// as the game's units do.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/catalog.h"
#include "engine/data/assets.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace {

using namespace Engine;  // NOLINT(google-build-using-namespace)

/// A world with a box ground, `count` vehicles of a hull and a turret in rows 3 units apart, and
/// twenty trigger gates.
struct Field {
  explicit Field(int count) : world(App::CatalogOptions(CORVANE_SOURCE_ROOT)) {
    world.GetProject().application.clear();
    // The ground box is 1 high and centred at -0.5, which puts its top at y = 0.
    std::string objects = R"({"name": "Ground", "position": [0, -0.5, 0],
                              "components": {"BoxCollider": {"size": [200, 1, 200]}}})";
    for (int i = 0; i < count; ++i) {
      // Ten vehicles fill a row along x before z moves on: vehicle 0 stands at (-15, -15) and
      // vehicle 99 at (12, 12). The hull collider spans y from 0.1 to 0.9, just clear of the
      // ground.
      objects += fmt::format(
          R"(, {{"name": "V{}", "position": [{}, 0.5, {}], "components": {{"Rigidbody": {{}}}},
               "children": [{{"name": "Hull", "components": {{"BoxCollider": {{"size": [1.5, 0.8, 2]}}}}}},
                            {{"name": "Turret", "position": [0, 0.6, 0],
                              "components": {{"SphereCollider": {{"radius": 0.4}}}}}}]}})",
          i, (i % 10) * 3 - 15, (i / 10) * 3 - 15);
    }
    // The gates stand in a line at z = 40, from x = -30 to 27, well beyond the last row of a
    // hundred vehicles.
    for (int i = 0; i < 20; ++i) {
      objects += fmt::format(
          R"(, {{"name": "Gate{}", "position": [{}, 0.5, 40],
                 "components": {{"BoxCollider": {{"isTrigger": true}}}}}})",
          i, i * 3 - 30);
    }
    world.GetAssets().Provide("scenes/bench.json", "{\"objects\": [" + objects + "]}");
    world.LoadScene(std::string("scenes/bench.json"));
    for (const Handle<Rigidbody>& body : world.FindAll<Rigidbody>()) bodies.push_back(body.Get());
    // These steps run before any timing, so that the samples leave out the first moments after
    // loading, when the hulls still hang 0.1 above the ground.
    for (int i = 0; i < 50; ++i) world.Step(Time::kPhysicsStep);
  }

  // Sets every vehicle's velocity, then takes one physics step, so a timed iteration covers both.
  void Drive(int step) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      // Each vehicle is one radian ahead of the one before it and turns by 0.01 radians a step, so
      // the headings differ while the horizontal speed stays at 4.
      const float phase = 0.01f * static_cast<float>(step) + static_cast<float>(i);
      // The vertical velocity is passed back unchanged, so that driving does not cancel a fall or
      // a bounce.
      bodies[i]->SetVelocity({4 * std::sin(phase), bodies[i]->Velocity().y, 4 * std::cos(phase)});
    }
    world.Step(Time::kPhysicsStep);
  }

  World world;
  // Borrowed from the world and collected once after loading, so no body may be destroyed while
  // the field is in use.
  std::vector<Rigidbody*> bodies;
};

void PhysicsStepOfDrivingVehicles(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  int step = 0;
  // The step number carries on from one iteration to the next, which keeps the headings turning
  // smoothly. Building the field lies outside the timed loop.
  for (auto _ : state) field.Drive(step++);
}
BENCHMARK(PhysicsStepOfDrivingVehicles)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void LineOfFireRaycast(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  Physics& physics = field.world.Get<Physics>();
  int shot = 0;
  for (auto _ : state) {
    // The origin cycles through 30 places, x from -15 to 14, at the height of the hulls' centres,
    // so the samples mix different lines through the field. The world is not stepped between
    // casts.
    const Vec3 origin(static_cast<float>(shot++ % 30) - 15, 0.5f, -20);
    benchmark::DoNotOptimize(physics.Raycast(origin, kForward, 60));
  }
}
BENCHMARK(LineOfFireRaycast)->Arg(10)->Arg(100);

void ZeroLengthSphereCast(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  Physics& physics = field.world.Get<Physics>();
  int blast = 0;
  for (auto _ : state) {
    const Vec3 center(static_cast<float>(blast++ % 30) - 15, 0.5f, 0);
    // With a length of 0 the sphere of radius 2 stays where it is, so the cast finds what overlaps
    // it and the direction has no bearing on the reach. The result goes to DoNotOptimize so that
    // the call is not removed as unused.
    benchmark::DoNotOptimize(physics.SphereCastAll(center, 2, kUp, 0));
  }
}
BENCHMARK(ZeroLengthSphereCast)->Arg(10)->Arg(100);

}  // namespace
