#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/core/scene_state.h"
#include "framework/core/scene_state_events.h"
#include "game/game_names.h"
#include "game/units/agent.h"
#include "game/units/parts.h"

namespace Battle {

/// A turret that turns on the hull: a hidden copy aims, and the visible turret takes only the
/// copy's yaw, after the frame's tweens.
class TechnicTurret_Tank : public TechnicTurret, public IOnLateUpdate {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleEnabled() override;

  void Init() override;
  /// Aims the copy at the point over 0.5 s, interrupting a return to rest.
  void Set_lookToPoint(Vec3 point) override;
  void Stop_lookToPoint() override;
  /// Back to rest over 2 s, only from the aimed state.
  void Set_lookToPoint_BasePos() override;
  bool IS_ProcessTurn() const override { return isProcessTurn || isProcessTurn_BasePos; }
  Object& Get_TFM_startRaketaVisual() override { return *TFM_startRaketaVisual; }
  Object& Get_TFM_startRaycast() override { return *TFM_startRaycast; }
  void Do(On<IOnLateUpdate>, float timeDelta) override;

  Handle<Object> TFM_Bashnj;
  Handle<Object> TFM_startRaketaVisual;
  Handle<Object> TFM_startRaycast;
  bool isProcessTurn = false;
  bool isProcessTurn_BasePos = false;
  bool isTurn_BasePos = true;

 private:
  Handle<Agent> agent;
  Handle<ISceneState> sceneState;
  Handle<Object> TFM_BashnjFake;
};

/// Artillery turns its whole vehicle toward the target, at `speedTurn` × 45 degrees per second.
class TechnicTurret_Art : public TechnicTurret {
 public:
  void DeclareFields(Fields& fields) override;

  void Init() override;
  void Set_lookToPoint(Vec3 point) override;
  void Stop_lookToPoint() override;
  void Set_lookToPoint_BasePos() override {}
  bool IS_ProcessTurn() const override { return isProcessTurn; }
  Object& Get_TFM_startRaketaVisual() override { return *TFM_startRaketaVisual; }
  Object& Get_TFM_startRaycast() override { return *TFM_startRaketaVisual; }

  Handle<Object> TFM_startRaketaVisual;
  bool isProcessTurn = false;
  /// The last yaw copied to the vehicle, degrees.
  float cornerNow = 0;
  float speedTurn = 1.5f;

 private:
  Handle<Agent> agent;
  Handle<Object> TFM_rot;
  Tween lookTween;
};

/// Fixed weapons that fire in turn; they never turn.
class TechnicTurret_Car : public TechnicTurret {
 public:
  void DeclareFields(Fields& fields) override;
  void Validate() override;

  void Init() override {}
  void Set_lookToPoint(Vec3) override {}
  void Stop_lookToPoint() override {}
  void Set_lookToPoint_BasePos() override {}
  bool IS_ProcessTurn() const override { return false; }
  /// The current weapon's muzzle; the next call gives the next weapon's.
  Object& Get_TFM_startRaketaVisual() override;
  Object& Get_TFM_startRaycast() override;

  std::vector<Handle<Object>> TFM_startRaketaVisual;
  std::vector<Handle<Object>> TFM_startRaycast;
  /// The weapon that fires next.
  int index11 = 0;
};

/// No weapon.
class TechnicTurret_not : public TechnicTurret {
 public:
  void Init() override {}
  void Set_lookToPoint(Vec3) override {}
  void Stop_lookToPoint() override {}
  void Set_lookToPoint_BasePos() override {}
  bool IS_ProcessTurn() const override { return false; }
  Object& Get_TFM_startRaketaVisual() override { return GetObject(); }
  Object& Get_TFM_startRaycast() override { return GetObject(); }
};

}  // namespace Battle
