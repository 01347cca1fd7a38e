/*
 * Starts an enemy: the shared unit start, then its health, then its bot.
 */
#include "game/units/agent_enemy.h"

#include "engine/data/codecs.h"
#include "game/units/parts.h"

namespace Battle {

void AgentEnemy::DeclareFields(Fields& fields) {
  Agent::DeclareFields(fields);
  fields.Data("isAnotherHealth", isAnotherHealth);
  fields.Data("thisHealth", thisHealth);
}

void AgentEnemy::Init() {
  Agent::Init();
  // `healthFULL` stays, so 50 against 100 starts at half.
  if (isAnotherHealth) health = healthFuture = thisHealth;
  bot = &GetObject().RequireInChildren<Bot>();
  bot->Init();
}

}  // namespace Battle
