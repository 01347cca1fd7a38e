#pragma once

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "framework/core/engine_names.h"
#include "framework/services/pool/type_pool.h"

namespace Corvane {

/// The component on a pooled object that tells the pool its kind and hears when it is lent.
class IPoolElement {
 public:
  virtual ~IPoolElement() = default;

  virtual TypePool typePool() const = 0;
  /// How many copies of this template the pool makes before the first lend.
  virtual int countPool() const = 0;
  /// The object has just been lent and is active.
  virtual void OnShow() = 0;
  /// The object is going back and is still active.
  virtual void OnHide() = 0;
  /// A spare hook of the elements; every element leaves it empty and nothing calls it.
  virtual void Do1() = 0;
};

/// Lends pre-made objects by kind, so that play creates and destroys nothing.
class IPoolManager {
 public:
  virtual ~IPoolManager() = default;

  /// An active object of that kind at `posMir` (world space), told `OnShow`. The one returned last
  /// goes out first; the pool grows when none is free. A kind without a template is an error.
  virtual Object& Get_element(TypePool typePool, Vec3 posMir) = 0;
  /// Takes a lent object back. One that is back already is left alone; an object that this pool did
  /// not make is an error.
  virtual void DoHide(Object& element) = 0;
};

}  // namespace Corvane
