#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace App {

/// What the command line asks of the program.
struct Options {
  /// The player's folder; empty means the usual one for this user.
  std::filesystem::path dataFolder;
  /// In screen points; unset means the default, fitted to the screen.
  std::optional<Engine::Vec2i> window;
  /// A build index, a scene's name, or a scene file; empty means the first scene.
  std::string scene;
  /// The seed of the world's random numbers; unset means a new one each run, or 0 for counted
  /// frames, so that they repeat.
  std::optional<std::uint64_t> seed;
  /// Runs this many frames of 1/60 s as fast as it can, then exits; unset runs until closed.
  std::optional<int> frames;
  /// Where the last frame's picture goes.
  std::filesystem::path screenshot;
  /// For tests of the saved data: every frame adds 1 to the saved level and saves, and standard
  /// output gets a line for the level read at the start and for each level saved.
  bool saveEveryFrame = false;
};

/// What parsing found: options to run with, or an exit code when there is nothing to run (help
/// was shown, or the line was refused with one message on standard error).
struct Parsed {
  std::optional<Options> options;
  int exitCode = 0;
};

Parsed ParseOptions(int argc, const char* const* argv);

}  // namespace App
