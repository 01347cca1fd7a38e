#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "framework/core/engine_names.h"

namespace Corvane {

/// The look of each level of the merge cubes: a data asset such as "configs/cubes.json".
struct CubeConfig {
  /// Level n shows material n; the number of materials is the number of levels.
  std::vector<std::shared_ptr<Material>> LevelMaterialS;

  void DeclareFields(Fields& fields);
  int LevelCount() const { return static_cast<int>(LevelMaterialS.size()); }
  /// The material of a level; a level outside 0 .. `LevelCount` - 1 is an index error.
  const std::shared_ptr<Material>& LevelMaterial(int level) const;
  /// The level that two cubes of `level` merge into: the next, or 0 after the top level.
  int NextLevel(int level) const { return level + 1 < LevelCount() ? level + 1 : 0; }
};

}  // namespace Corvane
