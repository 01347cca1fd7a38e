#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace App {

/// The scene that "--scene" names: a build index, a scene's name, or a scene file on disk. A file
/// outside the asset folders brings its own folder in, after them. Empty is build index 0.
Engine::SceneId ChooseScene(const std::string& text,
                            std::vector<std::filesystem::path>& assetFolders);

}  // namespace App
