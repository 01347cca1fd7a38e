#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "framework/core/scene_state.h"
#include "framework/kit/pooled/pool_installer.h"
#include "framework/kit/pooled/pooled_behaviour.h"

namespace Engine {
class Animator;
}

namespace Corvane {

class ZonaPasser;
class ZonaPasserWalk;

/// A passer-by of a crowd, lent by the passer pool to a zone that sends it running or walking.
class AbstractPasser : public PooledBehaviour, public IPoolable<> {
 public:
  using Factory = PooledFactory<AbstractPasser>;

  /// Hands the passer back to its pool; a passer that is back already stays as it is.
  virtual void Dispose() = 0;
  /// Puts the passer at a random point of `fromZP`'s box and runs it toward one of `toZP`'s.
  virtual void Run(ZonaPasser& fromZP, ZonaPasser& toZP) = 0;
  /// Puts the passer at a random point of the walk zone and lets it stroll about inside it.
  virtual void Walk(ZonaPasserWalk& ZPW) = 0;
};

/// A passer-by with one of the scene's body models, its own speeds and perhaps an item in each
/// hand, all chosen once when the copy is first lent. It moves in its scene state's update.
class Passer final : public AbstractPasser, public IOnUpdate {
 public:
  /// The item in the right hand.
  enum class Bonus : std::int32_t { not_ = 0, sword = 1, spear = 2, axe = 3 };
  enum class Doing : std::int32_t { stand = 10, walk = 20, run = 30 };

  /// Units per second.
  static constexpr float SPEED_RUN_MIN = 5;
  static constexpr float SPEED_RUN_MAX = 9;
  static constexpr float SPEED_WALK_MIN = 1;
  static constexpr float SPEED_WALK_MAX = 3;
  /// How many animations of each kind the model's controller has, numbered from 1.
  static constexpr int COUNT_ANIM_WALK = 1;
  static constexpr int COUNT_ANIM_WALKSHIT = 1;
  static constexpr int COUNT_ANIM_RUN = 6;
  /// Squared distances at which a runner and a walker have reached their point.
  static constexpr float kRunReachedSqr = 0.2f;
  static constexpr float kWalkReachedSqr = 0.1f;
  /// Below the model's root: where the items are held.
  static constexpr const char* kLeftHandPath =
      "BN_Hip/BN_Spine01/BN_Spine02/BN_L_Shoulder/BN_L_UpperArm/BN_L_ForeArm/BN_L_Hand/"
      "ND_L_HandEnd";
  static constexpr const char* kRightHandPath =
      "BN_Hip/BN_Spine01/BN_Spine02/BN_R_Shoulder/BN_R_UpperArm/BN_R_ForeArm/BN_R_Hand/"
      "ND_R_HandEnd";

  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleEnabled() override;

  void OnSpawned(MemoryPool& from) override { KeepPool(from); }
  void OnDespawned() override { ClearPool(); }
  void Dispose() override;
  void Run(ZonaPasser& fromZP, ZonaPasser& toZP) override;
  void Walk(ZonaPasserWalk& ZPW) override;
  void Do(On<IOnUpdate>, float timeDelta) override;

  /// The body models to choose from, and the item templates.
  std::vector<Handle<Object>> ModelS;
  Handle<Object> sablonSword;
  Handle<Object> sablonSpear;
  Handle<Object> sablonAxe;
  /// The left-hand item, which takes the colour of the body.
  Handle<Object> sablonShit;

  // What this copy is and does, for the scene's other components and for checks.
  float SpeedRun() const { return SPEED_RUN; }
  float SpeedWalk() const { return SPEED_WALK; }
  Bonus GetBonus() const { return bonus; }
  bool IsBonusShit() const { return isBonusShit; }
  Doing GetDoing() const { return doing; }
  Vec3 PointFinish() const { return pointFinish; }
  /// A runner's destination zone and a walker's zone; empty when the passer does not move so.
  ZonaPasser* ToZonaPasser() const { return I_TO_ZonaPasser.Get(); }
  ZonaPasserWalk* ZonaWalk() const { return I_ZonaPasserWalk.Get(); }
  /// The items made for this copy; empty for none.
  Object* Bonus1() const { return bonus1_.Get(); }
  Object* BonusShit() const { return bonusShit_.Get(); }
  Engine::Animator& GetAnimator() const { return *passer_animator; }

 private:
  void ChooseAnimation();
  void ShowItems(bool isShown);
  void HeadFor(Vec3 point);

  Handle<ISceneState> sceneState;
  float SPEED_RUN = 0;
  float SPEED_WALK = 0;
  Handle<Object> bonus1_;
  Handle<Object> bonusShit_;
  Bonus bonus = Bonus::not_;
  bool isBonusShit = false;
  Doing doing = Doing::stand;
  bool isDoingRun = false;
  bool isDoingWalk = false;
  Handle<Engine::Animator> passer_animator;
  Handle<ZonaPasser> I_TO_ZonaPasser;
  Handle<ZonaPasserWalk> I_ZonaPasserWalk;
  Vec3 pointFinish = kZero;
};

constexpr auto EnumNames(Passer::Bonus) {
  return std::to_array<EnumName<Passer::Bonus>>({{"not", Passer::Bonus::not_},
                                                 {"sword", Passer::Bonus::sword},
                                                 {"spear", Passer::Bonus::spear},
                                                 {"axe", Passer::Bonus::axe}});
}

constexpr auto EnumNames(Passer::Doing) {
  return std::to_array<EnumName<Passer::Doing>>({{"stand", Passer::Doing::stand},
                                                 {"walk", Passer::Doing::walk},
                                                 {"run", Passer::Doing::run}});
}

class PasserFactory final : public PoolInstaller<AbstractPasser> {
 public:
  PasserFactory() { poolSize = 100; }
};

}  // namespace Corvane
