#include "app/frame_pacer.h"

#include <algorithm>

namespace App {
namespace {

const auto kPeriodLength = std::chrono::duration_cast<FramePacer::Clock::duration>(
    std::chrono::duration<float>(FramePacer::kPeriod));

}  // namespace

FramePacer::FramePacer(PacerTiming timing) : timing_(std::move(timing)) { Restart(); }

void FramePacer::Restart() {
  last_ = timing_.now();
  due_ = last_;
}

float FramePacer::Wait() {
  due_ += kPeriodLength;
  Clock::time_point now = timing_.now();
  if (now < due_) {
    timing_.sleepUntil(due_);
    now = timing_.now();
  } else if (now - due_ > kPeriodLength) {
    due_ = now;  // Too far behind to catch up: the next frame is due a period from now.
  }
  const float seconds = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  return std::min(seconds, kLongestFrame);
}

}  // namespace App
