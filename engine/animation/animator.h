#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_state.h"
#include "engine/scene/component.h"

namespace Engine {

struct AnimatorController;

/// Plays the states of a controller on its object and the objects below it: each frame, after the
/// tweens, it takes the first transition whose conditions hold, then moves the state's clip on.
/// Setting a parameter that the controller does not have is an error, so that a misspelt name
/// does not go unnoticed.
class Animator final : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;

  void DeclareFields(Fields& fields) override;
  void HandleJoined() override;
  void HandleLeft() override;

  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  /// Holds until a transition that asks for it is taken.
  void SetTrigger(std::string_view name);
  /// The name of the state that plays, or "" before the first frame.
  std::string_view CurrentState() const;
  /// The current state's play, or null.
  Handle<AnimationState> Play() const { return play_.get(); }

  /// For the engine: takes a transition if one is due, and moves the play on by the frame's time.
  void Advance();

 private:
  int& Value(std::string_view name, bool isTrigger);
  void Enter(int state);
  bool Holds(const struct AnimatorTransition& transition) const;

  std::vector<int> values_;  ///< One a parameter of the controller; a trigger is 1 while it is set.
  int state_ = -1;
  std::unique_ptr<AnimationState> play_;
};

}  // namespace Engine
