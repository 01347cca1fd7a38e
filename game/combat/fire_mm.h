#pragma once

#include <memory>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/math.h"
#include "framework/core/abstract_service.h"
#include "framework/services/haptics/config_manager.h"
#include "framework/services/pool/i_pool_manager.h"
#include "framework/services/sound/i_sound_manager.h"
#include "game/game_names.h"

namespace Battle {

class Agent;
class TypeArmMM;

/// The shot service: aims, reserves the damage, flies the projectile and deals the damage.
class FireMM : public AbstractService<FireMM> {
 public:
  /// One shot, which the fire loop follows.
  class InfiFire {
   public:
    Task shotTask;
    /// Cancelling it before launch ends the shot with nothing reserved and no projectile taken.
    std::unique_ptr<CancellationSource> cts;
    /// True from launch until the projectile has landed.
    bool isBulletFly = false;
    Handle<Agent> agentFrom;
    Handle<Agent> agentTo;

    /// Whether shooter and target both still live.
    bool BothAlive() const;
  };

  void DeclareFields(Fields& fields) override;
  void HandleDestroyed() override;

  /// Makes 20 records ahead.
  void Init();
  /// Starts the shot that fits the shooter's type and returns its record once the routine waits.
  /// A shooter of no armed type is an error.
  std::shared_ptr<InfiFire> Fire(Agent& agentFrom, Agent& agentTo);

  /// Tank and artillery shell speed, units per second.
  float speedRaketa_tank = 30;
  float speedRaketa_car = 40;
  /// Artillery shell speed along its arc.
  float speedRaketa_art = 30;

  std::vector<std::shared_ptr<InfiFire>> listInfiFire_store;
  std::vector<std::shared_ptr<InfiFire>> listInfiFire_activ;

 private:
  Task Tank_Fire(std::shared_ptr<InfiFire> infi);
  Task Car_Fire(std::shared_ptr<InfiFire> infi);
  Task Art_Fire(std::shared_ptr<InfiFire> infi);
  Task Art_Fire_ToTank(std::shared_ptr<InfiFire> infi);
  /// The artillery stops and turns to its target; the shot is over, unset, if either dies first.
  Task Art_Aim(std::shared_ptr<InfiFire> infi);
  /// The shell leaves: its sound, and the damage it will do taken from the target's future health.
  float Art_Launch(InfiFire& infi);
  struct ArtShell;
  /// Takes a shell out of the pool at the turret's muzzle, with its arc to `end`.
  ArtShell Art_Shell(const InfiFire& infi, Vec3 end);
  /// A small burst at a point.
  void Boom1(Vec3 posMir);
  /// The aim point: the target's centre with a horizontal scatter of its radius.
  Vec3 AimPoint(const Agent& target) const;
  /// The obstacle on the line of fire from `origin` to `to`, if any.
  std::optional<Vec3> BlockedAt(Vec3 origin, Vec3 to);

  Handle<IPoolManager> poolManager;
  Handle<TypeArmMM> typeArmMM;
  Handle<ISoundManager> soundManager;
  Handle<ConfigManager> configManager;
};

}  // namespace Battle
