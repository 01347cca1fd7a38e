/*
 * Aims a proxy object with a tween and lets the unit follow in yaw alone, so the unit keeps its
 * own pitch and roll throughout the turn.
 */
#include "game/units/proxy_yaw_turn.h"

#include "engine/tween/object_tweens.h"

namespace Battle {

Tween TurnYawByProxy(Component& owner, Object& proxy, Object& unit, const Vec3& point,
                     float degreesPerSecond, bool& isTurning, float& cornerNow) {
  // The callbacks copy these handles but refer to cornerNow and isTurning, so both variables must
  // outlive the tween.
  const Handle<Object> proxyHandle = &proxy;
  const Handle<Object> unitHandle = &unit;
  const auto copyYaw = [proxyHandle, unitHandle, &cornerNow] {
    cornerNow = proxyHandle->LocalEuler().y;
    const Vec3 euler = unitHandle->LocalEuler();
    unitHandle->SetLocalEuler(Vec3(euler.x, cornerNow, euler.z));
  };
  isTurning = true;
  return TweenLookAt(owner, proxy, point, Aim::Yaw, degreesPerSecond)
      .SpeedBased()
      .Eased(Ease::Linear)
      .InPhysicsSteps()
      .OnUpdate(copyYaw)
      .OnComplete([copyYaw, &isTurning] {
        copyYaw();
        isTurning = false;
      });
}

}  // namespace Battle
