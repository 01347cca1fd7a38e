/*
 * Runs a controller as a state machine that plays one clip at a time. Parameters set from outside
 * land in `values_`, indexed as in the controller; `Advance` then tests the transitions against
 * them, enters at most one new state and moves its clip on. Entering a state replaces `play_`, so
 * handles to the earlier play test false. A `state_` of -1 means that no state has been entered
 * yet.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator_controller.h"
#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/scene/world.h"

namespace Engine {

void Animator::DeclareFields(Fields& fields) { fields.Data("controller", controller); }

void Animator::HandleJoined() {
  GetWorld().Get<Animation>().Join(*this);
  // A rejoin keeps the state and its play. Only an animator that has entered no state starts here,
  // which shows the first pose before the first `Advance`.
  if (state_ < 0 && controller && !controller->states.empty()) Enter(0);
}

void Animator::HandleLeft() { GetWorld().Get<Animation>().Leave(*this); }

int& Animator::Value(std::string_view name, bool isTrigger) {
  if (!controller) throw Error("{} has no controller", Describe());
  const int index = controller->FindParameter(name);
  if (index < 0) throw Error("{} has no parameter \"{}\"", Describe(), name);
  const bool isTriggerParameter =
      controller->parameters[index].kind == AnimatorParameterKind::trigger;
  if (isTriggerParameter != isTrigger) {
    throw Error("{}: \"{}\" is {}", Describe(), name,
                isTriggerParameter ? "a trigger" : "an integer");
  }
  // A parameter may be set before the first `Advance`, so the values are sized here too. New
  // entries are 0, and earlier ones keep their values.
  values_.resize(controller->parameters.size());
  return values_[index];
}

void Animator::SetInteger(std::string_view name, int value) { Value(name, false) = value; }

int Animator::GetInteger(std::string_view name) const {
  // `Value` may grow `values_`, but no caller can tell: an entry that was never set reads as 0.
  return const_cast<Animator&>(*this).Value(name, false);
}

void Animator::SetTrigger(std::string_view name) { Value(name, true) = 1; }

std::string_view Animator::CurrentState() const {
  return state_ < 0 ? std::string_view() : std::string_view(controller->states[state_].name);
}

bool Animator::Holds(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& condition : transition.conditions) {
    const int index = controller->FindParameter(condition.parameter);
    if (index < 0) return false;
    const bool isTrigger = controller->parameters[index].kind == AnimatorParameterKind::trigger;
    // A trigger ignores `equals`; an integer must match it exactly, so 2 does not satisfy an
    // `equals` of 1. `Advance` sizes `values_` before it calls this.
    if (isTrigger ? values_[index] == 0 : values_[index] != condition.equals) return false;
  }
  return true;
}

void Animator::Enter(int state) {
  state_ = state;
  play_ = std::make_unique<AnimationState>(GetObject(), controller->states[state].clip);
}

void Animator::Advance() {
  if (!controller || controller->states.empty()) return;
  values_.resize(controller->parameters.size());
  if (state_ < 0) Enter(0);
  for (const AnimatorTransition& transition : controller->transitions) {
    const int to = controller->FindState(transition.to);
    const bool isFromAny = transition.from.empty();
    if (to < 0 || (!isFromAny && controller->FindState(transition.from) != state_)) continue;
    if (!Holds(transition)) continue;
    // Its triggers are spent even when it leads from any state into the one that plays, which
    // goes on undisturbed, and the next transitions are tried.
    for (const AnimatorCondition& condition : transition.conditions) {
      // Cannot be -1: `Holds` has just found every parameter of this transition.
      const int index = controller->FindParameter(condition.parameter);
      if (controller->parameters[index].kind == AnimatorParameterKind::trigger) values_[index] = 0;
    }
    // A transition that names the playing state as both `from` and `to` is not held back here, and
    // restarts the clip.
    if (isFromAny && to == state_) continue;
    Enter(to);
    break;
  }
  std::function<void()> unused;
  play_->Advance(GetWorld().GetTime().Delta(), unused);
}

}  // namespace Engine
