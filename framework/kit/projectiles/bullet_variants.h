#pragma once

#include <array>
#include <vector>

#include "framework/kit/projectiles/homing_bullet.h"

namespace Engine {
class ParticleSystem;
class Renderer;
struct Collision;
}  // namespace Engine

namespace Corvane {

/// A grenade: its first hit blasts everything within half a unit, whatever the kind, except a
/// `needDel` target, which it vanishes on.
class Bullet_granatomet final : public HomingBullet {
 public:
  static constexpr float RADIUS_VZRIVA = 0.5f;
  static constexpr int kMaxTargets = 10;

  void Dispose() override { ResetAndReturn(); }
  bool Order(WhereTargetBullet whereTargetBullet) override;
  void HandleCollisionEnter(const Collision& collision) override;

 protected:
  bool FacesAim() const override { return true; }
};

/// What the three shells share: living or standing targets blast them; anything else turns them
/// white, and 1.5 s later they are spent and lie where they fall until a `needDel` target.
class Shell : public HomingBullet {
 public:
  bool Order(WhereTargetBullet whereTargetBullet) override;
  void HandleCollisionEnter(const Collision& collision) override;
  void Dispose() override;

 protected:
  virtual void Flash();
};

/// A shell of several renderers: its object's and its active children's.
class Bullet_moreMat final : public Shell {
 public:
  void HandleCreated() override;
};

/// A shell that tumbles and sparks; its spin is drawn anew at each launch.
class Bullet_moreMat_iskra final : public Shell {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void Dispose() override;

 protected:
  void Launched() override;
  void Flash() override;

 private:
  /// The renderers that flash.
  std::vector<Handle<Renderer>> _rendererS;
  std::vector<Handle<ParticleSystem>> _particleSystem;
};

/// A shell of one renderer, on its own object.
class Bullet_oneMat final : public Shell {
 public:
  void HandleCreated() override;
};

/// An arrow, whose collider is a trigger: it sticks in what it meets, except an `ignor` target.
/// Stuck in a living or standing target it stays there for good, and so it does when it reaches its
/// aim without a hit.
class Bullet_strela final : public HomingBullet {
 public:
  /// The mesh's local position while stuck.
  static constexpr Vec3 kPushIn{0, 0, 0.2f};

  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleTriggerEnter(Collider& other) override;

  void Dispose() override;
  bool Order(WhereTargetBullet whereTargetBullet) override;
  /// The tip.
  Vec3 GetPos() const override;

 protected:
  bool UsesGravityAfterHoming() const override { return false; }
  bool KeepsHoming() const override { return isActiv; }
  bool FacesAim() const override { return true; }
  void EndVelocity() override { EndVelocity(false); }

 private:
  void EndVelocity(bool isKinematic);

  /// The tip: the arrow's position at a hit, and where the explosion goes.
  Handle<Object> pointFire;
  Handle<Renderer> _renderer;
  /// The visible part, pushed forward when the arrow sticks.
  Handle<Object> mesh;
};

}  // namespace Corvane
