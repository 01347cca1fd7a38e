/*
 * Drives two independent components from the world's clock: one fires blasts at set times through
 * three managers, the other places its object on a sine curve.
 */
#include "samples/crowd_blaster.h"

#include <cmath>
#include <numbers>

#include "engine/data/codecs.h"
#include "engine/scene/world.h"

namespace Samples {

void CrowdBlaster::DeclareFields(Engine::Fields& fields) {
  fields.Inject("passerManager", passerManager);
  fields.Inject("deadManager", deadManager);
  fields.Inject("fireBoomManager", fireBoomManager);
  fields.Data("points", points);
  fields.Data("firstAt", firstAt);
  fields.Data("period", period);
  fields.Data("depth", depth);
}

void CrowdBlaster::HandleFrame() {
  const double now = GetWorld().GetTime().Now();
  // The -1 start marks a clock not yet set, so the wait counts from the first frame: at 10 s, with
  // firstAt 1.5, the first blast is due at 11.5 s.
  if (next_ < 0) next_ = now + firstAt;
  if (points.empty() || now < next_) return;
  next_ = now + period;
  for (const Engine::Handle<Corvane::AbstractDead>& dead :
       GetWorld().FindAll<Corvane::AbstractDead>()) {
    if (dead) deadManager->Del(*dead);
  }
  const Engine::Vec3 point = points[static_cast<std::size_t>(blasts_++) % points.size()];
  fireBoomManager->FireBoom(point + Engine::Vec3(0, 0.5f, 0));
  passerManager->BigBoom(point - Engine::Vec3(0, depth, 0));
}

void ViewSweep::DeclareFields(Engine::Fields& fields) {
  fields.Data("offset", offset);
  fields.Data("period", period);
}

void ViewSweep::HandleCreated() { start_ = GetObject().Position(); }

void ViewSweep::HandleFrame() {
  // The phase comes from world time, not from creation: with a period of 16 the object is a full
  // offset out at 4 s and back at its start at 8 s.
  const double phase = GetWorld().GetTime().Now() / period * 2 * std::numbers::pi;
  GetObject().SetPosition(start_ + offset * static_cast<float>(std::sin(phase)));
}

}  // namespace Samples
