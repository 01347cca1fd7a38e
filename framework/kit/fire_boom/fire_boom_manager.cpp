/*
 * Lends explosions and standing fires from their pools and places them; only explosions get a
 * timed return.
 */
#include "framework/kit/fire_boom/fire_boom_manager.h"

#include "engine/data/codecs.h"

namespace Corvane {

void FireBoomManager::DeclareFields(Fields& fields) {
  fields.Inject("fireBoomFactory", fireBoomFactory);
  fields.Inject("vibroManager", vibroManager);
}

void FireBoomManager::FireBoom(Vec3 pos) {
  Corvane::FireBoom& boom = fireBoomFactory->Create();
  boom.GetObject().SetPosition(pos);
  vibroManager->Vibro(HapticPreset::SoftImpact);
  // `&boom` refers to the pooled object itself, not to the local name, so it still holds after
  // this method returns.
  boom.AfterThisLending(kLifetime, [&boom] { boom.Dispose(); });
}

void FireStandManager::DeclareFields(Fields& fields) {
  fields.Inject("fireStandFactory", fireStandFactory);
}

void FireStandManager::FireStand(Vec3 pos) {
  fireStandFactory->Create().GetObject().SetPosition(pos);
}

}  // namespace Corvane
