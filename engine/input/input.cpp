/*
 * Queues events as they arrive and turns them into one frame's state in BeginFrame. Each Apply
 * function returns false, before changing anything, when its event would hide a change already
 * made in this frame. That event then stays at the front and holds back all later ones, so their
 * order is kept.
 */
#include "engine/input/input.h"

namespace Engine {

Input::Input(World& /*world*/) {}

void Input::PointerDown(Pointer pointer, Vec2 pixels) {
  queue_.push_back(PointerEvent{PointerEvent::Phase::Down, pointer, pixels});
}

void Input::PointerMove(Pointer pointer, Vec2 pixels) {
  queue_.push_back(PointerEvent{PointerEvent::Phase::Move, pointer, pixels});
}

void Input::PointerUp(Pointer pointer, Vec2 pixels) {
  queue_.push_back(PointerEvent{PointerEvent::Phase::Up, pointer, pixels});
}

void Input::KeyDown(Key key) { queue_.push_back(KeyEvent{key, true}); }

void Input::KeyUp(Key key) { queue_.push_back(KeyEvent{key, false}); }

void Input::LoseFocus() { queue_.push_back(FocusLost{}); }

// The one-frame flags are cleared first, because they decide which waiting events may now be
// applied.
void Input::BeginFrame() {
  touchBegan_ = false;
  touchEnded_ = false;
  keysPressed_.clear();
  keysReleased_.clear();

  while (!queue_.empty() && Apply(queue_.front())) queue_.pop_front();
}

bool Input::Apply(const Event& event) {
  if (const auto* pointer = std::get_if<PointerEvent>(&event)) return ApplyPointer(*pointer);
  if (const auto* key = std::get_if<KeyEvent>(&event)) return ApplyKey(key->key, key->isDown);

  // Lost focus: everything held comes up, unless that would hide a press made in this frame.
  if (touchBegan_) return false;
  // One key pressed in this frame is enough to hold the whole focus loss back.
  for (Key key : keysDown_) {
    if (keysPressed_.contains(key)) return false;
  }
  if (hasOwner_) {
    hasOwner_ = false;
    isTouching_ = false;
    touchEnded_ = true;
  }
  keysReleased_.insert(keysDown_.begin(), keysDown_.end());
  keysDown_.clear();
  return true;
}

bool Input::ApplyPointer(const PointerEvent& event) {
  using Phase = PointerEvent::Phase;
  switch (event.phase) {
    case Phase::Down:
      if (hasOwner_) return true;  // Another pointer has the touch: this one is not followed.
      // A new touch in the frame where the last one ended would merge the two, so it waits.
      if (touchEnded_) return false;
      hasOwner_ = true;
      owner_ = event.pointer;
      isTouching_ = true;
      touchBegan_ = true;
      position_ = event.pixels;
      return true;
    case Phase::Move:
      // A touch that goes down at (10, 10) and moves to (14, 10) within one frame is reported as
      // beginning at (14, 10).
      if (hasOwner_ && owner_ == event.pointer) position_ = event.pixels;
      return true;
    case Phase::Up:
      if (!hasOwner_ || !(owner_ == event.pointer)) return true;
      // For a tap whose two events arrive together, the first frame reports the beginning and the
      // next one the end.
      if (touchBegan_) return false;
      hasOwner_ = false;
      isTouching_ = false;
      touchEnded_ = true;
      position_ = event.pixels;
      return true;
  }
  return true;
}

bool Input::ApplyKey(Key key, bool isDown) {
  if (isDown) {
    if (keysDown_.contains(key)) return true;  // The key repeats while held.
    if (keysReleased_.contains(key)) return false;
    keysDown_.insert(key);
    keysPressed_.insert(key);
  } else {
    // Passes over the release of a key that a lost focus has already brought up.
    if (!keysDown_.contains(key)) return true;
    if (keysPressed_.contains(key)) return false;
    keysDown_.erase(key);
    keysReleased_.insert(key);
  }
  return true;
}

}  // namespace Engine
