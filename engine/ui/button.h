#pragma once

#include <functional>
#include <vector>

#include "engine/base/color.h"
#include "engine/data/calls.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Graphic;

/// A control that does something when tapped: a touch that goes down on it and lifts over it.
/// While held it shows its pressed look: its graphic tinted and its object a little smaller.
class Button final : public Selectable {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleCreated() override;

  /// Runs after the operations that data bound, for as long as `owner` lives.
  void AddClickListener(Component& owner, std::function<void()> call);
  /// Does what a tap does; nothing unless the button is interactable.
  void Click();

  /// The tint that the button's look gives its graphic now.
  Color Tint() const;

 protected:
  void HandleRelease(bool isClick) override;
  void HandleLookChanged() override;

 private:
  Handle<Graphic> targetGraphic_;
  Color normalColor_;
  Color pressedColor_{0.8f, 0.8f, 0.8f, 1};
  Color disabledColor_{0.8f, 0.8f, 0.8f, 0.5f};
  float pressedScale_ = 0.94f;  ///< Of the object's scale while held.
  std::vector<Call> onClick_;

  std::vector<Listener<>> listeners_;
  bool isShrunk_ = false;
  Vec3 restingScale_{1, 1, 1};
};

}  // namespace Engine
