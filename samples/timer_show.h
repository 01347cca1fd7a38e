#pragma once

#include <vector>

#include "framework/kit/timers/clock_timer_manager.h"

namespace Samples {

/// Shows a clock timer over each of its points, each starting at a different stage, and shows them
/// all again every `period` seconds.
class TimerShow : public Engine::Component {
 public:
  void DeclareFields(Engine::Fields& fields) override;
  void HandleFrame() override;

  std::vector<Engine::Handle<Engine::Object>> points;
  float period = 8;

 private:
  Engine::Handle<Corvane::IClockTimerManager> clockTimerManager;
  std::vector<Corvane::IClockTimer*> shown_;
  double nextShow_ = 0;
};

}  // namespace Samples
