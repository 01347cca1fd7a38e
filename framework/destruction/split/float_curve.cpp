/*
 * Reads a curve's keys from data, checks them and interpolates between them. `Evaluate` finds its
 * place by binary search, so it depends on the order that `Check` demands.
 */
#include "framework/destruction/split/float_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/data/codecs.h"

namespace Corvane {

void FloatCurveKey::DeclareFields(Fields& fields) {
  fields.Data("time", time);
  fields.Data("value", value);
}

void FloatCurve::DeclareFields(Fields& fields) { fields.Data("keys", keys); }

void FloatCurve::Check() const {
  if (keys.empty()) throw Engine::Error("a curve needs at least one key");
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!std::isfinite(keys[i].time) || !std::isfinite(keys[i].value)) {
      throw Engine::Error("the curve's key {} is not a finite number", i);
    }
    // Equal times pass, which lets a curve jump.
    if (i > 0 && keys[i].time < keys[i - 1].time) {
      throw Engine::Error("the curve's key {} at {} comes before the one ahead of it at {}", i,
                          keys[i].time, keys[i - 1].time);
    }
  }
}

// With keys (0, 0) and (2, 10), time 0.5 gives t = 0.25 and the value 2.5. At a time shared by
// several keys the search passes them all, so the last one's value holds from there on.
float FloatCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto after =
      std::upper_bound(keys.begin(), keys.end(), time,
                       [](float t, const FloatCurveKey& key) { return t < key.time; });
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;
  const FloatCurveKey& before = *(after - 1);
  const float span = after->time - before.time;
  const float t = span > 0 ? (time - before.time) / span : 1;
  return before.value + (after->value - before.value) * t;
}

}  // namespace Corvane
