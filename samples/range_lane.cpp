/*
 * Adds up frame time and, once a full interval has built up, fires one shot at the next target in
 * a repeating cycle.
 */
#include "samples/range_lane.h"

#include "engine/data/codecs.h"
#include "engine/scene/world.h"

namespace Samples {

void RangeLane::DeclareFields(Engine::Fields& fields) {
  fields.Inject("bulletManager", bulletManager);
  fields.Data("targets", targets);
  fields.Data("interval", interval);
  fields.Data("launch", launch);
}

void RangeLane::HandleFrame() {
  sinceShot_ += GetWorld().GetTime().Delta();
  if (sinceShot_ < interval || targets.empty()) return;
  // Subtracting keeps the remainder: with an interval of 0.15, a sum of 0.2 carries 0.05 towards
  // the next shot.
  sinceShot_ -= interval;
  const Engine::Handle<Engine::Object>& target = targets[shots_ % targets.size()];
  ++shots_;
  if (!target) return;
  const Engine::Vec3 aim = target->Position();
  bulletManager->Shot(aim + launch, aim, nullptr);
}

}  // namespace Samples
