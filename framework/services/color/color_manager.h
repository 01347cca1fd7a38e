#pragma once

#include "engine/scene/component.h"
#include "framework/core/abstract_service.h"
#include "framework/services/color/i_color_manager.h"

namespace Corvane {

/// Puts one variant into every registered slot just before its first frame. Slots registered later
/// keep their own materials until the next draw.
class ColorManager : public AbstractService<IColorManager>, public IColorManager {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFirstFrame() override;

  void Reg_ObjColor(ObjColor objColor) override;
  void Set_RandomMaterial() override;

 private:
  /// Throws unless the slot exists and has at least as many variants as the first.
  void Check(const ObjColor& objColor) const;

  std::vector<ObjColor> objColorS;
};

/// Registers a material slot of the renderer on its own object with the scene's look.
class AddColor : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;

 private:
  Handle<IColorManager> colorManager;
  int nMaterial = 0;
  std::vector<std::shared_ptr<Material>> otherMaterials;
};

}  // namespace Corvane
