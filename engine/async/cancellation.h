#pragma once

#include "engine/base/handle.h"

namespace Engine {

/// Handed to a wait, so that its source can end the task there. The default is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  bool IsCancelled() const { return life_.HasBegun() && !life_.IsAlive(); }
  /// Makes its cancellation count in `Life::WatchedEnds`.
  void Watch() const { life_.Watch(); }

 private:
  friend class CancellationSource;
  explicit CancellationToken(Life life) : life_(life) {}

  Life life_;
};

/// Cancels the tokens it has given out, on request and when it is destroyed. Allocates nothing.
class CancellationSource {
 public:
  CancellationSource() = default;
  CancellationSource(const CancellationSource&) = delete;
  CancellationSource& operator=(const CancellationSource&) = delete;
  ~CancellationSource() { Cancel(); }

  CancellationToken Token() const { return CancellationToken(life_); }
  void Cancel() { life_.End(); }

  /// Cancels the earlier tokens and starts afresh: the opening of a routine that replaces itself.
  CancellationToken Renew() {
    Cancel();
    life_ = Life::Begin();
    return Token();
  }

 private:
  Life life_ = Life::Begin();
};

}  // namespace Engine
