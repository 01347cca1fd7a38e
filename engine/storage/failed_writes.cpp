/*
 * Turns a run of failed saves into one warning and one message of recovery, with a flag that stays
 * set while the run lasts.
 */
#include "engine/storage/failed_writes.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Engine {

void FailedWrites::Report(const std::exception& error) {
  ++count_;
  // Sets the flag and reads its old value in one step; true means this run was already told.
  if (std::exchange(isFailing_, true)) return;
  Log::Warning(
      "the game cannot save in \"{}\" ({}); play goes on, and the game tries again at every save: "
      "progress made until one works is lost if the game closes first",
      world_.DataFolder().string(), error.what());
}

void FailedWrites::Recovered() {
  if (!std::exchange(isFailing_, false)) return;
  Log::Info("the game saves in \"{}\" again; the progress made meanwhile is saved",
            world_.DataFolder().string());
}

}  // namespace Engine
