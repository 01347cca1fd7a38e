/*
 * Keeps the registered enemies in a list without duplicates and notifies observers only after the
 * list is up to date.
 */
#include "framework/kit/registries/enemy_manager.h"

#include <algorithm>

namespace Corvane {

void EnemyManager::EnemyAdd(IEnemy& enemy) {
  const auto same = [&enemy](const Handle<IEnemy>& e) { return e.Get() == &enemy; };
  if (std::none_of(enemyS.begin(), enemyS.end(), same)) enemyS.emplace_back(&enemy);
  OnChangeCountEnemy.Raise(GetCountEnemy());
}

void EnemyManager::EnemyDie(IEnemy& enemy) {
  const auto at = std::find_if(enemyS.begin(), enemyS.end(),
                               [&enemy](const Handle<IEnemy>& e) { return e.Get() == &enemy; });
  if (at == enemyS.end()) return;
  enemyS.erase(at);
  OnChangeCountEnemy.Raise(GetCountEnemy());
  // An observer of the count may register a new enemy during the call above; the list is then no
  // longer empty and this event is not raised.
  if (enemyS.empty()) OnAllEnemysDie.Raise();
}

}  // namespace Corvane
