#pragma once

#include <optional>

#include "engine/ui/label.h"
#include "framework/core/time_scale.h"

namespace Corvane {

/// A developer's switch for slow motion: while it is enabled it requests its scale. It starts
/// switched off, whatever the scene says, and acts once someone switches it on.
class TimeScaleDebug : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleEnabled() override;
  void HandleDisabled() override;

  /// The factor requested while it is on.
  float scale = 0.5f;

 private:
  Handle<ITimeScaleManager> timeScaleManager;
  /// Made on first use.
  std::optional<TimeScaleHandle> timeScaleHandle;
};

/// Shows the engine's time scale on the label of its object, every frame.
class TimeScaleDebugIndicator : public Component {
 public:
  void HandleCreated() override;
  void HandleFrame() override;

 private:
  Handle<Label> text;
};

}  // namespace Corvane
