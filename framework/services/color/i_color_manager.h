#pragma once

#include <memory>
#include <vector>

#include "engine/base/handle.h"
#include "framework/core/engine_names.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Corvane {

/// One material slot of a renderer that takes part in the scene's look, with its variants.
struct ObjColor {
  Handle<Renderer> myRenderer;
  /// The slot that a variant replaces.
  int nMaterial = 0;
  /// The variants, in the same order for every slot of the scene.
  std::vector<std::shared_ptr<Material>> otherMaterials;

  void DeclareFields(Fields& fields);
};

/// Gives a scene one random look: one variant number, drawn once, for every registered slot.
class IColorManager {
 public:
  virtual ~IColorManager() = default;

  /// A slot the renderer lacks, or fewer variants than the first slot registered, is an error.
  virtual void Reg_ObjColor(ObjColor objColor) = 0;
  /// Draws a variant and puts it into every slot. With no slot, nothing is drawn.
  virtual void Set_RandomMaterial() = 0;
};

}  // namespace Corvane
