#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace App {

/// The running program's own file.
std::filesystem::path ExecutablePath();

/// The folder that holds the game's "assets", looked for from the program's own folder upward, so
/// that the program runs from any working directory, built or installed. Throws if there is none.
std::filesystem::path FindRoot(const std::filesystem::path& executable);

/// Reads an environment variable; unset and empty are the same.
using Environment = std::function<std::optional<std::string>(const char* name)>;
Environment ProcessEnvironment();

/// The player's folder: $XDG_DATA_HOME/corvane, or ~/.local/share/corvane. Throws if neither
/// variable says where that is.
std::filesystem::path DefaultDataFolder(const Environment& environment);

}  // namespace App
