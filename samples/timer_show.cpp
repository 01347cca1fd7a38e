/*
 * Works in rounds: hides the timers of the last round, then shows one over each point and keeps
 * the returned pointers for the next round to hide.
 */
#include "samples/timer_show.h"

#include "engine/data/codecs.h"
#include "engine/scene/world.h"

namespace Samples {

void TimerShow::DeclareFields(Engine::Fields& fields) {
  fields.Inject("clockTimerManager", clockTimerManager);
  fields.Data("points", points);
  fields.Data("period", period);
}

void TimerShow::HandleFrame() {
  const double now = GetWorld().GetTime().Now();
  if (now < nextShow_) return;
  nextShow_ = now + period;
  // Hiding comes before the clear, because this list is the only record here of which timers were
  // shown.
  for (Corvane::IClockTimer* timer : shown_) timer->Hide_ClockTimer();
  shown_.clear();
  // From the start; half through the green phase; straight into a turning red picture.
  struct Stage {
    float procent1, dur1, procent2, dur2;
    int nSprit;
  };
  const Stage stages[] = {{0, 3, 0, 3, 1}, {0.5f, 4, 0, 4, 2}, {1, 1, 0, 6, 0}};
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The stages repeat every three points, so the fourth point, index 3, starts like the first.
    const Stage& s = stages[i % 3];
    shown_.push_back(&clockTimerManager->Show_ClockTimer(points[i]->Position(), s.procent1, s.dur1,
                                                         s.procent2, s.dur2, s.nSprit));
  }
}

}  // namespace Samples
