/*
 * Loads the materials of the cube levels and hands them out by level.
 */
#include "framework/kit/cubes/cube_config.h"

#include "engine/base/error.h"
#include "engine/data/codecs.h"

namespace Corvane {

void CubeConfig::DeclareFields(Fields& fields) { fields.Data("LevelMaterialS", LevelMaterialS); }

const std::shared_ptr<Material>& CubeConfig::LevelMaterial(int level) const {
  // With 5 materials, levels 0 to 4 pass; with none, every level is refused.
  if (level < 0 || level >= LevelCount()) {
    throw Error("level {} is not a cube level: there are {}", level, LevelCount());
  }
  return LevelMaterialS[static_cast<std::size_t>(level)];
}

}  // namespace Corvane
