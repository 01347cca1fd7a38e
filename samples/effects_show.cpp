/*
 * Sets up the lasting pieces once, the fires and the follower, then plays a round of short-lived
 * ones at a steady interval. Round derives places, colours and text from the round counter alone,
 * so the show repeats the same way in each run. What must outlast a round is held in follower_ and
 * elements_.
 */
#include "samples/effects_show.h"

#include <fmt/format.h>

#include "engine/data/codecs.h"
#include "engine/scene/world.h"

namespace Samples {

using Engine::Vec3;

void EffectsShow::DeclareFields(Engine::Fields& fields) {
  fields.Inject("effectManager", effectManager);
  fields.Inject("elementManager", elementManager);
  fields.Inject("fireBoomManager", fireBoomManager);
  fields.Inject("fireStandManager", fireStandManager);
  fields.Inject("kljksaManager", kljksaManager);
  fields.Inject("textManager", textManager);
  fields.Inject("doMattManager", doMattManager);
  fields.Inject("bullet2Manager", bullet2Manager);
  fields.Data("marker", marker);
  fields.Data("interval", interval);
}

void EffectsShow::HandleFirstFrame() {
  for (float x : {-6.0f, 6.0f}) fireStandManager->FireStand(Vec3(x, 0, 6));
  Corvane::DoMatt_vector3& follower = doMattManager->Create_DoMatt_vector3();
  follower.posNow = marker ? marker->Position() : Engine::kZero;
  follower.speed = 6;
  // The marker is tested at each call, since the scene may have none.
  follower.callback = [this](Vec3 at) {
    if (marker) marker->SetPosition(at);
  };
  follower.Set_fade(0.5f);
  follower_ = &follower;
  // The first round plays at once instead of an interval later.
  Round();
}

void EffectsShow::HandleFrame() {
  sinceRound_ += GetWorld().GetTime().Delta();
  if (sinceRound_ < interval) return;
  // The remainder is kept so that rounds don't drift: at 0.6 s with an interval of 0.5, 0.1 s
  // counts toward the next. A long frame still plays one round, and later frames catch up.
  sinceRound_ -= interval;
  Round();
}

void EffectsShow::Round() {
  ++rounds_;
  // The side flips each round, starting at -1 in round 1.
  const float side = rounds_ % 2 == 0 ? 1.0f : -1.0f;
  // Runs through -2 to 2: round 1 gives -1, round 4 gives 2, and round 5 starts again at -2.
  const float step = static_cast<float>(rounds_ % 5) - 2;

  fireBoomManager->FireBoom(Vec3(step * 2, 0.5f, 2));
  // Blots take a hue that walks round the colour wheel.
  const float hue = static_cast<float>(rounds_ % 6) / 6;
  kljksaManager->Creat(Vec3(step * 2.5f, 0.02f, -2), Vec3(1.5f, 0.02f, 1.5f),
                       Vec3(1 - hue, hue, 0.5f + hue / 2));
  textManager->Creat(nullptr, Vec3(step * 2, 2, 0), fmt::format("+{}", rounds_ * 5));

  if (auto* balloon = effectManager->Show(Corvane::TypeEffect::DropWater, Vec3(side * 4, 0, -5))) {
    (void)balloon;
  }
  // The cast gives null both when nothing was shown and when the effect is of another type, and
  // the block is then skipped.
  if (auto* can = dynamic_cast<Corvane::Effect_CanEat*>(
          effectManager->Show(Corvane::TypeEffect::Toxic, Vec3(-side * 4, 0.5f, -5)))) {
    can->Go_NewScale(0.8f);
    // Each one stays out for three rounds.
    can->AfterThisLending(interval * 3, [can] { can->Hide(); });
  }

  // An element goes out each round and the oldest comes back, so a few are always out.
  elements_.emplace_back(&elementManager->Get_element(Corvane::TypeElement::CasinoItemBuyCanvas,
                                                      Vec3(step * 2, 0, 4)));
  // Tested after the new element is added, so three stay out; the first goes back in round 4.
  if (elements_.size() > 3) {
    if (elements_.front()) elements_.front()->DoHide();
    elements_.erase(elements_.begin());
  }

  bullet2Manager->Shot(Vec3(-8, 1, -3), Vec3(8, 1, -3 + step));
  if (follower_) follower_->Set_need(Vec3(side * 5, 0.5f, 0));
}

}  // namespace Samples
