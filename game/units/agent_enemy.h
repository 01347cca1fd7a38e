#pragma once

#include "game/units/agent.h"

namespace Battle {

class Bot;

/// An enemy vehicle: it carries a bot that decides where it drives.
class AgentEnemy : public Agent {
 public:
  void DeclareFields(Fields& fields) override;
  void Init() override;

  Handle<Bot> bot;
  /// Starts with `thisHealth` instead of the table's full health, which may hold more than one.
  bool isAnotherHealth = false;
  float thisHealth = 100;
};

}  // namespace Battle
