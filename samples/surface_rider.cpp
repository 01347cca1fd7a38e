/*
 * Each late frame, samples the surface at the parent's position and places its own object there,
 * turned to match the normal.
 */
#include "samples/surface_rider.h"

#include "engine/data/codecs.h"

namespace Samples {

void SurfaceRider::DeclareFields(Engine::Fields& fields) {
  fields.InjectOptional("sandManager", sandManager);
  fields.InjectOptional("seaManager", seaManager);
  fields.Data("lift", lift);
}

void SurfaceRider::HandleLateFrame() {
  Engine::Object& object = GetObject();
  const Engine::Object* parent = object.Parent();
  if (parent == nullptr) return;
  const Engine::Vec3 at = parent->Position();
  // With neither manager these defaults stay, and the object is simply lifted straight up from its
  // parent.
  Engine::Vec3 point = at;
  Engine::Vec3 normal = Engine::kUp;
  if (sandManager) {
    point = sandManager->Get_PosWave(at);
    normal = sandManager->Get_Normal(at);
  } else if (seaManager) {
    point = seaManager->Get_PosWave(at);
    normal = seaManager->Get_Normal(at);
  }
  // The lift runs along the normal, so on a slope the object also shifts sideways.
  object.SetPosition(point + normal * lift);
  object.SetRotation(Engine::Quat(Engine::kUp, normal) * parent->Rotation());
}

}  // namespace Samples
