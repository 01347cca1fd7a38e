/*
 * Finds where the shipped files and the player's files live. The root is searched for upward from
 * the executable's path, while the player's folder comes from variables read through a function
 * the caller passes in. Each lookup throws an `Engine::Error` when it has no answer.
 */
#include "app/folders.h"

#include <cstdlib>
#include <system_error>

#include "engine/base/error.h"

namespace App {
namespace {

namespace fs = std::filesystem;

/// What marks the root: the project file that lists the scenes.
const fs::path kMarker = fs::path("assets") / "project.json";
/// Where an installed program keeps its data, beside its "bin".
const fs::path kInstalled = fs::path("share") / "corvane";

}  // namespace

fs::path ExecutablePath() {
  std::error_code error;
  // Linux keeps this link to the running binary, so neither argv[0] nor the working directory
  // matters.
  fs::path path = fs::read_symlink("/proc/self/exe", error);
  if (error) throw Engine::Error("cannot tell where the program is: {}", error.message());
  return path;
}

fs::path FindRoot(const fs::path& executable) {
  std::error_code error;
  for (fs::path folder = executable.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    // The nearest match wins: /opt/bin/corvane tries /opt/bin, /opt/bin/share/corvane, /opt, then
    // /opt/share/corvane.
    for (const fs::path& root : {folder, folder / kInstalled}) {
      if (fs::is_regular_file(root / kMarker, error)) return root;
    }
    // The parent of "/" is "/" again, so the loop would never end without this.
    if (folder == folder.root_path()) break;
  }
  throw Engine::Error("cannot find the game's assets in any folder above \"{}\"",
                      executable.parent_path().string());
}

Environment ProcessEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
  };
}

fs::path DefaultDataFolder(const Environment& environment) {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (auto data = environment("XDG_DATA_HOME"); data && fs::path(*data).is_absolute()) {
    return fs::path(*data) / "corvane";
  }
  if (auto home = environment("HOME")) return fs::path(*home) / ".local" / "share" / "corvane";
  throw Engine::Error(
      "cannot tell where to keep the player's data: HOME is not set (use "
      "--data-dir)");
}

}  // namespace App
