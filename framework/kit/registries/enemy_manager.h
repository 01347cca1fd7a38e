#pragma once

#include <vector>

#include "framework/core/abstract_service.h"

namespace Corvane {

/// After every registration or death, with the number now registered.
struct IOnChangeCountEnemy : IObserver {
  virtual void Do(On<IOnChangeCountEnemy>, int CountEnemy) = 0;
};

/// When the last registered enemy dies.
struct IOnAllEnemysDie : IObserver {
  virtual void Do(On<IOnAllEnemysDie>) = 0;
};

/// What a scene's enemy is to the registry; scenes supply the enemies.
class IEnemy {
 public:
  virtual ~IEnemy() = default;
  virtual void RegistationEnemy() = 0;
};

class IEnemyManager {
 public:
  virtual ~IEnemyManager() = default;
  ObserverList<IOnChangeCountEnemy> OnChangeCountEnemy;
  ObserverList<IOnAllEnemysDie> OnAllEnemysDie;

  virtual int GetCountEnemy() const = 0;
  /// Forgets a registered enemy and tells the count; nothing for one it does not know.
  virtual void EnemyDie(IEnemy& enemy) = 0;
  /// Registers an enemy once, and tells the count even when it did not change.
  virtual void EnemyAdd(IEnemy& enemy) = 0;
};

/// Counts a scene's enemies, and tells when the last is gone.
class EnemyManager final : public AbstractService<IEnemyManager>, public IEnemyManager {
 public:
  int GetCountEnemy() const override { return static_cast<int>(enemyS.size()); }
  void EnemyDie(IEnemy& enemy) override;
  void EnemyAdd(IEnemy& enemy) override;

 private:
  /// In the order they came, so that no walk depends on addresses.
  std::vector<Handle<IEnemy>> enemyS;
};

}  // namespace Corvane
