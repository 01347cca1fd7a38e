// Feeds arbitrary bytes to the preferences store as its file. A file it cannot read must be put
// aside with the store starting empty; a file it reads must take a new value, be written back and
// read again to the same values.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/log.h"
#include "engine/storage/preferences.h"

namespace {

namespace fs = std::filesystem;

/// A folder of this process's own, there only while an input runs.
class Folder {
 public:
  Folder() : path_(fs::temp_directory_path() / ("preferences-fuzz-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }

  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Engine::Log::Redirect quiet([](Engine::Log::Level, const std::string&) {});
  const Folder folder;
  const fs::path file = folder.Path() / Engine::Preferences::kFileName;
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  Engine::Preferences read(file);
  if (!fs::exists(file)) {
    // Refused: the file is put aside for whoever wants to look at it.
    if (!fs::exists(fs::path(file).concat(".broken"))) std::abort();
    return 0;
  }
  read.SetString("fuzz", "checked");
  read.SetFloat("fuzz_float", 0.25f);

  const Engine::Preferences again(file);
  if (!fs::exists(file) || again.GetString("fuzz") != "checked" ||
      again.GetFloat("fuzz_float") != 0.25f) {
    std::abort();
  }
  return 0;
}
