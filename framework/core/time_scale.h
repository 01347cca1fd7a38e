#pragma once

#include <vector>

#include "framework/core/abstract_service.h"

namespace Corvane {

/// What only the time-scale service may change in a request.
class ITimeScaleHandleInternal {
 public:
  virtual ~ITimeScaleHandleInternal() = default;

  virtual void Init(float scale) = 0;
  virtual void Reset() = 0;
};

/// One requester's wish for the speed of game time. Its owner keeps it, and begins and ends it
/// through the service.
class TimeScaleHandle final : public Tracked, private ITimeScaleHandleInternal {
 public:
  /// The request counts toward the engine's time scale.
  bool IsValid() const { return isValid; }
  /// The requested factor while active, 0 otherwise.
  float Scale() const { return scale; }

 private:
  friend class TimeScaleManager;

  void Init(float requested) override;
  void Reset() override;

  bool isValid = false;
  float scale = 0;
};

/// Lets independent requesters slow down or speed up game time. The engine's time scale is the
/// product of every active request, 1 when there is none.
class ITimeScaleManager {
 public:
  virtual ~ITimeScaleManager() = default;

  /// Starts a request, or changes the factor of one that is active already. Throws for a factor
  /// that is negative or not finite, and changes nothing then.
  virtual void BeginTimeScale(TimeScaleHandle& handle, float scale) = 0;
  /// Ends a request; one that is not active is no error.
  virtual void EndTimeScale(TimeScaleHandle& handle) = 0;
};

class TimeScaleManager : public AbstractService<ITimeScaleManager>, public ITimeScaleManager {
 public:
  void HandleCreated() override;

  void BeginTimeScale(TimeScaleHandle& handle, float scale) override;
  void EndTimeScale(TimeScaleHandle& handle) override;

 private:
  /// The product of the active requests, leaving out `without`.
  float Product(const TimeScaleHandle* without = nullptr);

  /// The active requests, in the order they began. A request whose owner has gone stops counting.
  std::vector<Handle<TimeScaleHandle>> handles;
};

}  // namespace Corvane
