#pragma once

#include "framework/core/scene_state_manager.h"

namespace Corvane {

/// On a button: a tap pushes `State`.
class PushStateButton : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;

 private:
  Handle<ISceneStateManager> manager;
  Handle<SceneState> State;
};

/// On a button: a tap pops the state of the button's own context.
class PopCurrentStateButton : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;

 private:
  Handle<ISceneStateManager> manager;
  Handle<ISceneState> state;
};

}  // namespace Corvane
