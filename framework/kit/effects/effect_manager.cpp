/*
 * Picks the pool for a kind, lends an effect from it and shows it; when it goes back is left to
 * the effect or the caller.
 */
#include "framework/kit/effects/effect_manager.h"

#include "engine/data/codecs.h"

namespace Corvane {

void EffectManager::DeclareFields(Fields& fields) {
  // The last argument must match the kind's name in `EnumNames`, under which `EffectFactory` binds
  // the pool.
  fields.Inject("DropWater_Factory", DropWater_Factory, "DropWater");
  fields.Inject("Toxic_Factory", Toxic_Factory, "Toxic");
}

AbstractEffect* EffectManager::Show(TypeEffect typeEffect, Vec3 pos) {
  AbstractEffect::Factory* factory = nullptr;
  switch (typeEffect) {
    case TypeEffect::DropWater:
      factory = DropWater_Factory.Get();
      break;
    case TypeEffect::Toxic:
      factory = Toxic_Factory.Get();
      break;
  }
  if (factory == nullptr) return nullptr;
  AbstractEffect& effect = factory->Create();
  effect.Show(pos);
  return &effect;
}

}  // namespace Corvane
