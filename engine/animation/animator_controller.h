#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"

namespace Engine {

class Fields;
struct AnimationClip;

enum class AnimatorParameterKind {
  integer,
  trigger,  ///< Set until a transition that asks for it is taken.
};

constexpr auto EnumNames(AnimatorParameterKind) {
  return std::to_array<EnumName<AnimatorParameterKind>>(
      {{"integer", AnimatorParameterKind::integer}, {"trigger", AnimatorParameterKind::trigger}});
}

struct AnimatorParameter {
  std::string name;
  AnimatorParameterKind kind = AnimatorParameterKind::integer;

  void DeclareFields(Fields& fields);
};

/// A state plays its clip from the start whenever it is entered.
struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;

  void DeclareFields(Fields& fields);
};

/// What a transition asks of one parameter: an integer equal to `equals`, or a trigger that is set.
struct AnimatorCondition {
  std::string parameter;
  int equals = 0;

  void DeclareFields(Fields& fields);
};

/// From one state, or from any other when `from` is empty, to another, once all its conditions
/// hold.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;

  void DeclareFields(Fields& fields);
};

/// The states of an animated figure and the parameters that move it between them, read from a JSON
/// asset. The first state is where it starts; transitions are tried in order, one a frame:
///
///     {"parameters": [{"name": "Run"}, {"name": "toBegin", "kind": "trigger"}],
///      "states": [{"name": "stand", "clip": "animations/stand.json"},
///                 {"name": "run", "clip": "animations/run.json"}],
///      "transitions": [{"to": "run", "conditions": [{"parameter": "Run", "equals": 1}]},
///                      {"to": "stand", "conditions": [{"parameter": "toBegin"}]}]}
struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  void DeclareFields(Fields& fields);
  /// Refuses names that are unknown or given twice.
  void Validate();

  /// The index of the parameter or state of that name, or -1.
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
};

}  // namespace Engine
