#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/data/fields.h"

namespace Engine {

class World;

/// The files that the game is made of, each loaded once. An asset's name is its path below one of
/// the asset folders, with its ending: "materials/grass.json".
///
/// A type is an asset in one of two ways. It has `DeclareFields`, and is read from a JSON record
/// (a `Validate` member, if it has one, runs afterwards and throws to refuse the values). Or it has
/// `static std::shared_ptr<T> Load(Assets&, const std::string& name)` and reads its file itself.
class Assets {
 public:
  /// Earlier folders hide later ones.
  Assets(World& world, std::vector<std::filesystem::path> folders);

  /// Adds a file that exists only in memory and hides any on disk.
  void Provide(const std::string& name, std::string contents);

  bool Exists(const std::string& name) const;
  /// Throws if there is no such file, or the name leads out of the asset folders.
  std::string ReadFile(const std::string& name) const;
  /// The parsed JSON file; it stays valid as long as the world.
  const DataValue& ReadData(const std::string& name);
  /// The parsed JSON file, parsed anew and not kept: for a file whose asset keeps what it needs in
  /// another form, such as a mesh, whose parsed file takes more memory than the mesh.
  DataValue ParseData(const std::string& name) const;

  /// The one shared instance of the asset.
  template <class T>
  std::shared_ptr<T> Load(const std::string& name) {
    return std::static_pointer_cast<T>(LoadOnce(typeid(T), name, [&]() -> std::shared_ptr<void> {
      if constexpr (requires { T::Load(*this, name); }) {
        return T::Load(*this, name);
      } else {
        return FromRecord<T>(ReadData(name));
      }
    }));
  }

  /// A new asset with no name, from a record of its fields.
  template <DeclaresFields T>
  std::shared_ptr<T> FromRecord(const DataValue& record) {
    auto asset = std::make_shared<T>();
    ReadFields(FieldsOf(*asset), record, [&] {
      if constexpr (requires { asset->Validate(); }) asset->Validate();
    });
    return asset;
  }

  /// The root of a template file. It takes no part in the world and is only there to be copied.
  Object& LoadTemplate(const std::string& name);

  /// Reads a record that belongs to no scene into the fields, then lets `validate` refuse it.
  void ReadFields(const Fields& fields, const DataValue& record,
                  const std::function<void()>& validate = {});

 private:
  using Key = std::pair<std::type_index, std::string>;

  std::shared_ptr<void> LoadOnce(const std::type_info& type, const std::string& name,
                                 const std::function<std::shared_ptr<void>()>& load);
  std::filesystem::path Locate(const std::string& name) const;

  World& world_;
  std::vector<std::filesystem::path> folders_;
  std::map<std::string, std::string> provided_;
  std::map<Key, std::shared_ptr<void>> loaded_;
  std::vector<Key> loading_;
};

}  // namespace Engine
