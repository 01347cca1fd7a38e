#pragma once

#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/inject/installer.h"
#include "engine/inject/memory_pool.h"
#include "framework/core/engine_names.h"

namespace Corvane {

/// The installer of a pooled family: binds the factory of `Pooled`, backed by a pool of `poolSize`
/// inactive copies of the template made under the installer's own object. `Args` are what the
/// family's `Create` takes.
template <class Pooled, class... Args>
class PoolInstaller : public Installer {
 public:
  using Factory = PooledFactory<Pooled, Args...>;

  void DeclareFields(Fields& fields) override {
    fields.Data("poolSize", poolSize);
    fields.Data("sablon", sablon);
  }

  void BindIntoContainer(Container& container) override {
    if (!sablon) throw Error("{} has no template to pool", Describe());
    container.BindNew<Factory>("", container, *sablon, GetObject(), poolSize);
  }

 protected:
  /// The initial number of copies; the pool makes more when all are lent.
  int poolSize = 0;
  /// The pooled component on the template object.
  Handle<Pooled> sablon;
};

}  // namespace Corvane
