#pragma once

#include "game/units/agent.h"

namespace Battle {

/// A player's vehicle. Route drawing gives it its selection mark and its route.
class AgentPL : public Agent {};

}  // namespace Battle
