#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "framework/core/scene_state.h"
#include "framework/kit/fire_boom/fire_boom_manager.h"
#include "framework/kit/projectiles/abstract_bullet.h"
#include "framework/kit/projectiles/bullet_manager.h"

namespace Engine {
class Material;
class Rigidbody;
}  // namespace Engine

namespace Corvane {

/// The flight that the five physics projectiles share: a rigid body that homes, in its scene
/// state's physics steps, on an aim point that only sinks, then flies on by itself.
class HomingBullet : public AbstractBullet, public IOnFixedUpdate {
 public:
  /// Seconds that a flash takes to turn white; it ends then.
  static constexpr float kFlashTime = 1.5f;

  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleEnabled() override;

  void OnSpawned(const ParamBulletFactory& paramBulletFactory, MemoryPool& from) override;
  void OnDespawned() override { ClearPool(); }
  Vec3 GetPos() const override;
  void Do(On<IOnFixedUpdate>) override;

  /// True while it can still react to a hit.
  bool IsActiv() const { return isActiv; }

 protected:
  /// The arrow flies without gravity, ever.
  virtual bool UsesGravityAfterHoming() const { return true; }
  /// The arrow homes only while it is active.
  virtual bool KeepsHoming() const { return true; }
  /// The grenade and the arrow point where they go.
  virtual bool FacesAim() const { return false; }
  /// After the start of the flight, before the first homing step.
  virtual void Launched() {}
  virtual void EndVelocity();

  /// One homing step.
  void SetVelocity();
  /// An explosion at `GetPos`.
  void Explode();
  /// An explosion, and the projectile goes back.
  void Boom();
  void Vanish() { bulletManager->DelBullet(*this); }

  /// Remembers the colours of the materials that a flash turns white.
  void TakeFlashColours(std::vector<std::shared_ptr<Material>> materials);
  /// Turns the materials white over 1.5 s and then calls `after`; a second flash while one
  /// runs does nothing.
  void SetColor(std::function<void()> after);
  /// Gives the flashed materials back their colours.
  void ResetColours();
  /// The reset that every variant shares: still, at the origin, active, and back in its pool.
  void ResetAndReturn();

  Handle<IBulletManager> bulletManager;
  Handle<ISceneState> state;
  Handle<IFireBoomManager> fireBoomManager;
  Vec3 _posFinish = kZero;
  bool isNeedVelosity = false;
  bool isActiv = true;
  bool isProcesSetColor = false;
  Handle<Rigidbody> _rigidbody;
  /// The flash's timer.
  Sequence mySequence;

 private:
  std::vector<std::shared_ptr<Material>> flashed_;
  std::vector<Color> colorDefaunt;
};

}  // namespace Corvane
