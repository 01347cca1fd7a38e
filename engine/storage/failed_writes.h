#pragma once

#include <exception>

#include "engine/scene/system.h"

namespace Engine {

class World;

/// Where the stores of saved data tell that they could not write: a read-only or full data folder.
/// The player hears of it in one line, however often the game then tries to save; play goes on
/// with what is in memory, the files on disk stay as they were last written whole, and every
/// later save tries again. When one succeeds the player hears that too, and a later failure is
/// told afresh.
class FailedWrites final : public System {
 public:
  explicit FailedWrites(World& world) : world_(world) {}

  /// Logs the first failure since saving last worked as a warning; later ones are only counted.
  void Report(const std::exception& error);
  /// A save that worked: if failures were told, says that saving works again.
  void Recovered();
  /// Failures reported so far.
  int Count() const { return count_; }

 private:
  World& world_;
  int count_ = 0;
  bool isFailing_ = false;
};

}  // namespace Engine
