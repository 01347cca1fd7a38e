#pragma once

#include "engine/inject/container.h"
#include "engine/inject/installer.h"
#include "framework/core/abstract_behaviour.h"

namespace Corvane {

/// The base of every service: it binds itself as the one `T` of its context. `T` is the service's
/// own class, or an interface that the service also derives from.
template <class T>
class AbstractService : public Subscriber<Installer> {
 public:
  void BindIntoContainer(Container& container) override { container.Bind<T>(*this); }
};

}  // namespace Corvane
