#pragma once

#include <optional>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "game/game_names.h"
#include "game/units/parts.h"
#include "game/units/type_arm.h"

namespace Battle {

class Agent;
class AgentMM;
class GameManager;

/// What a chasing bot shares: once play begins it looks every 0.2 s for its quarry and drives to
/// the point 10 units short of it, then pauses 1 s. It stops at the end of play.
class BotChase : public Bot {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleDestroyed() override { cts.Cancel(); }

  void Init() override { BotLife(); }

 protected:
  /// The squared distance below which a player vehicle of that type is chased, or none.
  virtual std::optional<float> ChaseLimit(TypeArm typeArm) const = 0;

 private:
  Task BotLife();

  Handle<Agent> agent;
  Handle<GameManager> gameManager;
  Handle<AgentMM> agentMM;
  CancellationSource cts;
  std::vector<Handle<Agent>> listAgent;
};

/// Chases the nearest player vehicle of any type, each type from its own distance.
class Bot_Car : public BotChase {
 protected:
  std::optional<float> ChaseLimit(TypeArm typeArm) const override;
};

/// Chases player artillery alone.
class Bot_Tank : public BotChase {
 protected:
  std::optional<float> ChaseLimit(TypeArm typeArm) const override;
};

/// Holds its place.
class Bot_Stand : public Bot {
 public:
  void Init() override {}
};

}  // namespace Battle
