#pragma once

#include "framework/core/abstract_service.h"
#include "framework/kit/fire_boom/fire_boom.h"
#include "framework/services/haptics/i_vibro_manager.h"

namespace Corvane {

class IFireBoomManager {
 public:
  virtual ~IFireBoomManager() = default;
  /// An explosion at a world point, with a soft haptic knock; it goes back 2 s later.
  virtual void FireBoom(Vec3 pos) = 0;
};

class FireBoomManager final : public AbstractService<IFireBoomManager>, public IFireBoomManager {
 public:
  /// Seconds of scaled time that an explosion stays out.
  static constexpr float kLifetime = 2;

  void DeclareFields(Fields& fields) override;
  void FireBoom(Vec3 pos) override;

 private:
  Handle<Corvane::FireBoom::Factory> fireBoomFactory;
  Handle<IVibroManager> vibroManager;
};

class IFireStandManager {
 public:
  virtual ~IFireStandManager() = default;
  /// A fire at a world point, which nothing ever puts out.
  virtual void FireStand(Vec3 pos) = 0;
};

class FireStandManager final : public AbstractService<IFireStandManager>, public IFireStandManager {
 public:
  void DeclareFields(Fields& fields) override;
  void FireStand(Vec3 pos) override;

 private:
  Handle<Corvane::FireStand::Factory> fireStandFactory;
};

}  // namespace Corvane
