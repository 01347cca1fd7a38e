/*
 * Advances a value by one frame's share of its range. Nothing is kept between calls: the caller
 * holds `now` and `goUp`.
 */
#include "framework/core/process_anim.h"

namespace Corvane::ProcessAnim {

void ProcessAnimation(float min, float max, float sec, bool& goUp, float& now, float deltaTime) {
  const float step = (max - min) / sec * deltaTime;
  now += goUp ? step : -step;
  if (now > max) {
    now = max;
    goUp = false;
  } else if (now < min) {
    now = min;
    goUp = true;
  }
}

void ProcessAnimation2(float start, float finish, float sec, float& now, float deltaTime) {
  if (start == finish) return;
  now += (finish - start) / sec * deltaTime;
  // Running from 10 down to 0, a value below 0 restarts at 10.
  if (start < finish ? now > finish : now < finish) now = start;
}

}  // namespace Corvane::ProcessAnim
