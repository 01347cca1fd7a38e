/*
 * Turns the CORVANE_SOURCE_FOLDER macro into the repository root's path.
 */
#include "tests/support/world_test.h"

namespace Tests {

std::filesystem::path SourceFolder() { return CORVANE_SOURCE_FOLDER; }

}  // namespace Tests
