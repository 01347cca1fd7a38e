/*
 * Animates a wave surface by tweens that write straight into its vertex list. The surface calls
 * Shake for each vertex it makes or reuses, and the update handler uploads the result, so neither
 * building nor moving uploads anything itself.
 */
#include "framework/kit/waves/sea_manager.h"

#include "engine/data/codecs.h"
#include "engine/graphics/mesh_renderer.h"

namespace Corvane {

SeaManager::SeaManager() : surface_(WIDTH_POl_SEA, SIZE_WAVE, COUNT_WIDTH_WAVE) {
  surface_.vertexMade = [this](int slot, bool isReused) { Shake(slot, isReused); };
}

void SeaManager::DeclareFields(Fields& fields) {
  fields.Inject("sceneState", sceneState);
  fields.Data("GOB_seaMain", GOB_seaMain);
  fields.Data("GOB_seaBG", GOB_seaBG);
}

void SeaManager::HandleCreated() {
  if (!GOB_seaMain) throw Error("{} has no GOB_seaMain", Describe());
  _mesh = GOB_seaMain->RequireInChildren<Engine::MeshFilter>(Engine::Among::All).GetMesh();
  if (GOB_seaBG) GOB_seaBG->SetPosition(Vec3(0, -0.2f, 0));
}

void SeaManager::HandleEnabled() {
  AbstractService::HandleEnabled();
  Observe<IOnUpdate>(*this, sceneState->OnUpdate);
}

void SeaManager::HandleFirstFrame() { surface_.Build(); }

void SeaManager::Do(On<IOnUpdate>, float /*timeDelta*/) {
  // The list is empty until the first frame has built the surface.
  if (!surface_.Vertices().empty()) surface_.Upload(*_mesh);
}

void SeaManager::Shake(int slot, bool isReused) {
  // A reused slot starts at rest again, on a livelier, uneven swell.
  Engine::Shake shake{.strength = Vec3(0, isReused ? 0.15f : 0.1f, 0),
                      .vibrato = 1,
                      .randomness = isReused ? 90.0f : 0.0f};
  // Build hands out slots in rising order, so this grows by one each time; reused slots already
  // fit.
  if (static_cast<int>(shakeTweens.size()) <= slot) shakeTweens.resize(slot + 1);
  // Otherwise the old tween would go on writing to the slot beside the new one.
  shakeTweens[slot].Kill();
  shakeTweens[slot] = TweenShake(
      *this, nullptr, [this, slot] { return surface_.Vertices()[slot]; },
      [this, slot](const Vec3& at) { surface_.Vertices()[slot] = at; }, shake, kShakeTime);
}

void SeaManager::NewCenter(float x, float z) { surface_.CentreOn(x, z); }

}  // namespace Corvane
