/*
 * Ties the dunes' surface to the mesh that draws it. Creation finds the mesh, the first frame
 * builds and uploads the layout, and NewCenter then moves it.
 */
#include "framework/kit/waves/sand_manager.h"

#include "engine/data/codecs.h"
#include "engine/graphics/mesh_renderer.h"
#include "framework/core/rand.h"

namespace Corvane {

SandManager::SandManager() : surface_(WIDTH_POl_SEA, SIZE_WAVE, COUNT_WIDTH_WAVE) {
  // Installed before Build, which calls it for each new vertex. Vertices reused in a move draw a
  // fresh height too.
  surface_.newHeight = [](bool isBorder) {
    return isBorder ? -Kolebanie_Y : Rand::Float(-Kolebanie_Y, Kolebanie_Y);
  };
}

void SandManager::DeclareFields(Fields& fields) {
  fields.Data("GOB_sandMain", GOB_sandMain);
  fields.Data("GOB_sandBG", GOB_sandBG);
}

void SandManager::HandleCreated() {
  if (!GOB_sandMain) throw Error("{} has no GOB_sandMain", Describe());
  _mesh = GOB_sandMain->RequireInChildren<Engine::MeshFilter>(Engine::Among::All).GetMesh();
  if (GOB_sandBG) GOB_sandBG->SetPosition(Vec3(0, -Kolebanie_Y, 0));
}

void SandManager::HandleFirstFrame() {
  surface_.Build();
  surface_.Upload(*_mesh);
}

void SandManager::NewCenter(float x, float z) {
  if (surface_.CentreOn(x, z)) surface_.Upload(*_mesh);
}

}  // namespace Corvane
