#pragma once

#include <functional>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/system.h"

namespace Engine {

class Canvas;
class Graphic;
class Object;
class Selectable;
class World;

/// The user interface's side of the touch: each frame, before any component's step, it finds the
/// topmost graphic under the touch, presses the control above it, drags it and, when the touch
/// lifts over the same control, clicks it. It also keeps every canvas placed on the screen.
///
/// Only screen canvases take touches; a world canvas is for showing things.
class EventSystem final : public System {
 public:
  explicit EventSystem(World& world);

  /// The touch of this frame is over a graphic that takes touches, pressed or not.
  bool IsPointerOverUi() const;
  /// The same for any point, in pixels from the bottom left.
  bool IsOverUi(const Vec2& pixels) const;
  /// The topmost graphic that takes touches at that pixel, or null.
  Graphic* Raycast(const Vec2& pixels) const;
  /// The control that the touch holds down, or null.
  Selectable* Pressed() const { return pressed_.Get(); }

  /// The root canvases that are running, screen canvases by sorting order (equal orders in the
  /// order they started), world canvases first.
  std::vector<Canvas*> CanvasesInDrawOrder() const;
  /// Calls `visit` for each shown graphic of the canvas, in the order they draw: parents before
  /// children, children in order.
  static void ForEachGraphic(const Canvas& canvas, const std::function<void(Graphic&)>& visit);

  /// Puts every canvas on the screen as it now is.
  void RefreshCanvases();

  void BeginFrame() override;
  void DispatchInput() override;
  void BeforeDraw() override;

 private:
  friend class Canvas;

  void Join(Canvas& canvas);

  World& world_;
  std::vector<Handle<Canvas>> canvases_;
  Handle<Selectable> pressed_;
};

}  // namespace Engine
