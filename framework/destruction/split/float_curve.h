#pragma once

#include <vector>

#include "engine/data/fields.h"
#include "framework/core/engine_names.h"

namespace Corvane {

/// One key of a curve: the value it takes at a point of its input.
struct FloatCurveKey {
  float time = 0;
  float value = 0;

  void DeclareFields(Fields& fields);
};

/// A number that follows straight lines from key to key and holds the end keys' values beyond
/// them, set in data as {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}.
struct FloatCurve {
  /// In rising order of time.
  std::vector<FloatCurveKey> keys;

  void DeclareFields(Fields& fields);
  /// Throws `Engine::Error` for a curve without keys, with keys out of order or not finite.
  void Check() const;
  /// The value at `time`.
  float Evaluate(float time) const;
};

}  // namespace Corvane
