#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "framework/core/engine_names.h"

namespace Corvane {

/// Switches off the given renderers as soon as it is created.
class HideRendererS final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;

  std::vector<Handle<Engine::Renderer>> renderer_hide;
};

/// Switches on the given objects as soon as it is created.
class ShowOnAwake final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;

  std::vector<Handle<Object>> GOB_Show;
};

/// Moves its object under `NewParent` as soon as it is created, keeping its place in the world
/// with `KeepTransform`, or else its place relative to the parent.
class ReparentOnAwake final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;

  Handle<Object> NewParent;
  bool KeepTransform = false;
};

}  // namespace Corvane
