#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace Engine {

class Fields;

/// What a curve of a clip drives, on the object at its path.
enum class AnimatedProperty {
  localPosition,
  localEuler,  ///< Degrees, interpolated as plain numbers, so a key may turn past 360.
  localScale,
  color,   ///< Of the object's user-interface graphic.
  active,  ///< Switches at each key, without blending.
};

constexpr auto EnumNames(AnimatedProperty) {
  return std::to_array<EnumName<AnimatedProperty>>(
      {{"localPosition", AnimatedProperty::localPosition},
       {"localEuler", AnimatedProperty::localEuler},
       {"localScale", AnimatedProperty::localScale},
       {"color", AnimatedProperty::color},
       {"active", AnimatedProperty::active}});
}

/// One key of a curve: a time and the value there. A curve reads the member that its property
/// names, and leaves the others at their defaults.
struct AnimationKey {
  /// In seconds from the clip's start.
  float time = 0;
  Vec3 value = kZero;
  Color color;
  bool active = true;

  void DeclareFields(Fields& fields);
};

/// The keys of one property of one object, straight lines from key to key. Before the first key
/// and after the last the curve holds their values.
struct AnimationCurve {
  /// From the playing object down, by names: "" is the object itself, "Hand/Finger" a grandchild.
  std::string path;
  AnimatedProperty property = AnimatedProperty::localPosition;
  std::vector<AnimationKey> keys;

  void DeclareFields(Fields& fields);
  /// The value at `time`: x, y, z of a vector, r, g, b, a of a colour, x of a switch (1 or 0).
  Vec4 Sample(float time) const;
};

/// Keyframes on the transforms, colours and switches of the objects below one object, read from a
/// JSON asset such as "animations/tap_hand.json":
///
///     {"length": 0.6, "loop": false, "curves": [
///       {"path": "Hand", "property": "localScale",
///        "keys": [{"time": 0, "value": 1}, {"time": 0.3, "value": 0.8}, {"time": 0.6, "value":
///        1}]}]}
struct AnimationClip {
  /// In seconds; 0 takes the time of the last key.
  float length = 0;
  /// Plays on from the start once the end is reached; otherwise it holds there and ends.
  bool loop = false;
  std::vector<AnimationCurve> curves;

  void DeclareFields(Fields& fields);
  /// Refuses keys out of order or beyond the length, and a curve without keys.
  void Validate();
  /// The length as played.
  float Length() const;
};

}  // namespace Engine
