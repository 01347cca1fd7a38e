#pragma once

#include "framework/core/abstract_behaviour.h"
#include "framework/services/sound/i_sound_manager.h"
#include "game/game_names.h"
#include "game/units/type_arm.h"

namespace Battle {

class Agent;
class AgentMM;

/// A gate on the field: the first player vehicle that drives into its trigger is stopped and
/// changed by it, and the gate shrinks away. Each gate acts once.
class ZonaOne : public AbstractBehaviour {
 public:
  /// The tag of the player vehicles' body colliders.
  static constexpr std::string_view kTagPL = "TechnicPL";
  /// Seconds the gate takes to shrink away once used.
  static constexpr float kShrinkTime = 1;

  void DeclareFields(Fields& fields) override;
  void HandleTriggerEnter(Collider& other) override;

  /// The gate has not acted yet.
  bool IsWork() const { return isWork; }

 protected:
  /// Whether the gate serves this vehicle at all; asked before the vehicle is stopped.
  virtual bool Accepts(const Agent& /*agent*/) const { return true; }
  /// What this kind of gate does to the vehicle.
  virtual void Apply(Agent& agent) = 0;
  /// The vehicle pops in from nothing over 1 s, its body held still until then.
  void PopIn(Agent& agent);

  Handle<AgentMM> agentMM;
  Handle<ISoundManager> soundManager;

 private:
  bool isWork = true;
};

/// Adds a copy of the vehicle beside it, toward the gate.
class ZonaOne_X : public ZonaOne {
 protected:
  void Apply(Agent& agent) override;
};

/// Adds one full health.
class ZonaOne_UP : public ZonaOne {
 protected:
  void Apply(Agent& agent) override;
};

/// Repairs to the next whole hundred of health; a vehicle at a hundred already passes untouched.
class ZonaOne_REPAIR : public ZonaOne {
 public:
  /// The repaired health for a health, in whole hundreds and at least 100.
  static float RepairedHealth(float health);
  /// A health within 1.1 of 99, 199 or 299 counts as whole.
  static bool IsWholeHundred(float health);

 protected:
  bool Accepts(const Agent& agent) const override;
  void Apply(Agent& agent) override;
};

/// Replaces the vehicle with one of another type, in its place.
class ZonaOne_Change : public ZonaOne {
 public:
  /// Seconds the old vehicle takes to shrink away before the new one appears.
  static constexpr float kChangeTime = 0.3f;

  void DeclareFields(Fields& fields) override;

  TypeArm toTypeArm = TypeArm::Tank;

 protected:
  void Apply(Agent& agent) override;

 private:
  void Replace(Handle<Agent> agent, Vec3 posMir);
};

}  // namespace Battle
