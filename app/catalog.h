#pragma once

#include <filesystem>

#include "engine/scene/world.h"

namespace App {

/// Options for a world that knows every component that ships, and the game's and the samples'
/// assets below `root`.
Engine::WorldOptions CatalogOptions(const std::filesystem::path& root);

}  // namespace App
