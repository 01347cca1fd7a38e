#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The ears of the world, at its object's place and facing its forward axis. The first listener to
/// be enabled hears; with none, the ears stand at the origin facing forward.
class AudioListener final : public Component {
 public:
  void HandleJoined() override;
  void HandleLeft() override;
};

}  // namespace Engine
