#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/options.h"
#include "app/program.h"

int main(int argc, char** argv) {
  // Giving freed memory back to the system after every frame's burst of allocations costs more
  // than drawing the frame.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);

  const App::Parsed parsed = App::ParseOptions(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  try {
    return App::RunProgram(*parsed.options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "corvane: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
