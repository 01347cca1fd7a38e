#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/system.h"

namespace Engine {

class Component;
class World;

/// One report as it was sent.
struct AnalyticsReport {
  enum class Kind { LevelStarted, LevelFinished };

  Kind kind;
  int level = 0;            ///< LevelStarted: the level number.
  bool isComplete = false;  ///< LevelFinished: the level was won.
  float score = 0;          ///< LevelFinished.
};

/// The publisher's analytics, as a local stand-in: it finishes starting up in the world's first
/// frame, raises init-finished, and writes each report to the log. Nothing uses the network.
class Analytics : public System {
 public:
  /// Called once with the ad and tracking consent flags. The stand-in asks for no consent, so both
  /// are false.
  using InitFinished = std::function<void(bool adConsent, bool trackingConsent)>;

  explicit Analytics(World& world);

  /// Calls `handler` once, at the start of the first frame after start-up has finished, and
  /// at the start of the next frame if it already has. It is dropped unheard if `owner` is gone by
  /// then. An error it throws is logged.
  void OnInitFinished(const Component& owner, InitFinished handler);
  bool HasInitFinished() const { return hasInitFinished_; }

  void ReportLevelStarted(int level);
  void ReportLevelFinished(bool isComplete, float score);
  /// Every report sent so far, oldest first.
  const std::vector<AnalyticsReport>& Reports() const { return reports_; }

  void DispatchInput() override;

 private:
  struct Waiting {
    Handle<const Component> owner;
    InitFinished handler;
  };

  World& world_;
  bool hasInitFinished_ = false;
  std::vector<Waiting> waiting_;
  std::vector<AnalyticsReport> reports_;
};

}  // namespace Engine
