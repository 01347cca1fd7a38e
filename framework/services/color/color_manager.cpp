/*
 * Material slots are gathered in one list, and a single random variant number is applied to all of
 * them, so that the renderers match. `AddColor` feeds the list through `Reg_ObjColor` when its
 * object is created, and `HandleFirstFrame` draws the variant. The first entry sets how many
 * variants can be drawn; `Check` holds the others to at least that many, on registration and again
 * before each draw.
 */
#include "framework/services/color/color_manager.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "framework/core/collections.h"
#include "framework/core/rand.h"

namespace Corvane {

void ObjColor::DeclareFields(Fields& fields) {
  fields.Data("myRenderer", myRenderer);
  fields.Data("nMaterial", nMaterial);
  fields.Data("otherMaterials", otherMaterials);
}

void ColorManager::DeclareFields(Fields& fields) { fields.Data("objColorS", objColorS); }

void ColorManager::HandleFirstFrame() { Set_RandomMaterial(); }

void ColorManager::Check(const ObjColor& objColor) const {
  const Renderer& renderer = *objColor.myRenderer;
  const int slots = static_cast<int>(renderer.SharedMaterials().size());
  if (objColor.nMaterial < 0 || objColor.nMaterial >= slots) {
    throw Error("{} has no material slot {}", renderer.Describe(), objColor.nMaterial);
  }
  // If the first entry has 3 variants, a slot with 2 throws and one with 5 passes. While the list
  // is empty the minimum is 1.
  const std::size_t needed =
      std::max<std::size_t>(1, objColorS.empty() ? 0 : objColorS.front().otherMaterials.size());
  if (objColor.otherMaterials.size() < needed) {
    throw Error("{} has {} material variants, and the scene's look has {}", renderer.Describe(),
                objColor.otherMaterials.size(), needed);
  }
}

void ColorManager::Reg_ObjColor(ObjColor objColor) {
  Check(objColor);
  objColorS = ArrayExtensions::Add(std::move(objColorS), objColor);
}

void ColorManager::Set_RandomMaterial() {
  if (objColorS.empty()) return;
  // Slots set in data were not checked on the way in.
  for (const ObjColor& objColor : objColorS) Check(objColor);

  // Each slot has passed `Check` by now, so a bad one throws before any renderer has changed.
  const int variant = Rand::Int(static_cast<int>(objColorS.front().otherMaterials.size()));
  for (const ObjColor& objColor : objColorS) {
    // The whole list is set again with one element replaced, so the renderer's other slots keep
    // their materials.
    std::vector<std::shared_ptr<Material>> materials = objColor.myRenderer->SharedMaterials();
    materials[objColor.nMaterial] = objColor.otherMaterials[variant];
    objColor.myRenderer->SetSharedMaterials(std::move(materials));
  }
}

void AddColor::DeclareFields(Fields& fields) {
  fields.Inject("colorManager", colorManager);
  fields.Data("nMaterial", nMaterial);
  fields.Data("otherMaterials", otherMaterials);
}

void AddColor::HandleCreated() {
  colorManager->Reg_ObjColor({&GetObject().Require<Renderer>(), nMaterial, otherMaterials});
}

}  // namespace Corvane
