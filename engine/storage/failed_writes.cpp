#include "engine/storage/failed_writes.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Engine {

void FailedWrites::Report(const std::exception& error) {
  if (count_++ > 0) return;
  Log::Warning(
      "the game cannot save in \"{}\" ({}); play goes on, but progress from now on is kept only "
      "until the game closes",
      world_.DataFolder().string(), error.what());
}

}  // namespace Engine
