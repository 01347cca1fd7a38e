#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Samples {

/// Asks for another scene, from a button or at its first frame. A scene that cannot be loaded is
/// logged by the engine and the running one stays: CI uses this to see both.
class SceneLoader : public Engine::Component {
 public:
  void DeclareFields(Engine::Fields& fields) override;
  void HandleFirstFrame() override;

  /// Asks for `scene` at the end of the frame.
  void Load();

  /// A build index, a scene's name, or an asset name ending in ".json".
  std::string scene;
  /// Asks as soon as the component's first frame comes.
  bool atFirstFrame = false;
};

}  // namespace Samples
