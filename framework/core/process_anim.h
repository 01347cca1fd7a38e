#pragma once

/// Steppers for simple looping animations.
namespace Corvane::ProcessAnim {

/// A triangle wave between `min` and `max` that takes `sec` seconds each way.
void ProcessAnimation(float min, float max, float sec, bool& goUp, float& now, float deltaTime);
/// A sawtooth that runs from `start` to `finish` in `sec` seconds and jumps back.
void ProcessAnimation2(float start, float finish, float sec, float& now, float deltaTime);

}  // namespace Corvane::ProcessAnim
