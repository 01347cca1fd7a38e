/*
 * Declares and checks a surface's fields, and blends the values of two surfaces that touch.
 */
#include "engine/physics/physic_material.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/data/codecs.h"

namespace Engine {

void PhysicMaterial::DeclareFields(Fields& fields) {
  fields.Data("friction", friction);
  fields.Data("bounciness", bounciness);
  fields.Data("frictionCombine", frictionCombine);
  fields.Data("bounceCombine", bounceCombine);
}

void PhysicMaterial::Validate() const {
  if (!(friction >= 0)) throw Error("\"friction\" must not be negative, found {}", friction);
  // Written so that NaN fails too.
  if (!(bounciness >= 0 && bounciness <= 1)) {  // NOLINT(readability-simplify-boolean-expr)
    throw Error("\"bounciness\" must lie in 0..1, found {}", bounciness);
  }
}

// The greater of the two ways decides, so swapping the surfaces changes nothing. For 0.2 and 0.6,
// Average gives 0.4, Minimum 0.2, Multiply 0.12 and Maximum 0.6.
float CombineValues(float a, Combine aWay, float b, Combine bWay) {
  switch (std::max(aWay, bWay)) {
    case Combine::Average:
      return (a + b) * 0.5f;
    case Combine::Minimum:
      return std::min(a, b);
    case Combine::Multiply:
      return a * b;
    case Combine::Maximum:
      return std::max(a, b);
  }
  // Reached only by a value that is none of the four named ways.
  return a;
}

}  // namespace Engine
