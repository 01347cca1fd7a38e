#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/core/engine_names.h"
#include "framework/services/scene/i_scene_manager.h"

namespace Corvane {

/// Loads the scene of that name when the button on its object is clicked.
class SceneLoadButton : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;

 private:
  std::string SceneName;
  Handle<ISceneManager> sceneManager;
};

/// Loads the scene of that build index when the button on its object is clicked.
class SceneLoadButton_int : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;

 private:
  int n_SceneName = 0;
  Handle<ISceneManager> sceneManager;
};

}  // namespace Corvane
