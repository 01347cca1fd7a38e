#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// A control that a touch can press: the event system finds the nearest one above the graphic
/// that the touch landed on.
class Selectable : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleDisabled() override;

  /// Its own switch, the groups above it and its object's activity together.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  /// Held down by the touch right now.
  bool IsPressed() const { return isPressed_; }

  // The event system's calls. Points are in world space; on a screen canvas, in pixels.

  void Press(const Vec3& point);
  void Drag(const Vec3& point);
  /// Drops the pressed look as the touch lifts, so that where it lifted is judged against the
  /// control at rest: a button shrunk by its press still takes a touch near its edge.
  void Lift();
  /// `isClick` when the touch lifts over the control it pressed.
  void Release(bool isClick);

 protected:
  virtual void HandlePress(const Vec3& /*point*/) {}
  virtual void HandleDrag(const Vec3& /*point*/) {}
  virtual void HandleRelease(bool /*isClick*/) {}
  /// The pressed, released or disabled look has to be shown again.
  virtual void HandleLookChanged() {}

  bool interactable_ = true;

 private:
  bool isPressed_ = false;
  bool isLifted_ = false;  ///< Between `Lift` and `Release`.
};

/// A call that code adds to a control, which ends with its owner.
template <class... Args>
struct Listener {
  Handle<Component> owner;
  std::function<void(Args...)> call;
};

}  // namespace Engine
