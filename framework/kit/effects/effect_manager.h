#pragma once

#include "framework/core/abstract_service.h"
#include "framework/kit/effects/effect.h"

namespace Corvane {

class IEffectManager {
 public:
  virtual ~IEffectManager() = default;
  /// Shows an effect of that kind at a world point; null for a kind with no pool.
  virtual AbstractEffect* Show(TypeEffect typeEffect, Vec3 pos) = 0;
};

class EffectManager final : public AbstractService<IEffectManager>, public IEffectManager {
 public:
  void DeclareFields(Fields& fields) override;
  AbstractEffect* Show(TypeEffect typeEffect, Vec3 pos) override;

 private:
  Handle<AbstractEffect::Factory> DropWater_Factory;
  Handle<AbstractEffect::Factory> Toxic_Factory;
};

}  // namespace Corvane
