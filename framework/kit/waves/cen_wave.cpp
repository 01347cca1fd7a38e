/*
 * Reports an object's x and z to the sand or the sea manager on each scene state update, so that
 * the patch follows it. Both classes subscribe when enabled and keep no last position.
 */
#include "framework/kit/waves/cen_wave.h"

#include "engine/data/codecs.h"

namespace Corvane {

void SandCenWave::DeclareFields(Fields& fields) {
  fields.Inject("sandManager", sandManager);
  fields.Inject("sceneState", sceneState);
}

void SandCenWave::HandleEnabled() {
  AbstractBehaviour::HandleEnabled();
  Observe<IOnUpdate>(*this, sceneState->OnUpdate);
}

void SandCenWave::Do(On<IOnUpdate>, float /*timeDelta*/) {
  const Vec3 at = GetObject().Position();
  // Cheap to repeat: the surface changes only once the nearest cell is another one.
  sandManager->NewCenter(at.x, at.z);
}

void SeaCenWave::DeclareFields(Fields& fields) {
  fields.Inject("seaManager", seaManager);
  fields.Inject("sceneState", sceneState);
}

void SeaCenWave::HandleEnabled() {
  AbstractBehaviour::HandleEnabled();
  Observe<IOnUpdate>(*this, sceneState->OnUpdate);
}

void SeaCenWave::Do(On<IOnUpdate>, float /*timeDelta*/) {
  const Vec3 at = GetObject().Position();
  seaManager->NewCenter(at.x, at.z);
}

}  // namespace Corvane
