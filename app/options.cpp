// CLI11 is slow to compile, so this is the one file that includes it.
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <limits>
#include <regex>

#include "engine/base/error.h"

namespace App {
namespace {

/// The largest window side anyone could mean; beyond it a typo is more likely than a screen.
constexpr int kLargestSide = 16384;

// Throws CLI11's own error type, so that `ParseOptions` reports a bad size the way it reports any
// other refused argument.
Engine::Vec2i ParseWindow(const std::string& text) {
  // The whole text has to match, so signs and spaces are refused. Five digits at most keep
  // `std::stoi` within range: 99999 converts and then fails the side check, while 100000 does not
  // match at all.
  static const std::regex kShape(R"((\d{1,5})x(\d{1,5}))");
  std::smatch match;
  if (!std::regex_match(text, match, kShape)) {
    throw CLI::ValidationError("--window", "expected WIDTHxHEIGHT, such as 540x960, got " + text);
  }
  const Engine::Vec2i size(std::stoi(match[1]), std::stoi(match[2]));
  if (size.x < 1 || size.y < 1 || size.x > kLargestSide || size.y > kLargestSide) {
    throw CLI::ValidationError("--window", "each side must be 1 to 16384 points, got " + text);
  }
  return size;
}

}  // namespace

Parsed ParseOptions(int argc, const char* const* argv) {
  CLI::App app("Corvane: draw a route with your finger, and your vehicles drive it and fight.",
               "corvane");

  Options options;
  std::string window;
  int frames = 0;
  app.add_option("--data-dir", options.dataFolder,
                 "The folder for preferences and saved games (default: $XDG_DATA_HOME/corvane, "
                 "or ~/.local/share/corvane)")
      ->option_text("DIR");
  app.add_option("--window", window,
                 "The window's size in points (default: 540x960, fitted to "
                 "the screen)")
      ->option_text("WxH");
  app.add_option("--scene", options.scene,
                 "The scene to start with: its build index, its name, or a scene file "
                 "(default: the first scene)")
      ->option_text("NAME|INDEX|FILE");
  // A plain local cannot tell a typed 0 from no option at all, so the option's own presence
  // decides below whether `options.seed` is set. `frames` works the same way.
  std::uint64_t seed = 0;
  CLI::Option* seedOption =
      app.add_option("--seed", seed,
                     "The seed of the world's random numbers (default: a new one each run, or 0 "
                     "with --frames)")
          ->option_text("N")
          ->check(CLI::NonNegativeNumber);
  CLI::Option* framesOption =
      app.add_option("--frames", frames,
                     "Runs N frames of 1/60 s as fast as possible, then exits; the exit status "
                     "is non-zero if any error was logged")
          ->option_text("N")
          ->check(CLI::Range(1, std::numeric_limits<int>::max()));
  app.add_option("--screenshot", options.screenshot,
                 "Writes the last frame's picture to a PNG file")
      ->option_text("FILE.png");
  // Not for players, so not in the help.
  app.add_flag("--save-every-frame", options.saveEveryFrame)->group("");

  try {
    app.parse(argc, argv);
    // Inside the try block because the `ValidationError` it may throw is a `ParseError`, caught
    // below.
    if (!window.empty()) options.window = ParseWindow(window);
  } catch (const CLI::CallForHelp&) {
    // `CallForHelp` is a `ParseError` too, so its handler has to come first; otherwise asking for
    // help would print an error and exit with 2.
    std::fputs(app.help().c_str(), stdout);
    // No options and exit code 0, so `main` returns success without running anything.
    return {};
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "corvane: %s (see corvane --help)\n", error.what());
    return {.exitCode = 2};
  }
  // A CLI11 option tests true when it was given on the command line. Left unset, `frames` makes
  // `RunProgram` run until the window closes, and an unset seed lets it choose one.
  if (*framesOption) options.frames = frames;
  if (*seedOption) options.seed = seed;
  return {.options = options};
}

}  // namespace App
