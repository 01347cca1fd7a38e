#pragma once

#include "engine/scene/component.h"
#include "game/game_names.h"

namespace Battle {

/// Widens its camera's view on screens narrower than the one the scene was laid out for, so the
/// field's width stays in view from 9:21 on; on wider screens the authored view stands.
class CameraFit : public Component {
 public:
  /// The narrowest width to height the authored field of view was laid out for.
  float aspectAuthored = 9.0f / 16.0f;

  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;
  void HandleLateFrame() override;

 private:
  /// Degrees, as authored.
  float fieldOfViewAuthored = 0;
};

}  // namespace Battle
