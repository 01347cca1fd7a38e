/*
 * Varies objects at random, once each, in `HandleFirstFrame`. The choices come from loaded fields,
 * and the draws go through `Rand`. The components that turn, scale or flip destroy themselves
 * afterwards, while those that pick an object, material or mesh stay.
 */
#include "framework/kit/small/randomizers.h"

#include "engine/data/codecs.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "framework/core/rand.h"

namespace Corvane {

void GOBRandom::DeclareFields(Fields& fields) {
  fields.Data("isAllChild", isAllChild);
  fields.Data("GOBs", GOBs);
  fields.Data("procentShow_0_1", procentShow_0_1);
}

void GOBRandom::HandleFirstFrame() {
  if (isAllChild) {
    // Entries loaded from the data are dropped here, so with `isAllChild` only the direct children
    // take part.
    GOBs.clear();
    for (const auto& child : GetObject().Children()) GOBs.emplace_back(child.get());
  }
  if (GOBs.empty()) return;
  // Hides all of them first, so at most one is visible at the end, whatever was active before.
  for (const Handle<Object>& gob : GOBs) {
    if (gob) gob->SetActive(false);
  }
  if (Rand::Float(1) <= procentShow_0_1) {
    // The condition also tests the picked handle: an empty entry can be drawn, and then nothing is
    // shown.
    if (const Handle<Object>& shown = Rand::Pick(GOBs)) shown->SetActive(true);
  }
}

void MaterialRand::DeclareFields(Fields& fields) {
  fields.Data("nMaterial", nMaterial);
  fields.Data("otherMaterials", otherMaterials);
}

void MaterialRand::HandleFirstFrame() {
  // Returns before a renderer is required, so an object with no choices needs none.
  if (otherMaterials.empty()) return;
  auto& renderer = GetObject().RequireInChildren<Engine::Renderer>();
  std::vector<std::shared_ptr<Engine::Material>> materials = renderer.GetMaterials();
  // Checked before indexing, which would otherwise run past the vector: three materials allow
  // slots 0 to 2.
  if (nMaterial < 0 || nMaterial >= static_cast<int>(materials.size())) {
    throw Error("{}: slot {} is not one of the {} materials of {}", Describe(), nMaterial,
                materials.size(), renderer.GetObject().Path());
  }
  materials[nMaterial] = Rand::Pick(otherMaterials);
  // `materials` is a local copy of the list, so the swap takes effect only when it is handed back.
  renderer.SetMaterials(std::move(materials));
}

void MeshRand::DeclareFields(Fields& fields) { fields.Data("MeshS", MeshS); }

void MeshRand::HandleFirstFrame() {
  if (MeshS.empty()) return;
  GetObject().RequireInChildren<Engine::MeshFilter>().SetSharedMesh(Rand::Pick(MeshS));
}

void RandomRot::DeclareFields(Fields& fields) {
  fields.Data("rotX", rotX);
  fields.Data("rotY", rotY);
  fields.Data("rotZ", rotZ);
  fields.Data("space", space);
}

void RandomRot::HandleFirstFrame() {
  // Each turn builds on the one before it, so with several axes the order x, y, z affects the
  // final pose.
  if (rotX) GetObject().Rotate(Vec3(Rand::Float(360), 0, 0), space);
  if (rotY) GetObject().Rotate(Vec3(0, Rand::Float(360), 0), space);
  if (rotZ) GetObject().Rotate(Vec3(0, 0, Rand::Float(360)), space);
  Destroy();
}

void RandomScale::DeclareFields(Fields& fields) {
  fields.Data("isStoronRavni", isStoronRavni);
  fields.Data("randMinMax", randMinMax);
}

void RandomScale::HandleFirstFrame() {
  // A single draw fills all three components, which keeps the proportions uniform and replaces the
  // earlier scale instead of multiplying it.
  if (isStoronRavni) GetObject().SetLocalScale(Vec3(Rand::Float(randMinMax.x, randMinMax.y)));
  Destroy();
}

void RandomSpritFlip::DeclareFields(Fields& fields) {
  fields.Data("isX", isX);
  fields.Data("isY", isY);
}

void RandomSpritFlip::HandleFirstFrame() {
  auto& sprite = GetObject().RequireInChildren<Engine::SpriteRenderer>();
  // The draw overwrites the flag, so an earlier flip on a chosen axis is lost; an axis that is not
  // chosen keeps its value.
  if (isX) sprite.flipX = Rand::Bool(50);
  if (isY) sprite.flipY = Rand::Bool(50);
  Destroy();
}

}  // namespace Corvane
