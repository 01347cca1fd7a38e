#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "framework/core/engine_names.h"

namespace Corvane {

class IPasserManager;

/// The tag of the object whose entry into a zone makes it spawn: what the player's view reaches.
inline constexpr const char* kPlayerZonaViewTag = "PlayerZonaView";

/// The start of the wall clock's count for a zone that has never spawned: 1 January 2001, UTC.
WallTime NeverSpawned();

/// A run zone. When the player's view enters its trigger it sends up to nine runners to the friend
/// zone farthest from the player, at most once per `SEC_BETTWIN_CREATE` seconds of real time. A
/// zone with no friends is an end zone, where runners leave.
class ZonaPasser final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleFirstFrame() override;
  void HandleTriggerEnter(Collider& other) override;

  /// Works the friend zone farthest from the player out anew, keeps it, and returns it.
  ZonaPasser& Get_Best_ZonaPasser();
  /// The farthest friend as last worked out.
  ZonaPasser& Best();
  /// Sends the runners; its own rule of time is the trigger's.
  void CreatPasser();

  /// The corners of the trigger's box in the world, taken when the zone is created.
  Vec3 PosMin() const { return posMin; }
  Vec3 PosMax() const { return posMax; }
  bool IsZonaEnd() const { return isZonaEnd; }
  WallTime LastCreatPasser() const { return lastCreatPasser_; }

  /// The zones runners may head for from here.
  std::vector<Handle<ZonaPasser>> FriendZonaPasser;
  /// The player, whom runners run away from.
  Handle<Object> transformPlayer;
  /// Seconds of real time.
  float SEC_BETTWIN_CREATE = 20;

 private:
  Handle<IPasserManager> passerManager;
  Handle<ZonaPasser> Best_ZonaPasser;
  Vec3 posMin = kZero;
  Vec3 posMax = kZero;
  bool isZonaEnd = false;
  WallTime lastCreatPasser_ = NeverSpawned();
};

/// A walk zone: the box of its own transform, centred on its position, its local scale x wide
/// along its right and z deep along its forward. When the player's view enters its trigger it sends
/// up to two walkers, at most once per `SEC_BETTWIN_CREATE` seconds of real time, until a blast
/// hits it.
class ZonaPasserWalk final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleTriggerEnter(Collider& other) override;

  /// A random point of its box.
  Vec3 Get_RanPosMir() const;
  /// Sends the walkers; its own rule of time is the trigger's.
  void CreatPasser();

  /// Hit by a blast: it spawns no more.
  bool IsZonaDead() const { return isZonaDead; }
  void SetZonaDead() { isZonaDead = true; }
  WallTime LastCreatPasser() const { return lastCreatPasser_; }

  /// Seconds of real time.
  float SEC_BETTWIN_CREATE = 20;

 private:
  Handle<IPasserManager> passerManager;
  bool isZonaDead = false;
  WallTime lastCreatPasser_ = NeverSpawned();
};

}  // namespace Corvane
