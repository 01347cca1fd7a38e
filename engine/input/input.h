#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <variant>

#include "engine/base/math.h"
#include "engine/input/key.h"
#include "engine/scene/system.h"

namespace Engine {

class World;

/// What points at the screen: the mouse, or one finger by the id the device gives it.
struct Pointer {
  enum class Kind { Mouse, Finger };

  Kind kind = Kind::Mouse;
  std::int64_t finger = 0;

  static constexpr Pointer Mouse() { return {}; }
  static constexpr Pointer Finger(std::int64_t id) { return {Kind::Finger, id}; }
  bool operator==(const Pointer&) const = default;
};

/// The one touch the game follows, and the keys. Events arrive between frames, from the window or
/// from a test, and become each frame's state when it begins.
///
/// The touch is whichever pointer went down while none was down: the left mouse button or the
/// first finger. Until it lifts, every other pointer is ignored, so a finger that the platform also
/// reports as a mouse is one touch, not two. A press and a release that arrive together are
/// reported in two frames, so no tap is lost; the same holds for each key.
class Input : public System {
 public:
  explicit Input(World& world);

  // This frame's state.

  /// The touch is down in this frame, including the frame it began and not the frame it ended.
  bool IsTouching() const { return isTouching_; }
  /// The touch went down in this frame.
  bool TouchBegan() const { return touchBegan_; }
  /// The touch lifted in this frame.
  bool TouchEnded() const { return touchEnded_; }
  /// Where the touch is, or was last, in pixels from the bottom left of the screen.
  Vec2 TouchPosition() const { return position_; }

  /// The key is held in this frame.
  bool IsKeyDown(Key key) const { return keysDown_.contains(key); }
  /// The key went down in this frame.
  bool KeyPressed(Key key) const { return keysPressed_.contains(key); }
  /// The key came up in this frame.
  bool KeyReleased(Key key) const { return keysReleased_.contains(key); }

  // Feeding, between frames. Positions are in pixels from the bottom left.

  void PointerDown(Pointer pointer, Vec2 pixels);
  void PointerMove(Pointer pointer, Vec2 pixels);
  void PointerUp(Pointer pointer, Vec2 pixels);
  void KeyDown(Key key);
  void KeyUp(Key key);
  /// The window lost the keyboard or the pointer: a touch in progress ends where it was last seen,
  /// and every key held comes up.
  void LoseFocus();

  /// Events that wait for a later frame.
  std::size_t PendingEvents() const { return queue_.size(); }

  void BeginFrame() override;

 private:
  struct PointerEvent {
    enum class Phase { Down, Move, Up };
    Phase phase;
    Pointer pointer;
    Vec2 pixels;
  };
  struct KeyEvent {
    Key key;
    bool isDown;
  };
  struct FocusLost {};
  using Event = std::variant<PointerEvent, KeyEvent, FocusLost>;

  /// Applies the event to this frame unless it would undo a change that this frame already made;
  /// then it must wait, and so must everything after it.
  bool Apply(const Event& event);
  bool ApplyPointer(const PointerEvent& event);
  bool ApplyKey(Key key, bool isDown);

  std::deque<Event> queue_;

  // The touch as the device sees it.
  bool hasOwner_ = false;
  Pointer owner_;

  // The touch as this frame reports it.
  bool isTouching_ = false;
  bool touchBegan_ = false;
  bool touchEnded_ = false;
  Vec2 position_{0, 0};

  std::set<Key> keysDown_;
  std::set<Key> keysPressed_;
  std::set<Key> keysReleased_;
};

}  // namespace Engine
