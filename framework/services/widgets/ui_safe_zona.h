#pragma once

#include "framework/core/abstract_behaviour.h"

namespace Corvane {

/// Insets its panel's top when the main camera's view is at least twice as tall as wide, where a
/// notch or a status bar would cover it ("safe zona": the safe zone). It looks once, just before
/// its first frame.
class UI_SafeZona : public AbstractBehaviour {
 public:
  void HandleFirstFrame() override;

 private:
  /// Width over height at and below which the panel is inset.
  static constexpr float kTallAspect = 0.5f;

  void UpdatePanel2();

  /// In the panel's parent's units.
  float topMargin = 29;
  float bottomMargin = 0;
  /// The aspect last applied; 0 before the first.
  float aspect = 0;
};

}  // namespace Corvane
