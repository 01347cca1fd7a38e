#pragma once

#include <filesystem>

#include "engine/storage/files.h"
#include "framework/core/abstract_service.h"
#include "framework/services/data_main/data_main_store.h"
#include "framework/services/data_main/i_data_main_manager.h"

namespace Corvane {

/// The saved-data store. It reads the store when its scene is set up, from the newest whole file
/// of the three it keeps in the world's data folder, and writes the whole store back on `Save`.
/// A world without a data folder keeps the store in memory only.
///
/// No fault of the disk makes it drop progress that reads whole. A store read from a backup is
/// made the current file again before any save could overwrite the backup; anything at one of the
/// three names that is not a regular file (a folder, a named pipe, a link that leads nowhere) is
/// moved aside rather than read, rotated or waited on; a current file that does not read is kept
/// aside too. A file that cannot even be looked at or read is left alone, and the game saves
/// nothing over it until a later start reads it. Each such fault is told in one warning that names
/// the path and what the game does.
class DataMainManager : public AbstractService<IDataMainManager>, public IDataMainManager {
 public:
  /// The format of the saved file; a store of another format is put aside, not read.
  static constexpr int VERSION_DATA_MAIN = 31;
  /// The integer in the preferences that records the format of the file on disk.
  static constexpr const char* kVersionKey = "VERSION_DATA_MAIN";
  /// Larger files are not the store.
  static constexpr std::size_t kLargestFile = 64 * 1024;

  /// Loads the store, or on a first run (or a format of another number) saves an empty one. A
  /// version that the preferences do not hold as an integer (missing, or of another kind) is no
  /// other format: a store on disk is read, and the version recorded again.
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
  /// The newest of the three files that holds a whole store, made the current file if it was a
  /// backup; none if no file does.
  std::optional<DataMainStore> Load();
  /// `Save`, throwing `Engine::FileError` where a step fails.
  void Write();
  /// Saves the empty store and records the version, as on a first run.
  void StartAfresh();
  /// Moves what is at `path` aside, and says so, if it is not a regular file; `wasMoved` then
  /// becomes true. Returns what is left at `path`: a file, or nothing.
  Engine::FileKind Clear(Engine::Files& files, const std::filesystem::path& path,
                         bool* wasMoved = nullptr);
  /// Moves the backup the store was read from to the current file's name.
  void MakeCurrent(Engine::Files& files);
  /// Writes the preferences again if they went with the data folder while the game ran.
  void RestorePreferences();

  DataMainStore BD;
  /// The backup the store was read from, while it is not yet the current file.
  std::filesystem::path readFrom_;
  /// A file before the one read that could not be read at all, not even to tell whether it holds
  /// a store: saves would put it out of reach, so none is made while the scene lasts.
  std::filesystem::path unread_;
};

}  // namespace Corvane
