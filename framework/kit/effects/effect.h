#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/enum_names.h"
#include "framework/kit/pooled/pooled_behaviour.h"

namespace Engine {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace Engine

namespace Corvane {

enum class TypeEffect : std::int32_t { DropWater = 10, Toxic = 11 };

constexpr auto EnumNames(TypeEffect) {
  return std::to_array<EnumName<TypeEffect>>(
      {{"DropWater", TypeEffect::DropWater}, {"Toxic", TypeEffect::Toxic}});
}

/// A pooled visual effect. Each variant decides how long it stays; it goes back by its own `Hide`.
class AbstractEffect : public PooledBehaviour, public IPoolable<> {
 public:
  using Factory = PooledFactory<AbstractEffect>;

  void OnSpawned(MemoryPool& from) override { KeepPool(from); }
  void OnDespawned() override { ClearPool(); }
  /// At a world point.
  virtual void Show(Vec3 pos) = 0;
  /// Hands the effect back; once it is back, doing so again does nothing.
  virtual void Hide() { ReturnToPool(); }
};

/// Goes back 10 s after it is shown.
class Effect_std final : public AbstractEffect {
 public:
  static constexpr float kLifetime = 10;
  void Show(Vec3 pos) override;
};

/// Stays until its caller hides it.
class Effect_balloon final : public AbstractEffect {
 public:
  void Show(Vec3 pos) override;
};

/// Rises to a height of 10 over 2 s and goes back then.
class Effect_balloonUp final : public AbstractEffect {
 public:
  static constexpr float kHeight = 10;
  static constexpr float kLifetime = 2;

  void HandleCreated() override;
  void Show(Vec3 pos) override;
  void Hide() override;
  void SetMat(std::shared_ptr<Material> material);

 private:
  Handle<Renderer> _renderer;
};

/// Stays until `Go_NewScale`, which plays its particles and sends it back 3 s of real time later.
class Effect_magic final : public AbstractEffect {
 public:
  static constexpr float kLifetime = 3;

  void HandleCreated() override;
  void Show(Vec3 pos) override;
  void Go_NewScale(float scale);

 private:
  Handle<ParticleSystem> _particleSystem;
};

/// Flies 200 units along the world's negative z over 5 s, and goes back at the end.
class Effect_Pulj final : public AbstractEffect {
 public:
  static constexpr float kDistance = 200;
  static constexpr float kLifetime = 5;
  void Show(Vec3 pos) override;
};

/// Grows and spins a quarter turn every 0.7 s until its caller hides it.
class Effect_CanEat final : public AbstractEffect {
 public:
  void Show(Vec3 pos) override;
  void Hide() override;
  void Go_NewScale(float scale);

 private:
  Sequence mySequence;
  /// Seconds per quarter turn.
  float speedTwist = 0.7f;
};

}  // namespace Corvane
