#pragma once

#include "framework/core/abstract_service.h"
#include "framework/kit/kljksa/kljksa.h"

namespace Corvane {

class IKljksaManager {
 public:
  virtual ~IKljksaManager() = default;
  /// Shows a blot, which goes back by itself.
  virtual AbstractKljksa& Creat(Vec3 pos, Vec3 scale, Vec3 color) = 0;
  /// Does nothing: a blot goes back by itself.
  virtual void Del(AbstractKljksa& kljksa) = 0;
};

class KljksaManager final : public AbstractService<IKljksaManager>, public IKljksaManager {
 public:
  void DeclareFields(Fields& fields) override;
  AbstractKljksa& Creat(Vec3 pos, Vec3 scale, Vec3 color) override;
  void Del(AbstractKljksa& /*kljksa*/) override {}

 private:
  Handle<AbstractKljksa::Factory> kljksaFactory;
};

}  // namespace Corvane
