// Feeds arbitrary bytes to the scene loader as a scene file, then runs the scene for a few frames.
// Whatever the file says, loading must refuse it with an error or build it, and the scene must run
// and be torn down without a crash, a hang, undefined behaviour or a leak.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/base/log.h"
#include "engine/components.h"
#include "engine/data/assets.h"
#include "engine/scene/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The log would drown the fuzzer's own output; what it says does not matter here.
  const Engine::Log::Redirect quiet([](Engine::Log::Level, const std::string&) {});
  Engine::WorldOptions options;
  Engine::RegisterEngineComponents(options.components);
  Engine::World world(std::move(options));
  world.GetProject().application.clear();
  world.GetAssets().Provide("scenes/fuzz.json",
                            std::string(reinterpret_cast<const char*>(data), size));
  try {
    world.LoadScene("scenes/fuzz.json");
  } catch (const std::exception&) {
    return 0;
  }
  for (int frame = 0; frame < 3; ++frame) world.Step(1.0f / 60);
  return 0;
}
