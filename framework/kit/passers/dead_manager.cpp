/*
 * Lends thrown bodies and keeps a set of those still out.
 */
#include "framework/kit/passers/dead_manager.h"

#include "engine/data/codecs.h"

namespace Corvane {

void DeadManager::DeclareFields(Fields& fields) { fields.Inject("deadFactory", deadFactory); }

void DeadManager::Creat(Vec3 posMir, Vec3 dir) {
  AbstractDead& dead = deadFactory->Create();
  dead.Fly(posMir, dir);
  ListDead.Add(dead);
}

void DeadManager::Del(AbstractDead& dead) {
  // Removal succeeds once per lending, so a second `Del` disposes of nothing.
  if (ListDead.Remove(dead)) dead.Dispose();
}

}  // namespace Corvane
