#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fades, disables or lets touches through everything on its object and below it. Groups nest:
/// opacities multiply, and any group that says no wins.
class CanvasGroup final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  float Alpha() const { return alpha_; }
  /// Clamped to 0..1.
  void SetAlpha(float alpha);
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

/// What the enabled groups on an object and above it allow, up to its root canvas.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

GroupState GroupStateOf(const Object& object);

}  // namespace Engine
