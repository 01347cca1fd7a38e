/*
 * Finds files by name, first among those provided in memory and then in the asset folders, and
 * turns them into parsed data, templates and other assets. ReadData, LoadTemplate and the header's
 * Load all go through LoadOnce, which keeps each result in loaded_, while ReadFile and ParseData
 * keep nothing. Loading can nest, since one asset may load another, and loading_ is the stack of
 * loads under way.
 */
#include "engine/data/assets.h"

#include <algorithm>
#include <fstream>

#include "engine/data/codecs.h"
#include "engine/data/scene_reader.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// An asset stands in no scene, so the only objects it can refer to are templates.
class AssetReader final : public DataReader {
 public:
  explicit AssetReader(Assets& assets) : assets_(assets) {}

  Assets& GetAssets() override { return assets_; }
  Object& ResolveObject(const DataValue& reference) override {
    return ResolveTemplate(assets_, reference);
  }

 private:
  Assets& assets_;
};

// Compares whole parts of the path, so "a..b/c.json" passes, while "a/../b.json" is refused even
// though it would end inside the folder.
bool StaysInsideFolder(const std::filesystem::path& path) {
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

Assets::Assets(World& world, std::vector<std::filesystem::path> folders)
    : world_(world), folders_(std::move(folders)) {}

void Assets::Provide(const std::string& name, std::string contents) {
  // Replaces earlier contents of that name, but an asset already in loaded_ stays as it was.
  provided_[name] = std::move(contents);
}

std::filesystem::path Assets::Locate(const std::string& name) const {
  // An empty path stands for both a refused name and a missing file, and the callers treat the two
  // alike.
  if (!StaysInsideFolder(name)) return {};
  for (const std::filesystem::path& folder : folders_) {
    // With an error code the check does not throw: a folder that cannot be examined counts as
    // lacking the file, and the search goes on.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(folder / name, ignored)) return folder / name;
  }
  return {};
}

bool Assets::Exists(const std::string& name) const {
  return provided_.contains(name) || !Locate(name).empty();
}

std::string Assets::ReadFile(const std::string& name) const {
  if (const auto provided = provided_.find(name); provided != provided_.end()) {
    return provided->second;
  }
  const std::filesystem::path path = Locate(name);
  if (path.empty()) throw Error("there is no asset \"{}\"", name);
  // Opened at its end so that tellg gives the size, and in binary so that this size matches the
  // bytes read.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) throw Error("the asset \"{}\" cannot be read", name);
  // Read whole at its size: the scenery's files are large enough for a copy through a stream to
  // show in a level's loading time.
  const std::streamoff size = file.tellg();
  if (size < 0) throw Error("the asset \"{}\" cannot be read", name);
  std::string contents(static_cast<std::size_t>(size), '\0');
  file.seekg(0);
  if (!file.read(contents.data(), static_cast<std::streamsize>(contents.size()))) {
    throw Error("the asset \"{}\" cannot be read", name);
  }
  return contents;
}

const DataValue& Assets::ReadData(const std::string& name) {
  // The reference outlives this temporary pointer because loaded_ holds another to the same value.
  return *std::static_pointer_cast<DataValue>(LoadOnce(typeid(DataValue), name, [&] {
    return std::make_shared<DataValue>(DataValue::Parse(ReadFile(name), name));
  }));
}

DataValue Assets::ParseData(const std::string& name) const {
  return DataValue::Parse(ReadFile(name), name);
}

Object& Assets::LoadTemplate(const std::string& name) {
  // The cached asset is a handle, so the shared pointer does not own the template object. The
  // first star reaches the handle and the second the object.
  return **std::static_pointer_cast<Handle<Object>>(LoadOnce(typeid(Object), name, [&] {
    return std::make_shared<Handle<Object>>(&SceneReader(*world_.templates_).ReadTemplate(name));
  }));
}

void Assets::ReadFields(const Fields& fields, const DataValue& record,
                        const std::function<void()>& validate) {
  AssetReader reader(*this);
  // The fields are filled before validation, so they already hold the new values when it throws.
  fields.Read(record, reader);
  if (validate) LoadOrBlame(record, validate);
}

std::shared_ptr<void> Assets::LoadOnce(const std::type_info& type, const std::string& name,
                                       const std::function<std::shared_ptr<void>()>& load) {
  // The type has to be in the key: Load of a record asset calls ReadData with the same name, which
  // would otherwise look like an asset that includes itself.
  const Key key(type, name);
  if (const auto found = loaded_.find(key); found != loaded_.end()) return found->second;
  // If a.json loads b.json and that loads a.json again as the same type, the key is still on the
  // stack, and this throws instead of recursing without end.
  if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
    throw Error("\"{}\" includes itself", name);
  }

  loading_.push_back(key);
  try {
    std::shared_ptr<void> asset = load();
    loading_.pop_back();
    return loaded_[key] = std::move(asset);
  } catch (...) {
    loading_.pop_back();
    throw;
  }
}

}  // namespace Engine
