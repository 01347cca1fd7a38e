#include <cstdlib>

#include "app/catalog.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

// The program. Until the window exists it runs the first scene for a few frames and exits.
int main() {
  try {
    Engine::World world(App::CatalogOptions(CORVANE_SOURCE_ROOT));
    world.LoadScene(0);
    for (int frame = 0; frame < 60; ++frame) world.Step(1.0f / 60);
  } catch (const std::exception& error) {
    Engine::Log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
  return Engine::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
