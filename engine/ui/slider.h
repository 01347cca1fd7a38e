#pragma once

#include <array>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/data/calls.h"
#include "engine/ui/selectable.h"

namespace Engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

constexpr auto EnumNames(SliderDirection) {
  return std::to_array<EnumName<SliderDirection>>({{"LeftToRight", SliderDirection::LeftToRight},
                                                   {"RightToLeft", SliderDirection::RightToLeft},
                                                   {"BottomToTop", SliderDirection::BottomToTop},
                                                   {"TopToBottom", SliderDirection::TopToBottom}});
}

/// A value between two bounds, shown by a fill rectangle that grows across its parent, and set by
/// dragging along it. A value outside the bounds is clamped to them.
class Slider final : public Selectable {
 public:
  void DeclareFields(Fields& fields) override;
  void Validate() override;
  void HandleJoined() override;

  float Value() const { return value_; }
  /// Tells the listeners if the value changed.
  void SetValue(float value);
  /// Shows the value without telling anyone, as code that only displays something does.
  void SetValueWithoutNotify(float value);
  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  /// Where the value lies between the bounds, 0..1.
  float NormalizedValue() const;

 protected:
  void HandlePress(const Vec3& point) override;
  void HandleDrag(const Vec3& point) override;

 private:
  /// Stretches the fill and moves the handle to the value.
  void ShowValue();
  /// The rectangle along which the fill grows and the touch drags.
  RectTransform* Track() const;

  float value_ = 1;
  float minValue_ = 0;
  float maxValue_ = 1;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Handle<RectTransform> fillRect_;
  Handle<RectTransform> handleRect_;
  std::vector<Call> onValueChanged_;
};

}  // namespace Engine
