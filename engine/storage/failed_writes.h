#pragma once

#include <exception>

#include "engine/scene/system.h"

namespace Engine {

class World;

/// Where the stores of saved data tell that they could not write: a read-only or full data folder.
/// The player hears of it once, in one line, however often the game then tries to save; play goes
/// on with what is in memory, and the files on disk stay as they were last written whole.
class FailedWrites final : public System {
 public:
  explicit FailedWrites(World& world) : world_(world) {}

  /// Logs the first failure as a warning; later ones are only counted.
  void Report(const std::exception& error);
  /// Failures reported so far.
  int Count() const { return count_; }

 private:
  World& world_;
  int count_ = 0;
};

}  // namespace Engine
