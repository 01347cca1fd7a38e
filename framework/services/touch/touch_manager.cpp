/*
 * Reads the input once a frame and treats it as a press, a hold or a release, each raising its
 * events in a fixed order. A press sets the reference points, holds measure the finger against
 * them and against its last position, and a release closes the drags still open. The pixel sizes
 * set at the first frame scale all of these measures.
 */
#include "framework/services/touch/touch_manager.h"

#include <chrono>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "framework/core/matt.h"

namespace Corvane {

void TouchManager::HandleFirstFrame() {
  // Later changes of the screen's size are not followed.
  const Vec2 screen = GetWorld().ScreenSize();
  coefficient__OnePixel = 1 / screen.y;
  joystickWidth_pixel = joystickWidth_coefficient * screen.x;
  joystick2_pixel = joystickHeight2_coefficient * screen.y;
  click_pixel = click_coefficient * screen.y;
}

void TouchManager::HandleFrame() {
  const Input& input = GetWorld().Get<Input>();
  if (input.TouchBegan()) {
    Press(input.TouchPosition());
  } else if (input.IsTouching()) {
    Hold(input.TouchPosition());
  } else if (input.TouchEnded()) {
    Release(input.TouchPosition());
  }
}

void TouchManager::Press(Vec2 posPixel) {
  OnTouchBegin.Raise(posPixel, IsOverUI());
  // Setting `lastPos` here makes the first held frame measure its move from this press, not from
  // the previous touch.
  lastPos = startPos = centPos_joystick2 = posPixel;
  startDateTime = GetWorld().WallClock();
  IsTouchNow = true;
}

void TouchManager::Hold(Vec2 posPixel) {
  OnTouchCurrent.Raise(posPixel);
  const Vec2 move = posPixel - lastPos;
  // The axes are followed separately, so a diagonal move can open both drags at once.
  Follow(horizontal, move.x, OnTouchBeginHorizontal, OnTouchCurrentHorizontal,
         OnTouchEndHorizontal);
  Follow(vertical, move.y, OnTouchBeginVertical, OnTouchCurrentVertical, OnTouchEndVertical);

  const bool isStill =
      Matt::Identical_float(move.x, 0, kStill) && Matt::Identical_float(move.y, 0, kStill);
  // A still frame raises neither joystick event.
  if (!isStill) {
    Vec2 offset = (posPixel - startPos) / joystickWidth_pixel;
    if (glm::length(offset) > 1) offset = Normalized(offset);
    OnTouchJoystick.Raise(offset);

    const Vec2 fromCentre = posPixel - centPos_joystick2;
    Vec2 offset2 = fromCentre / joystick2_pixel;
    if (glm::length(offset2) > 1) {
      // The centre is dragged behind, so the finger stays one radius from it.
      offset2 = Normalized(offset2);
      // With a radius of 86 pixels and the finger 100 to the right of the centre, the centre moves
      // 14 to the right.
      centPos_joystick2 = posPixel - Normalized(fromCentre) * joystick2_pixel;
    }
    OnTouchJoystick2.Raise(offset2, centPos_joystick2);
  }

  OnTouchCurrentEndUpdate.Raise(posPixel);
  // Updated last, because the move above is measured from the previous frame's position.
  lastPos = posPixel;
}

template <class Begin, class Current, class End>
void TouchManager::Follow(Drag& drag, float move, ObserverList<Begin>& begin,
                          ObserverList<Current>& current, ObserverList<End>& end) {
  if (Matt::Identical_float(move, 0, kStill)) {
    if (!drag.isOpen) return;
    // Short pauses keep the drag open: with frames of 0.016 s the first still one leaves it, and
    // the second reaches 0.032 s and closes it.
    drag.pauseTime += GetWorld().GetTime().Delta();
    if (drag.pauseTime >= pauseMaxTime) {
      end.Raise();
      drag.isOpen = false;
    }
    return;
  }

  const bool isPositive = move > 0;
  if (!drag.isOpen) {
    drag.isPositive = isPositive;
    begin.Raise(drag.isPositive);
    drag.isOpen = true;
  } else if (isPositive != drag.isPositive) {
    // The end comes before the new begin, so subscribers hear a turn as two separate drags.
    end.Raise();
    drag.isPositive = isPositive;
    begin.Raise(isPositive);
  }
  current.Raise(move * coefficient__OnePixel);
  // This also clears the pause left over from an earlier drag, since closing one does not reset
  // it.
  drag.pauseTime = 0;
}

void TouchManager::Release(Vec2 posPixel) {
  OnTouchEnd.Raise(posPixel);
  // A drag that a pause has already closed gets no second end.
  if (horizontal.isOpen) {
    OnTouchEndHorizontal.Raise();
    horizontal.isOpen = false;
  }
  if (vertical.isOpen) {
    OnTouchEndVertical.Raise();
    vertical.isOpen = false;
  }
  OnTouchJoystick.Raise(Vec2(0));
  OnTouchJoystick2.Raise(Vec2(0), centPos_joystick2);

  // Only the two end points are compared, so a finger that wandered off and came back still
  // clicks.
  if (Matt::Identical_vektor(posPixel, startPos, click_pixel)) {
    const std::chrono::duration<float> dur = GetWorld().WallClock() - startDateTime;
    OnTouchClick.Raise(posPixel, dur.count());
  }
  // Cleared last, so `IS_TouchNow` still answers true during the release events.
  IsTouchNow = false;
}

void TouchManager::Joystick2_reset() {
  if (IsTouchNow) centPos_joystick2 = GetWorld().Get<Input>().TouchPosition();
  OnTouchJoystick2.Raise(Vec2(0), centPos_joystick2);
}

bool TouchManager::IsOverUI() const { return GetWorld().Get<EventSystem>().IsPointerOverUi(); }

Vec2 TouchManager::Get_mousePosition() const { return GetWorld().Get<Input>().TouchPosition(); }

}  // namespace Corvane
