/*
 * Lends a paint blot from the injected factory and shows it; nothing is tracked, since blots
 * return themselves.
 */
#include "framework/kit/kljksa/kljksa_manager.h"

#include "engine/data/codecs.h"

namespace Corvane {

void KljksaManager::DeclareFields(Fields& fields) { fields.Inject("kljksaFactory", kljksaFactory); }

AbstractKljksa& KljksaManager::Creat(Vec3 pos, Vec3 scale, Vec3 color) {
  AbstractKljksa& kljksa = kljksaFactory->Create();
  kljksa.Show(pos, scale, color);
  return kljksa;
}

}  // namespace Corvane
