#pragma once

namespace Engine {

/// A part of the engine that serves a whole world, such as physics or sound. `World::Get` makes it
/// on first use from a `World&`. It outlives every object, and overrides the moments it needs.
class System {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  /// The frame begins: what happened outside since the last one becomes this frame's state.
  virtual void BeginFrame() {}
  /// Reacts to this frame's input, before any component's step.
  virtual void DispatchInput() {}
  /// One physics step, after that step's components, tasks and tweens.
  virtual void Simulate() {}
  /// After the frame's tweens and before `HandleLateFrame`.
  virtual void Animate() {}
  /// After destruction and a change of scene; the frame is now as it will be drawn.
  virtual void EndFrame() {}
  /// Around the drawing of a frame, which a world with no window never does.
  virtual void BeforeDraw() {}
  virtual void AfterDraw() {}
};

}  // namespace Engine
