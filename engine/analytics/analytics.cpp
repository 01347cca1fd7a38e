#include "engine/analytics/analytics.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Engine {

Analytics::Analytics(World& world) : world_(world) {}

void Analytics::OnInitFinished(const Component& owner, InitFinished handler) {
  waiting_.push_back({Handle<const Component>(&owner), std::move(handler)});
}

void Analytics::DispatchInput() {
  if (!hasInitFinished_) {
    // The stand-in has nothing to wait for: it is up once the world runs its first frame.
    hasInitFinished_ = true;
    Log::Info("analytics: init finished");
  }
  // A handler may subscribe another, which then hears it next frame.
  for (Waiting& waiting : std::exchange(waiting_, {})) {
    const Component* owner = waiting.owner.Get();
    if (owner == nullptr) continue;
    world_.Guard(*owner, [&] { waiting.handler(false, false); });
  }
}

void Analytics::ReportLevelStarted(int level) {
  reports_.push_back({.kind = AnalyticsReport::Kind::LevelStarted, .level = level});
  Log::Info("analytics: level started: level {}", level);
}

void Analytics::ReportLevelFinished(bool isComplete, float score) {
  reports_.push_back(
      {.kind = AnalyticsReport::Kind::LevelFinished, .isComplete = isComplete, .score = score});
  Log::Info("analytics: level finished: complete {}, score {}", isComplete, score);
}

}  // namespace Engine
