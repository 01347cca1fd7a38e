#pragma once

// The contracts between a unit and its parts. Every operation returns without waiting; the turns,
// drives, aiming and bot behaviours it starts run on the frame loop.

#include <vector>

#include "engine/base/math.h"
#include "framework/core/abstract_behaviour.h"
#include "game/game_names.h"

namespace Battle {

/// Turns the whole vehicle.
class AgentTurn : public AbstractBehaviour {
 public:
  /// Starts turning toward the point, in place of any turn in progress.
  virtual void SetTurn(Vec3 point) = 0;
  /// Called first of the unit's four parts.
  virtual void Init() = 0;
  /// Ends the turn in progress at once.
  virtual void StopTurn() = 0;
  /// True while a turn started by `SetTurn` runs.
  virtual bool IS_ProcessTurn() const = 0;
};

/// Drives the vehicle.
class AgentMove : public AbstractBehaviour {
 public:
  /// Takes the speed and the arrival radius; called last of the unit's four parts.
  virtual void Init() = 0;
  /// Drives the points from the LAST to the first; the unit is `move` on return, `stand` at the
  /// end. A dead unit ignores it.
  virtual void LetsGo(const std::vector<Vec3>& points) = 0;
  virtual void LetsGo(Vec3 point) = 0;
  /// Ends the drive; the unit is `stand`. A dead unit ignores it.
  virtual void LatsStop() = 0;
};

/// Fires by itself; its loop follows the unit's status.
class AgentFire : public AbstractBehaviour {
 public:
  /// Takes the fire range and cooldown from the table; called third.
  virtual void Init() = 0;
};

/// Decides where an enemy drives.
class Bot : public AbstractBehaviour {
 public:
  /// Starts the behaviour; called at the end of an enemy's initialisation.
  virtual void Init() = 0;
};

/// The weapon mount of a body.
class TechnicTurret : public AbstractBehaviour {
 public:
  virtual void Init() = 0;
  /// Starts aiming at the point.
  virtual void Set_lookToPoint(Vec3 point) = 0;
  /// Ends aiming at once.
  virtual void Stop_lookToPoint() = 0;
  /// Starts back to the rest position, where the mount has one.
  virtual void Set_lookToPoint_BasePos() = 0;
  /// True while aiming or returning to rest; always false on a fixed weapon.
  virtual bool IS_ProcessTurn() const = 0;
  /// Where the visible projectile starts; on a mount of several weapons this moves on to the next,
  /// so a shot asks for `Get_TFM_startRaycast` first.
  virtual Object& Get_TFM_startRaketaVisual() = 0;
  /// Where the line-of-fire test starts.
  virtual Object& Get_TFM_startRaycast() = 0;
};

/// A piece that flies off when the vehicle dies.
class TechnicPiece : public AbstractBehaviour {
 public:
  virtual void Init() = 0;
  virtual void Die() = 0;
};

}  // namespace Battle
