#pragma once

#include "framework/core/abstract_service.h"
#include "framework/kit/passers/dead.h"
#include "framework/kit/pooled/live_set.h"

namespace Corvane {

class IDeadManager {
 public:
  virtual ~IDeadManager() = default;
  /// Lends a body, thrown from `posMir` along `dir`; it stays out until `Del`.
  virtual void Creat(Vec3 posMir, Vec3 dir) = 0;
  /// Hands a body that is out back; any other is left alone.
  virtual void Del(AbstractDead& dead) = 0;
};

class DeadManager final : public AbstractService<IDeadManager>, public IDeadManager {
 public:
  void DeclareFields(Fields& fields) override;
  void Creat(Vec3 posMir, Vec3 dir) override;
  void Del(AbstractDead& dead) override;

  const LiveSet<AbstractDead>& Live() const { return ListDead; }

 private:
  Handle<AbstractDead::Factory> deadFactory;
  LiveSet<AbstractDead> ListDead;
};

}  // namespace Corvane
