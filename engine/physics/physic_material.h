#pragma once

#include <array>

#include "engine/base/enum_names.h"

namespace Engine {

class Fields;

/// How the values of two touching surfaces make the value of the contact. When the two sides ask
/// for different ways, the later one in this list wins.
enum class Combine { Average, Minimum, Multiply, Maximum };

constexpr auto EnumNames(Combine) {
  return std::to_array<EnumName<Combine>>({{"Average", Combine::Average},
                                           {"Minimum", Combine::Minimum},
                                           {"Multiply", Combine::Multiply},
                                           {"Maximum", Combine::Maximum}});
}

/// The surface of a collider: a data asset such as "materials/physics/ice.json".
struct PhysicMaterial {
  /// Resistance to sliding, 0 for none; a contact takes its value from both sides.
  float friction = 0.6f;
  /// The share of the speed into the surface that comes back out of it, 0..1.
  float bounciness = 0;
  Combine frictionCombine = Combine::Average;
  Combine bounceCombine = Combine::Average;

  void DeclareFields(Fields& fields);
  /// Refuses a negative friction and a bounciness outside 0..1.
  void Validate() const;
};

/// The value of the contact between surfaces of `a` and `b` under the stronger of their ways.
float CombineValues(float a, Combine aWay, float b, Combine bWay);

}  // namespace Engine
