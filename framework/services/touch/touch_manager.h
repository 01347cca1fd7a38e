#pragma once

#include "engine/scene/time.h"
#include "framework/core/abstract_service.h"
#include "framework/services/touch/i_touch_manager.h"

namespace Corvane {

/// Turns the engine's one touch into the thirteen events of `ITouchManager`. It reads the input in
/// its own frame step, so pausing the scene-state stack does not hold it.
class TouchManager : public AbstractService<ITouchManager>, public ITouchManager {
 public:
  void HandleFirstFrame() override;
  void HandleFrame() override;

  void Joystick2_reset() override;
  bool IS_TouchNow() const override { return IsTouchNow; }

 private:
  /// One axis of dragging: open or not, and which way.
  struct Drag {
    bool isOpen = false;
    bool isPositive = false;
    /// Seconds of scaled time the finger has stood still on this axis while the drag is open.
    float pauseTime = 0;
  };

  void Press(Vec2 posPixel);
  void Hold(Vec2 posPixel);
  void Release(Vec2 posPixel);
  template <class Begin, class Current, class End>
  void Follow(Drag& drag, float move, ObserverList<Begin>& begin, ObserverList<Current>& current,
              ObserverList<End>& end);
  /// The touch of this frame is over something of the user interface that takes touches.
  bool IsOverUI() const;
  /// Where the touch is, or was last, in pixels. Nothing calls it yet.
  Vec2 Get_mousePosition() const;

  /// Still time that ends a drag, in seconds of scaled time.
  static constexpr float pauseMaxTime = 0.03f;
  /// A move on one axis smaller than this, in pixels, is none.
  static constexpr float kStill = 0.0001f;
  static constexpr float joystickWidth_coefficient = 0.3f;
  static constexpr float joystickHeight2_coefficient = 0.086f;
  static constexpr float click_coefficient = 0.01f;

  /// Screen heights per pixel.
  float coefficient__OnePixel = 0;  // NOLINT(bugprone-reserved-identifier)
  float joystickWidth_pixel = 0;    ///< Radius of the joystick, in pixels.
  float joystick2_pixel = 0;        ///< Radius of the floating joystick, in pixels.
  float click_pixel = 0;            ///< How far a click may end from its start, in pixels.

  Vec2 lastPos{0, 0};
  Vec2 startPos{0, 0};
  Vec2 centPos_joystick2{0, 0};
  WallTime startDateTime;
  bool IsTouchNow = false;
  Drag horizontal;
  Drag vertical;
};

}  // namespace Corvane
