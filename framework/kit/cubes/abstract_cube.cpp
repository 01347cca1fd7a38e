#include "framework/kit/cubes/abstract_cube.h"

namespace Corvane {

void AbstractCube::DeclareFields(Fields& fields) {
  fields.ReadOnly("isCubeFromFabrika", isCubeFromFabrika);
  fields.ReadOnly("isCubePlay", isCubePlay);
  // A cube placed in the scene may start at any level; its material is the template's own.
  fields.Data("levelCube", levelCube);
}

}  // namespace Corvane
