/*
 * Spawns passers when the player's view enters a zone's trigger. Both kinds of zone share one
 * check of tag and elapsed time, and only an entry that passes it reaches `CreatPasser`, which
 * borrows passers from the manager and starts them. A run zone works out its destination anew for
 * each group, while a walk zone passes itself as the place to walk in. End zones and dead zones
 * turn entries away before the check, so their spawn time stays as it was.
 */
#include "framework/kit/passers/zona_passer.h"

#include <chrono>

#include "engine/data/codecs.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/rand.h"
#include "framework/kit/passers/passer_manager.h"

namespace Corvane {
namespace {

/// True if the player's view entered and the zone's last spawn is at least `seconds` of real time
/// ago; the spawn time is then now.
bool IsTimeToSpawn(const Component& zone, const Collider& other, float seconds, WallTime& last) {
  if (other.GetObject().Tag() != kPlayerZonaViewTag) return false;
  const WallTime now = zone.GetWorld().WallClock();
  // A refused entry leaves `last` alone, so it does not put off the next spawn: with 20 seconds
  // set, entries at 0, 15 and 21 seconds spawn at 0 and 21.
  if (std::chrono::duration<double>(now - last).count() < seconds) return false;
  last = now;
  return true;
}

}  // namespace

WallTime NeverSpawned() { return WallTime(std::chrono::seconds(978307200)); }

void ZonaPasser::DeclareFields(Fields& fields) {
  fields.Inject("passerManager", passerManager);
  fields.Data("FriendZonaPasser", FriendZonaPasser);
  fields.Data("transformPlayer", transformPlayer);
  fields.Data("SEC_BETTWIN_CREATE", SEC_BETTWIN_CREATE);
  fields.ReadOnly("Best_ZonaPasser", Best_ZonaPasser);
  fields.ReadOnly("posMin", posMin);
  fields.ReadOnly("posMax", posMax);
  fields.ReadOnly("isZonaEnd", isZonaEnd);
}

void ZonaPasser::HandleCreated() {
  lastCreatPasser_ = NeverSpawned();
  const Bounds bounds = GetObject().Require<Collider>().WorldBounds();
  posMin = bounds.min;
  posMax = bounds.max;
  // Decided once, at creation; friends added to the list later do not make an end zone a run zone.
  if (FriendZonaPasser.empty()) isZonaEnd = true;
}

void ZonaPasser::HandleFirstFrame() {
  if (!isZonaEnd) Get_Best_ZonaPasser();
}

ZonaPasser& ZonaPasser::Get_Best_ZonaPasser() {
  if (isZonaEnd) throw Error("{} is an end zone, with no friend zone to head for", Describe());
  if (!transformPlayer) throw Error("{} has no player to run away from", Describe());
  const Vec3 player = transformPlayer->Position();
  ZonaPasser* best = nullptr;
  // Below any real distance, so a friend standing exactly where the player is, at distance 0, can
  // still be chosen.
  float bestDistance = -1;
  for (const Handle<ZonaPasser>& friendZone : FriendZonaPasser) {
    if (!friendZone) throw Error("{} has an empty friend zone", Describe());
    const float distance = glm::distance(friendZone->GetObject().Position(), player);
    // Strictly farther: on equal distances the earlier zone stays.
    if (distance > bestDistance) {
      best = friendZone.Get();
      bestDistance = distance;
    }
  }
  if (best == nullptr) throw Error("{} has no friend zone to head for", Describe());
  Best_ZonaPasser = best;
  return *best;
}

ZonaPasser& ZonaPasser::Best() {
  // The kept choice does not follow the player; it changes when `Get_Best_ZonaPasser` runs again,
  // as it does at each spawn.
  return Best_ZonaPasser ? *Best_ZonaPasser : Get_Best_ZonaPasser();
}

void ZonaPasser::HandleTriggerEnter(Collider& other) {
  if (isZonaEnd) return;
  if (IsTimeToSpawn(*this, other, SEC_BETTWIN_CREATE, lastCreatPasser_)) CreatPasser();
}

void ZonaPasser::CreatPasser() {
  // Chosen once before the loop, so the whole group heads for the same zone.
  ZonaPasser& toZP = Get_Best_ZonaPasser();
  const int count = Rand::Int(10);
  for (int i = 0; i < count; ++i) passerManager->Creat().Run(*this, toZP);
}

void ZonaPasserWalk::DeclareFields(Fields& fields) {
  fields.Inject("passerManager", passerManager);
  fields.Data("SEC_BETTWIN_CREATE", SEC_BETTWIN_CREATE);
  fields.ReadOnly("isZonaDead", isZonaDead);
}

void ZonaPasserWalk::HandleTriggerEnter(Collider& other) {
  if (isZonaDead) return;
  if (IsTimeToSpawn(*this, other, SEC_BETTWIN_CREATE, lastCreatPasser_)) CreatPasser();
}

void ZonaPasserWalk::CreatPasser() {
  const int count = Rand::Int(3);
  for (int i = 0; i < count; ++i) passerManager->Creat().Walk(*this);
}

Vec3 ZonaPasserWalk::Get_RanPosMir() const {
  const Object& object = GetObject();
  const Vec3 scale = object.LocalScale();
  // Half the scale lies on each side of the centre: a local scale of (4, 1, 10) gives up to 5
  // units along forward and up to 2 along right. The height stays that of the zone's position, and
  // a parent's scale is not counted.
  const float c = Rand::Float(-scale.z / 2, scale.z / 2);
  const float b = Rand::Float(-scale.x / 2, scale.x / 2);
  return object.Position() + object.Forward() * c + object.Right() * b;
}

}  // namespace Corvane
