/*
 * Lends passers, takes them back, and turns a blast into deaths, flying bodies and coins. `Creat`
 * puts each passer it lends in `ListPasser`, and `Del` disposes only of one it finds there.
 * `BigBoom` disposes of passers directly and leaves them in the set, so being in the set does not
 * prove that a passer is still out; `IsLent` does.
 */
#include "framework/kit/passers/passer_manager.h"

#include <cstdint>

#include "engine/data/codecs.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "framework/kit/passers/zona_passer.h"

namespace Corvane {

void PasserManager::DeclareFields(Fields& fields) {
  fields.Data("RARIUS_VZRIVA", RARIUS_VZRIVA);
  fields.Inject("passerFactory", passerFactory);
  fields.Inject("deadManager", deadManager);
  fields.Inject("winCoinManager", winCoinManager);
  fields.Inject("dataMainManager", dataMainManager);
}

void PasserManager::HandleCreated() {
  const Layers& layers = GetWorld().GetLayers();
  // A negative number means the layer is missing. It is caught here, at creation, before a mask is
  // built from it.
  if (layers.Number(kZonaPasserLayer) < 0) {
    throw Error("{}: the project has no physics layer \"{}\" for blasts to hit", Describe(),
                kZonaPasserLayer);
  }
  intMask_ZonaPasser = layers.Mask({kZonaPasserLayer});
}

AbstractPasser& PasserManager::Creat() {
  AbstractPasser& passer = passerFactory->Create();
  ListPasser.Add(passer);
  return passer;
}

void PasserManager::Del(AbstractPasser& passer) {
  // The set still holds passers that went back by themselves; `Dispose` leaves those alone.
  if (ListPasser.Remove(passer)) passer.Dispose();
}

void PasserManager::BigBoom(Vec3 posMir) {
  std::vector<RaycastHit> hits = GetWorld().Get<Physics>().SphereCastAll(
      posMir, RARIUS_VZRIVA, kUp, 0, {.layers = intMask_ZonaPasser});
  if (hits.size() > kMaxHits) hits.resize(kMaxHits);

  int countDead = 0;
  for (const RaycastHit& hit : hits) {
    if (!hit.collider) continue;
    Object& object = hit.GetObject();
    if (object.Tag() == kPasserTag) {
      AbstractPasser& passer = object.RequireInParents<AbstractPasser>();
      // A passer with several colliders in the blast dies, and counts, once.
      if (!passer.IsLent()) continue;
      // `p - posMir` points from the blast to the passer: a blast at (0, 0, 0) and a passer at (3,
      // 0, 4) give (3, 0, 4).
      const Vec3 p = passer.GetObject().Position();
      passer.Dispose();
      deadManager->Creat(p, p - posMir);
      ++countDead;
    } else if (object.Tag() == kZonaPasserWalkTag) {
      object.RequireInParents<ZonaPasserWalk>().SetZonaDead();
    }
  }
  // Walk zones that were hit do not count, so a blast that only closes zones shows no coins.
  if (countDead == 0) return;
  // The callback holds its own copies of the handle and the count, not `this`, and tests the
  // handle when it runs.
  winCoinManager->ShowWinCoin(posMir, countDead, [data = dataMainManager, countDead] {
    if (data) data->PlusDataMain(DataMainPeremen::countCoin, std::int32_t{countDead}, true);
  });
}

}  // namespace Corvane
