#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Samples {

/// Gives its object's mesh filter a box of many small squares with texture coordinates, fine
/// enough to break or cut, and its mesh collider, if any, the same mesh.
class GridBox : public Engine::Component {
 public:
  void DeclareFields(Engine::Fields& fields) override;
  void HandleCreated() override;

 private:
  /// In the object's units.
  Engine::Vec3 size{4, 2, 0.5f};
  /// Squares along the longest side.
  int cells = 24;
};

}  // namespace Samples
