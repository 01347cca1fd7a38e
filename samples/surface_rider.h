#pragma once

#include "framework/kit/waves/sand_manager.h"
#include "framework/kit/waves/sea_manager.h"

namespace Samples {

/// Sets its object on the sand or sea below its parent, tilted with the surface, after the parent
/// has moved in the frame. It uses the sand where the scene has one, else the sea.
class SurfaceRider : public Engine::Component {
 public:
  void DeclareFields(Engine::Fields& fields) override;
  void HandleLateFrame() override;

  /// How far above the surface the object's middle stands.
  float lift = 0.5f;

 private:
  Engine::Handle<Corvane::ISandManager> sandManager;
  Engine::Handle<Corvane::ISeaManager> seaManager;
};

}  // namespace Samples
