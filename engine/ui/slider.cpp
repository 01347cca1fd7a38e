/*
 * Maps a value between two limits to the anchors of a fill and a handle, and maps a touch on the
 * track back to a value. Both ways go through a share from 0 to 1, mirrored for the two reversed
 * directions. Pressing counts as dragging to that point, so a touch moves the value at once.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void Slider::DeclareFields(Fields& fields) {
  Selectable::DeclareFields(fields);
  fields.Data("value", value_);
  fields.Data("minValue", minValue_);
  fields.Data("maxValue", maxValue_);
  fields.Data("direction", direction_);
  fields.Data("fillRect", fillRect_);
  fields.Data("handleRect", handleRect_);
  fields.Data("onValueChanged", onValueChanged_);
}

void Slider::Validate() {
  // Written as a negated comparison so that NaN limits are refused too. std::clamp and the
  // division in NormalizedValue both rely on this order.
  if (!(minValue_ < maxValue_)) throw Error("\"minValue\" must lie below \"maxValue\"");
  value_ = std::clamp(value_, minValue_, maxValue_);
}

void Slider::HandleJoined() { ShowValue(); }

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping: at a maximum of 1, setting 5 when the value is already 1 calls
  // nobody.
  if (value_ == before) return;
  for (const Call& call : onValueChanged_) GetWorld().Guard(*this, [&] { call.Invoke(); });
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = std::clamp(value, minValue_, maxValue_);
  ShowValue();
}

float Slider::NormalizedValue() const { return (value_ - minValue_) / (maxValue_ - minValue_); }

void Slider::HandlePress(const Vec3& point) { HandleDrag(point); }

void Slider::HandleDrag(const Vec3& point) {
  RectTransform* track = Track();
  if (track == nullptr) return;
  const Vec3 local = track->GetObject().WorldPose().InverseTransformPoint(point);
  const Rect rect = track->LocalRect();
  const bool isAcross =
      direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
  const float length = isAcross ? rect.Size().x : rect.Size().y;
  if (length <= 0) return;
  // The rectangle lies around its pivot, so its minimum is subtracted first. On a track from -100
  // to 100, local x 50 gives 0.75, or 0.25 from right to left.
  float share = isAcross ? (local.x - rect.min.x) / length : (local.y - rect.min.y) / length;
  if (direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom) {
    share = 1 - share;
  }
  SetValue(minValue_ + std::clamp(share, 0.0f, 1.0f) * (maxValue_ - minValue_));
}

void Slider::ShowValue() {
  const float share = NormalizedValue();
  // The fill spans from the start edge to the value; the handle stands at the value.
  auto span = [&](RectTransform& rect, float from, float to) {
    switch (direction_) {
      case SliderDirection::LeftToRight:
        rect.SetAnchors({from, 0}, {to, 1});
        break;
      case SliderDirection::RightToLeft:
        rect.SetAnchors({1 - to, 0}, {1 - from, 1});
        break;
      case SliderDirection::BottomToTop:
        rect.SetAnchors({0, from}, {1, to});
        break;
      case SliderDirection::TopToBottom:
        rect.SetAnchors({0, 1 - to}, {1, 1 - from});
        break;
    }
  };
  if (RectTransform* fill = fillRect_.Get()) span(*fill, 0, share);
  // Equal anchors leave the handle's length along the track to its size delta.
  if (RectTransform* handle = handleRect_.Get()) span(*handle, share, share);
}

RectTransform* Slider::Track() const {
  // Anchors are fractions of the parent's rectangle, so touches are measured against the parent of
  // the fill, or else of the handle.
  for (const Handle<RectTransform>& part : {fillRect_, handleRect_}) {
    if (const RectTransform* rect = part.Get()) {
      if (Object* parent = rect->GetObject().Parent()) {
        if (auto* track = parent->Get<RectTransform>()) return track;
      }
    }
  }
  return GetObject().Get<RectTransform>();
}

}  // namespace Engine
