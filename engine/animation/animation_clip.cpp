/*
 * Describes keyframe clips to the field reader, checks them and samples their curves. Sampling
 * packs every kind of value into a Vec4, so one interpolation serves vectors and colours alike.
 * Both Sample and Length rely on the key order that Validate enforces.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/data/codecs.h"

namespace Engine {
namespace {

// Components that the property does not use are 0.
Vec4 ValueOf(const AnimationKey& key, AnimatedProperty property) {
  switch (property) {
    case AnimatedProperty::color:
      return key.color.ToVec4();
    case AnimatedProperty::active:
      return {key.active ? 1.0f : 0.0f, 0, 0, 0};
    default:
      return {key.value, 0};
  }
}

}  // namespace

void AnimationKey::DeclareFields(Fields& fields) {
  fields.Data("time", time);
  fields.Data("value", value);
  fields.Data("color", color);
  fields.Data("active", active);
}

void AnimationCurve::DeclareFields(Fields& fields) {
  fields.Data("path", path);
  fields.Data("property", property);
  fields.Data("keys", keys);
}

Vec4 AnimationCurve::Sample(float time) const {
  if (keys.empty()) return Vec4(0);
  // Finds the first key strictly later than the time. Where two keys share a time, the later one
  // in the list wins from that moment on, which makes a sudden jump possible.
  const auto after =
      std::upper_bound(keys.begin(), keys.end(), time,
                       [](float t, const AnimationKey& key) { return t < key.time; });
  if (after == keys.begin()) return ValueOf(keys.front(), property);
  if (after == keys.end()) return ValueOf(keys.back(), property);
  const AnimationKey& before = *(after - 1);
  // A switch keeps the value of the key it has passed until it reaches the next.
  if (property == AnimatedProperty::active) return ValueOf(before, property);
  const float span = after->time - before.time;
  // Between a key of 1 at 0 s and one of 0.8 at 0.3 s, a time of 0.15 gives t = 0.5 and the value
  // 0.9.
  const float t = span > 0 ? (time - before.time) / span : 1;
  return glm::mix(ValueOf(before, property), ValueOf(*after, property), t);
}

void AnimationClip::DeclareFields(Fields& fields) {
  fields.Data("length", length);
  fields.Data("loop", loop);
  fields.Data("curves", curves);
}

void AnimationClip::Validate() {
  if (length < 0) throw Error("\"length\" cannot be below 0");
  for (const AnimationCurve& curve : curves) {
    const std::string what =
        fmt::format("the curve of {} at \"{}\"", NameOf(curve.property), curve.path);
    if (curve.keys.empty()) throw Error("{} has no keys", what);
    for (std::size_t i = 0; i < curve.keys.size(); ++i) {
      const float time = curve.keys[i].time;
      // A length of 0 sets no upper limit, since the last key then decides the length.
      if (time < 0 || (length > 0 && time > length)) {
        throw Error("{} has a key at {} s, outside the clip", what, time);
      }
      // Equal times pass.
      if (i > 0 && time < curve.keys[i - 1].time) throw Error("{} has its keys out of order", what);
    }
  }
}

float AnimationClip::Length() const {
  if (length > 0) return length;
  float last = 0;
  for (const AnimationCurve& curve : curves) {
    // The keys are in order, so the last one of each curve is its latest.
    if (!curve.keys.empty()) last = std::max(last, curve.keys.back().time);
  }
  return last;
}

}  // namespace Engine
