/*
 * Signs the figure up with its registry and, on the first frame, puts the material of its level,
 * taken from the cube manager's config, into one slot of its renderer.
 */
#include "framework/kit/cubes/figur.h"

#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/graphics/renderer.h"
#include "framework/kit/cubes/cube_config.h"
#include "framework/kit/cubes/i_cube_manager.h"

namespace Corvane {

void Figur::DeclareFields(Fields& fields) {
  fields.Inject("figurManager", figurManager);
  fields.Inject("cubeManager", cubeManager);
  fields.Data("levelFigur", levelFigur);
  fields.Data("_renderer", _renderer);
  fields.Data("nomerMaterial", nomerMaterial);
}

void Figur::RegistationFigur() { figurManager->FigurAdd(*this); }

void Figur::HandleFirstFrame() {
  if (!_renderer) throw Error("{} has no _renderer to show its level", Describe());
  std::vector<std::shared_ptr<Material>> materials = _renderer->SharedMaterials();
  // The slot comes from scene data: with 2 materials, 0 and 1 pass, while -1 and 2 throw.
  if (nomerMaterial < 0 || nomerMaterial >= static_cast<int>(materials.size())) {
    throw Error("{}: the renderer has no material slot {}, only {}", Describe(), nomerMaterial,
                materials.size());
  }
  materials[static_cast<std::size_t>(nomerMaterial)] =
      cubeManager->cubeConfig().LevelMaterial(levelFigur);
  // `materials` is a local list, so the swap reaches the renderer only when the whole list is set
  // back.
  _renderer->SetSharedMaterials(std::move(materials));
}

}  // namespace Corvane
