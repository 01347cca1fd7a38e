#include "app/scene_choice.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

#include "engine/base/error.h"

namespace App {
namespace {

namespace fs = std::filesystem;

bool IsIndex(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; });
}

/// `file` below `folder`, or empty if it is not below it.
fs::path Below(const fs::path& file, const fs::path& folder) {
  std::error_code error;
  const fs::path base = fs::weakly_canonical(folder, error);
  if (error) return {};
  fs::path relative = file.lexically_relative(base);
  if (relative.empty() || *relative.begin() == "..") return {};
  return relative;
}

}  // namespace

Engine::SceneId ChooseScene(const std::string& text, std::vector<fs::path>& assetFolders) {
  if (text.empty()) return 0;
  if (IsIndex(text)) {
    int index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (error != std::errc() || end != text.data() + text.size()) {
      throw Engine::Error("there is no scene with build index {}", text);
    }
    return index;
  }

  // A plain name is a scene's; a path is a file on disk if there is one, else an asset's name.
  std::error_code error;
  const bool isPath = text.find('/') != std::string::npos || text.ends_with(".json");
  if (!isPath || !fs::is_regular_file(text, error)) return text;
  const fs::path file = fs::weakly_canonical(text, error);
  if (error || file.extension() != ".json") {
    throw Engine::Error("the scene file \"{}\" is not a .json file", text);
  }
  for (const fs::path& folder : assetFolders) {
    if (fs::path relative = Below(file, folder); !relative.empty())
      return relative.generic_string();
  }
  assetFolders.push_back(file.parent_path());
  return file.filename().string();
}

}  // namespace App
