#pragma once

#include "framework/core/abstract_service.h"
#include "framework/kit/eee/eee.h"
#include "framework/kit/pooled/live_set.h"

namespace Corvane {

class IEEEManager {
 public:
  virtual ~IEEEManager() = default;
  /// Lends one object, which stays live until `Del`.
  virtual AbstractEEE& Creat() = 0;
  /// Hands a live object back; any other is left alone.
  virtual void Del(AbstractEEE& eee) = 0;
};

class EEEManager final : public AbstractService<IEEEManager>, public IEEEManager {
 public:
  void DeclareFields(Fields& fields) override;

  AbstractEEE& Creat() override;
  void Del(AbstractEEE& eee) override;

  const LiveSet<AbstractEEE>& Live() const { return ListEEE; }

 private:
  Handle<AbstractEEE::Factory> eeeFactory;
  LiveSet<AbstractEEE> ListEEE;
};

}  // namespace Corvane
