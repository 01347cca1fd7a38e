#pragma once

#include <filesystem>

#include "framework/core/abstract_service.h"
#include "framework/services/data_main/data_main_store.h"
#include "framework/services/data_main/i_data_main_manager.h"

namespace Corvane {

/// The saved-data store. It reads the store when its scene is set up, from the newest whole file
/// of the three it keeps in the world's data folder, and writes the whole store back on `Save`.
/// A world without a data folder keeps the store in memory only.
class DataMainManager : public AbstractService<IDataMainManager>, public IDataMainManager {
 public:
  /// The format of the saved file; a store of another format is put aside, not read.
  static constexpr int VERSION_DATA_MAIN = 31;
  /// The integer in the preferences that records the format of the file on disk.
  static constexpr const char* kVersionKey = "VERSION_DATA_MAIN";
  /// Larger files are not the store.
  static constexpr std::size_t kLargestFile = 64 * 1024;

  /// Loads the store, or on a first run (or a new format) saves an empty one.
  void BindIntoContainer(Container& container) override;

  std::optional<DataMainValue> GetDataMain(DataMainPeremen dataMainPeremen) const override;
  void SetDataMain(DataMainPeremen dataMainPeremen, std::optional<DataMainValue> value,
                   bool isSave) override;
  void PlusDataMain(DataMainPeremen dataMainPeremen, std::optional<DataMainValue> plusValue,
                    bool isSave) override;
  void MinusDataMain(DataMainPeremen dataMainPeremen, std::optional<DataMainValue> minusValue,
                     bool isSave) override;
  /// Writes the new file and flushes it, then rotates it in: the current file becomes the old one
  /// and the new one the current; then the folder is flushed. At every moment one whole store is
  /// on disk under one of the three names. A failed step is reported, not thrown.
  void Save() override;

  /// Empty when the store is kept in memory.
  std::filesystem::path FilePath() const;
  std::filesystem::path FilePath_new() const;
  std::filesystem::path FilePath_old() const;

 private:
  /// The newest of the three files that holds a whole store; an empty store if none does.
  DataMainStore Load() const;
  /// `Save`, throwing `Engine::FileError` where a step fails.
  void Write();

  DataMainStore BD;
};

}  // namespace Corvane
