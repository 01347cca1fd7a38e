#pragma once

#include <filesystem>
#include <string>

#include "engine/analytics/analytics.h"
#include "engine/input/input.h"
#include "game/flow/during_mm.h"
#include "game/flow/game_manager.h"
#include "game/units/agent_mm.h"
#include "tests/support/world_test.h"

namespace Tests {

using namespace Battle;  // NOLINT(google-build-using-namespace)

/// A shipped level scene with the application's services, saving into a folder of its own.
class LevelTest : public WorldTest {
 protected:
  LevelTest();
  ~LevelTest() override;

  /// Loads the scene and runs its first frame.
  void Load(const std::string& scene);
  GameManager& State() { return The<GameManager>("Game"); }
  AgentMM& Registry() { return The<AgentMM>("Game"); }
  DuringMM& Mission() { return The<DuringMM>("Game"); }
  const std::vector<AnalyticsReport>& Reports() { return GetWorld().Get<Analytics>().Reports(); }

  /// The pixel where a world point shows through the main camera.
  Vec2 PixelOf(Vec3 world);
  void Down(Vec2 pixel) { GetWorld().Get<Input>().PointerDown(Pointer::Mouse(), pixel); }
  void Move(Vec2 pixel) { GetWorld().Get<Input>().PointerMove(Pointer::Mouse(), pixel); }
  void Up(Vec2 pixel) { GetWorld().Get<Input>().PointerUp(Pointer::Mouse(), pixel); }
  /// The player's first touch, on empty ground in the middle of the field, which starts play.
  void FirstTouch() {
    Down(PixelOf({0, 0, 0}));
    Step();
    Up(PixelOf({0, 0, 0}));
    Step(2);
  }
  /// Presses at `from`, drags through the points a frame each, and lets go at the last.
  void Drag(Vec3 from, const std::vector<Vec3>& through);

  std::filesystem::path folder;
};

}  // namespace Tests
