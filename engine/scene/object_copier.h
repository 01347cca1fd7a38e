#pragma once

#include <unordered_map>

#include "engine/data/fields.h"
#include "engine/scene/scene.h"

namespace Engine {

/// Copies a tree of objects with their data fields. References inside it point into the copy.
class ObjectCopier final : private Remap {
 public:
  /// The copy has not started.
  static Object& Copy(const Object& original, Scene& scene, Object* parent);

 private:
  Tracked* operator()(Tracked* original) const override;

  std::unordered_map<const Tracked*, Tracked*> copies_;
};

}  // namespace Engine
