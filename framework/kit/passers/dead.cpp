/*
 * Places a pooled body and throws it.
 */
#include "framework/kit/passers/dead.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

namespace Corvane {

void Dead::HandleCreated() { _rigidbody = &GetObject().Require<Rigidbody>(); }

void Dead::Fly(Vec3 posMir, Vec3 dir) {
  GetObject().SetPosition(posMir);
  // The length of `dir` drops out: (0, 0, 5) gives velocity (0, 0, 20).
  _rigidbody->SetVelocity(Normalized(dir) * kFlySpeed);
}

}  // namespace Corvane
