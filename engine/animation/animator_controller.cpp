/*
 * Ties the parts of an animator controller to their named data fields, checks that they fit
 * together and finds them by name. Transitions refer to states and parameters by name only, so
 * `Validate` makes sure that each such name leads somewhere. The lookups return positions in the
 * vectors, which `Animator` uses as indices.
 */
#include "engine/animation/animator_controller.h"

#include <set>

#include "engine/animation/animation_clip.h"
#include "engine/base/error.h"
#include "engine/data/codecs.h"

namespace Engine {
namespace {

// A linear search in which the first match wins, so a repeated name would hide the later item.
template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

template <class T>
void RequireUniqueNames(const std::vector<T>& items, std::string_view what) {
  std::set<std::string> seen;
  for (const T& item : items) {
    // `second` is false when the set already holds the name, so the later of two equal names
    // throws.
    if (!seen.insert(item.name).second) throw Error("two {}s are called \"{}\"", what, item.name);
  }
}

}  // namespace

void AnimatorParameter::DeclareFields(Fields& fields) {
  fields.Data("name", name);
  fields.Data("kind", kind);
}

void AnimatorState::DeclareFields(Fields& fields) {
  fields.Data("name", name);
  fields.Data("clip", clip);
}

void AnimatorCondition::DeclareFields(Fields& fields) {
  fields.Data("parameter", parameter);
  fields.Data("equals", equals);
}

void AnimatorTransition::DeclareFields(Fields& fields) {
  fields.Data("from", from);
  fields.Data("to", to);
  fields.Data("conditions", conditions);
}

void AnimatorController::DeclareFields(Fields& fields) {
  fields.Data("parameters", parameters);
  fields.Data("states", states);
  fields.Data("transitions", transitions);
}

void AnimatorController::Validate() {
  RequireUniqueNames(parameters, "parameter");
  RequireUniqueNames(states, "state");
  for (const AnimatorState& state : states) {
    if (state.clip == nullptr) throw Error("the state \"{}\" has no clip", state.name);
  }
  for (const AnimatorTransition& transition : transitions) {
    for (const std::string* state : {&transition.from, &transition.to}) {
      // The address tells which name is at hand: an empty `from` stands for any state and passes,
      // while `to` is always looked up. With the states "stand" and "run", a transition from "" to
      // "run" passes, and one to "jump" throws.
      if ((state == &transition.to || !state->empty()) && FindState(*state) < 0) {
        throw Error("a transition names the state \"{}\", which there is not", *state);
      }
    }
    for (const AnimatorCondition& condition : transition.conditions) {
      if (FindParameter(condition.parameter) < 0) {
        throw Error("a transition asks for the parameter \"{}\", which there is not",
                    condition.parameter);
      }
    }
  }
}

int AnimatorController::FindParameter(std::string_view name) const {
  return IndexOf(parameters, name);
}

int AnimatorController::FindState(std::string_view name) const { return IndexOf(states, name); }

}  // namespace Engine
