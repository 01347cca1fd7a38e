#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Battle {

using namespace Engine;  // NOLINT(google-build-using-namespace)

/// Turns `unit` about the vertical toward `point` at a steady `degreesPerSecond`, in physics steps:
/// `proxy` is put where `unit` stands and a look-at tween aims it, and every update copies the
/// proxy's yaw to the unit and to `cornerNow`. `isTurning` is set now and cleared when the turn
/// completes; killing the returned tween leaves it to the caller. Both flags belong to `owner`.
Tween TurnYawByProxy(Component& owner, Object& proxy, Object& unit, const Vec3& point,
                     float degreesPerSecond, bool& isTurning, float& cornerNow);

}  // namespace Battle
