/*
 * Builds a crowd passer once from random choices, then moves it in its scene state's update
 * whenever it is lent. A runner goes from zone to zone until it reaches an end zone and returns to
 * the pool; a walker keeps drawing new points in one zone. `Run` and `Walk` set the target, the
 * moving flag and the animation, `Do` acts on the first two, and `Dispose` clears them all for the
 * next lending.
 */
#include "framework/kit/passers/passer.h"

#include "engine/animation/animator.h"
#include "engine/data/codecs.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/world.h"
#include "framework/core/rand.h"
#include "framework/kit/passers/zona_passer.h"

namespace Corvane {
namespace {

/// A random point of a run zone's box, on the ground.
Vec3 RandomPointOf(const ZonaPasser& zone) {
  const float x = Rand::Float(zone.PosMin().x, zone.PosMax().x);
  return {x, 0, Rand::Float(zone.PosMin().z, zone.PosMax().z)};
}

}  // namespace

void Passer::DeclareFields(Fields& fields) {
  fields.Inject("sceneState", sceneState);
  fields.Data("ModelS", ModelS);
  fields.Data("sablonSword", sablonSword);
  fields.Data("sablonSpear", sablonSpear);
  fields.Data("sablonAxe", sablonAxe);
  fields.Data("sablonShit", sablonShit);
}

void Passer::HandleCreated() {
  if (ModelS.empty()) throw Error("{} has no body models to choose from", Describe());
  const Handle<Object>& chosen = Rand::Pick(ModelS);
  if (!chosen) throw Error("{} has an empty body model", Describe());
  Object& model = GetWorld().Instantiate(*chosen, {.parent = &GetObject()});
  model.SetLocalPosition(kZero);
  passer_animator = &model.RequireInChildren<Animator>();

  SPEED_RUN = Rand::Float(SPEED_RUN_MIN, SPEED_RUN_MAX);
  SPEED_WALK = Rand::Float(SPEED_WALK_MIN, SPEED_WALK_MAX);
  // Draws from the enum's name table, so "not" is one of the four entries and leaves the right
  // hand empty.
  bonus = Rand::Pick(EnumNames(Bonus())).value;
  isBonusShit = Rand::Bool(50);

  // Each item is held at the end of its hand's bone and belongs to the copy from now on.
  const auto hold = [&](const Handle<Object>& sablon, const char* path) -> Object& {
    // Checked only for an item that was drawn, so a missing template fails just the copies that
    // need it.
    if (!sablon) throw Error("{} has no template for the item it was given", Describe());
    Object* hand = model.Find(path);
    if (hand == nullptr)
      throw Error("\"{}\" has no bone \"{}\" to hold an item", model.Path(), path);
    return GetWorld().Instantiate(*sablon, {.parent = hand});
  };
  if (isBonusShit) {
    // Read before the item joins the model, so the search can find only a renderer of the body
    // itself.
    const std::shared_ptr<Material> skin = model.RequireInChildren<Renderer>().SharedMaterial();
    Object& item = hold(sablonShit, kLeftHandPath);
    item.RequireInChildren<Renderer>().SetSharedMaterial(skin);
    bonusShit_ = &item;
  }
  switch (bonus) {
    case Bonus::sword:
      bonus1_ = &hold(sablonSword, kRightHandPath);
      break;
    case Bonus::spear:
      bonus1_ = &hold(sablonSpear, kRightHandPath);
      break;
    case Bonus::axe:
      bonus1_ = &hold(sablonAxe, kRightHandPath);
      break;
    case Bonus::not_:
      break;
  }
  // Items start hidden; `Walk` shows them, while `Run` leaves them hidden.
  ShowItems(false);
}

void Passer::HandleEnabled() {
  AbstractPasser::HandleEnabled();
  Observe<IOnUpdate>(*this, sceneState->OnUpdate);
}

void Passer::Run(ZonaPasser& fromZP, ZonaPasser& toZP) {
  I_TO_ZonaPasser = &toZP;
  // Placed before `HeadFor`, which turns the passer from where it stands toward its target.
  GetObject().SetPosition(RandomPointOf(fromZP));
  HeadFor(RandomPointOf(toZP));
  doing = Doing::run;
  isDoingRun = true;
  ChooseAnimation();
}

void Passer::Walk(ZonaPasserWalk& ZPW) {
  I_ZonaPasserWalk = &ZPW;
  GetObject().SetPosition(ZPW.Get_RanPosMir());
  HeadFor(ZPW.Get_RanPosMir());
  doing = Doing::walk;
  isDoingWalk = true;
  ChooseAnimation();
  ShowItems(true);
}

// A walker with a left-hand item sets `WalkShit` in place of `Walk`, so the other stays 0. Numbers
// start at 1 because 0 is what `Dispose` writes to clear them.
void Passer::ChooseAnimation() {
  Animator& animator = *passer_animator;
  if (doing == Doing::walk) {
    if (isBonusShit) {
      animator.SetInteger("WalkShit", Rand::Int(1, COUNT_ANIM_WALKSHIT + 1));
    } else {
      animator.SetInteger("Walk", Rand::Int(1, COUNT_ANIM_WALK + 1));
    }
  } else if (doing == Doing::run) {
    animator.SetInteger("Run", Rand::Int(1, COUNT_ANIM_RUN + 1));
  }
}

void Passer::Do(On<IOnUpdate>, float timeDelta) {
  Object& object = GetObject();
  if (isDoingRun) {
    object.SetPosition(MoveTowards(object.Position(), pointFinish, SPEED_RUN * timeDelta));
    // Both sides are squared, which saves a root: 0.2 means within about 0.45 units of the point,
    // and a walker's 0.1 about 0.32.
    if (DistanceSquared(pointFinish, object.Position()) >= kRunReachedSqr) return;
    ZonaPasser* reached = I_TO_ZonaPasser.Get();
    if (reached == nullptr || reached->IsZonaEnd()) {
      Dispose();
      return;
    }
    ZonaPasser& next = reached->Best();
    HeadFor(RandomPointOf(next));
    I_TO_ZonaPasser = &next;
  } else if (isDoingWalk) {
    object.SetPosition(MoveTowards(object.Position(), pointFinish, SPEED_WALK * timeDelta));
    if (DistanceSquared(pointFinish, object.Position()) >= kWalkReachedSqr) return;
    // Without a zone the walker gets no new point and stays at the one it reached.
    if (ZonaPasserWalk* zone = I_ZonaPasserWalk.Get()) HeadFor(zone->Get_RanPosMir());
  }
}

void Passer::Dispose() {
  // A passer goes back once: by itself, by being unseen, by a blast or through the manager.
  if (!IsLent()) return;
  isDoingRun = false;
  isDoingWalk = false;
  doing = Doing::stand;
  pointFinish = kZero;
  I_TO_ZonaPasser = nullptr;
  I_ZonaPasserWalk = nullptr;
  ShowItems(false);
  Animator& animator = *passer_animator;
  animator.SetInteger("Stand", 0);
  animator.SetInteger("Walk", 0);
  // Left at 1, it would lead the next lending's stand back into walking with the item.
  animator.SetInteger("WalkShit", 0);
  animator.SetInteger("Run", 0);
  animator.SetTrigger("toBegin");
  // Comes last, so the fields, items and animator are reset while the copy is still lent.
  ReturnToPool();
}

void Passer::ShowItems(bool isShown) {
  if (Object* item = bonus1_.Get()) item->SetActive(isShown);
  if (Object* item = bonusShit_.Get()) item->SetActive(isShown);
}

void Passer::HeadFor(Vec3 point) {
  pointFinish = point;
  GetObject().LookAt(point);
}

}  // namespace Corvane
