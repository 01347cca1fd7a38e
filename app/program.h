#pragma once

#include "app/options.h"

namespace App {

/// Opens the window, runs the game until it is closed or has run its frames, and returns the exit
/// status. Throws with one clear message when it cannot start.
int RunProgram(const Options& options);

}  // namespace App
