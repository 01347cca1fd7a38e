#pragma once

#include <memory>

#include "engine/animation/animation_state.h"
#include "framework/core/abstract_behaviour.h"
#include "framework/kit/hand_hints/i_hand_manager.h"

namespace Engine {
class AnimationPlayer;
class RectTransform;
struct AnimationClip;
}  // namespace Engine

namespace Corvane {

/// One tap hand of the overlay: a picture whose clip player plays `TapHand`. It hides itself when
/// created; the service shows it by a tap.
class HandAnimation final : public AbstractBehaviour {
 public:
  void DeclareFields(Fields& fields) override;
  /// A tap hand with no clip is refused with its file.
  void Validate() override;
  void HandleCreated() override;

  /// Shows the hand at a canvas position and plays the clip from its start, at the service's
  /// speed. A one-tap hand then hides and goes back to the service when the clip ends.
  void Tap(Vec2 pos, bool isOneTab);
  /// Stops the clip and hides the hand.
  void TurnOff();

  /// What the last tap plays, or null.
  const Handle<Engine::AnimationState>& State() const { return state; }

  std::shared_ptr<const Engine::AnimationClip> TapHand;

 private:
  void StopClip();

  Handle<IHandManager> handManager;
  Handle<Engine::RectTransform> myRectTransform;
  Handle<Engine::AnimationPlayer> player;
  Handle<Engine::AnimationState> state;
};

}  // namespace Corvane
