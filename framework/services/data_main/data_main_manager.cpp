#include "framework/services/data_main/data_main_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/storage/failed_writes.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/services/data_main/data_main_sablon.h"

namespace Corvane {
namespace {

const DataMainSablon* RowOf(DataMainPeremen variable) {
  const auto& rows = DataMainTemplate();
  const auto row = rows.find(variable);
  return row == rows.end() ? nullptr : &row->second;
}

/// The value, kept within the row's bounds. The lower bound wins if the two cross.
DataMainValue Clamped(const DataMainSablon& row, DataMainValue value) {
  if (!row.isLimit) return value;
  std::visit(
      [&](auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::same_as<T, std::int32_t> || std::same_as<T, float>) {
          if (row.maxValue && std::holds_alternative<T>(*row.maxValue)) {
            if (v > std::get<T>(*row.maxValue)) v = std::get<T>(*row.maxValue);
          }
          if (row.minValue && std::holds_alternative<T>(*row.minValue)) {
            if (v < std::get<T>(*row.minValue)) v = std::get<T>(*row.minValue);
          }
        }
      },
      value);
  return value;
}

/// The sum in the row's type: single precision, or 32-bit wrapping. None for other types.
std::optional<DataMainValue> Sum(const DataMainValue& value, const DataMainValue& plus) {
  if (std::holds_alternative<float>(value) && std::holds_alternative<float>(plus)) {
    return std::get<float>(value) + std::get<float>(plus);
  }
  if (std::holds_alternative<std::int32_t>(value) && std::holds_alternative<std::int32_t>(plus)) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::get<std::int32_t>(value)) +
                                     static_cast<std::uint32_t>(std::get<std::int32_t>(plus)));
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path DataMainManager::FilePath() const {
  const auto& folder = GetWorld().DataFolder();
  return folder.empty() ? folder : folder / "DataMain.bin";
}

std::filesystem::path DataMainManager::FilePath_new() const {
  const auto& folder = GetWorld().DataFolder();
  return folder.empty() ? folder : folder / "DataMain_new.bin";
}

std::filesystem::path DataMainManager::FilePath_old() const {
  const auto& folder = GetWorld().DataFolder();
  return folder.empty() ? folder : folder / "DataMain_old.bin";
}

void DataMainManager::BindIntoContainer(Container& container) {
  AbstractService::BindIntoContainer(container);
  Preferences& preferences = GetWorld().Get<Preferences>();
  const std::optional<int> version = preferences.FindInt(kVersionKey);
  if (version && *version != VERSION_DATA_MAIN) {
    // A store of another format is not read: the save moves it to the old file's name.
    StartAfresh();
    return;
  }

  std::optional<DataMainStore> store = Load();
  if (version) {
    BD = std::move(store).value_or(DataMainStore{});
    return;
  }
  if (!store) {
    StartAfresh();
    return;
  }
  // The preferences were lost or damaged, not the store: no other format ever wrote these files.
  BD = std::move(*store);
  Log::Warning(
      "the preferences \"{}\" do not say which format the saved game is in (\"{}\" is {}); the "
      "saved game is read as format {}, and that is recorded again",
      preferences.File().string(), kVersionKey,
      preferences.HasKey(kVersionKey) ? "not an integer" : "missing", VERSION_DATA_MAIN);
  try {
    preferences.SetInt(kVersionKey, VERSION_DATA_MAIN);
  } catch (const std::exception& error) {
    // The next start finds the version missing again, and reads the store again.
    GetWorld().Get<FailedWrites>().Report(error);
  }
}

void DataMainManager::StartAfresh() {
  BD = {};
  try {
    Write();
    GetWorld().Get<Preferences>().SetInt(kVersionKey, VERSION_DATA_MAIN);
  } catch (const std::exception& error) {
    // A read-only or full disk, for the store or for the preferences. The game can still be
    // played from memory. The version stays unrecorded, so the next start tries again, and a
    // store of the former format is not taken for one of this.
    GetWorld().Get<FailedWrites>().Report(error);
  }
}

Engine::FileKind DataMainManager::Clear(Files& files, const std::filesystem::path& path,
                                        bool* wasMoved) {
  const FileKind kind = files.KindOf(path);
  if (kind == FileKind::None || kind == FileKind::File) return kind;
  const std::filesystem::path aside = MoveAside(files, path);
  if (wasMoved != nullptr) *wasMoved = true;
  Log::Warning(
      "\"{}\" is {}, so it cannot hold the saved game; it is moved to \"{}\", and the game "
      "saves in its place",
      path.string(), kind == FileKind::Folder ? "a folder" : "not a regular file", aside.string());
  return FileKind::None;
}

void DataMainManager::MakeCurrent(Files& files) {
  files.Move(readFrom_, FilePath());
  readFrom_.clear();
  files.SyncFolder(GetWorld().DataFolder());
}

std::optional<DataMainStore> DataMainManager::Load() {
  readFrom_.clear();
  unread_.clear();
  if (FilePath().empty()) return std::nullopt;
  Files& files = GetWorld().Get<FileAccess>().Get();
  struct Unreadable {
    std::filesystem::path path;
    std::string why;
  };
  std::vector<Unreadable> unreadable;
  std::optional<DataMainStore> store;
  std::filesystem::path from;
  std::string unreadWhy;
  bool wasInTheWay = false;  // Something else had the current file's name, and was told.
  for (const auto& path : {FilePath(), FilePath_new(), FilePath_old()}) {
    // A failure to look or to read may pass, so it is tried twice; contents that are not a store
    // stay so.
    std::optional<std::string> error;
    bool isThere = true;
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        error.reset();
        bool wasMoved = false;
        isThere = Clear(files, path, &wasMoved) != FileKind::None;
        if (wasMoved && path == FilePath()) wasInTheWay = true;
        if (isThere) store = ReadDataMainStream(ReadWholeFile(files, path, kLargestFile));
        break;
      } catch (const Engine::FileError& failure) {
        error = failure.what();
      }
    }
    if (error) {
      if (unread_.empty()) {
        unread_ = path;
        unreadWhy = *error;
      }
      continue;
    }
    if (!isThere) continue;
    if (store) {
      from = path;
      break;
    }
    unreadable.push_back({path, "it holds no saved game"});
  }

  const std::string next = store ? fmt::format("the game goes on from \"{}\"", from.string())
                                 : std::string("the game starts with no saved progress");
  if (!unread_.empty()) {
    // Whatever it holds may be the newest progress: nothing is moved or saved over it.
    Log::Warning("\"{}\" cannot be read ({}); {}, and saves nothing until a later start reads it",
                 unread_.string(), unreadWhy, next);
    return store;
  }
  for (const Unreadable& file : unreadable) {
    // The new file that does not read is a save cut short, which the next save writes again.
    if (file.path == FilePath_new()) continue;
    try {
      const std::filesystem::path aside = MoveAside(files, file.path);
      Log::Warning("\"{}\" cannot be read ({}); it is kept as \"{}\", and {}", file.path.string(),
                   file.why, aside.string(), next);
    } catch (const Engine::FileError& error) {
      GetWorld().Get<FailedWrites>().Report(error);
    }
  }

  if (store && from != FilePath()) {
    // Until the backup is the current file again, the next save would overwrite it, or rotate an
    // older store over it.
    if (from == FilePath_new()) {
      Log::Info("a save was cut short; \"{}\" holds the newest progress and becomes \"{}\"",
                from.string(), FilePath().string());
    } else if (!wasInTheWay &&
               std::none_of(unreadable.begin(), unreadable.end(),
                            [&](const Unreadable& file) { return file.path == FilePath(); })) {
      Log::Warning("\"{}\" is missing; the game goes on from the save before it, \"{}\"",
                   FilePath().string(), from.string());
    }
    readFrom_ = from;
    try {
      MakeCurrent(files);
    } catch (const Engine::FileError& error) {
      // The next save makes it current first, or fails before it could overwrite it.
      GetWorld().Get<FailedWrites>().Report(error);
    }
  }
  return store;
}

void DataMainManager::Save() {
  try {
    Write();
    GetWorld().Get<FailedWrites>().Recovered();
  } catch (const Engine::FileError& error) {
    GetWorld().Get<FailedWrites>().Report(error);
  }
}

void DataMainManager::RestorePreferences() {
  Preferences& preferences = GetWorld().Get<Preferences>();
  try {
    if (preferences.Restore()) {
      Log::Warning("\"{}\" was gone while the game ran; it is written again, beside the saved game",
                   preferences.File().string());
    }
  } catch (const std::exception& error) {
    // The store is still saved: a start that finds no version reads it.
    GetWorld().Get<FailedWrites>().Report(error);
  }
}

void DataMainManager::Write() {
  if (FilePath().empty()) return;
  Files& files = GetWorld().Get<FileAccess>().Get();
  const std::vector<std::uint8_t> stream = WriteDataMainStream(BD);
  if (!unread_.empty()) {
    throw Engine::FileError("\"{}\" could not be read, and the game does not save over it",
                            unread_.string());
  }

  files.CreateFolder(GetWorld().DataFolder());
  RestorePreferences();
  FileKind current = Clear(files, FilePath());
  Clear(files, FilePath_new());
  Clear(files, FilePath_old());
  if (!readFrom_.empty()) {
    MakeCurrent(files);
    current = FileKind::File;
  }
  try {
    // The new store reaches the disk before any rename, so that no crash can leave a name that
    // points at a file whose contents were never written.
    const std::unique_ptr<WritableFile> file = files.Create(FilePath_new());
    file->Write(stream);
    file->Flush();
    file->Close();
  } catch (const Engine::FileError&) {
    try {
      files.Delete(FilePath_new());
    } catch (const Engine::FileError&) {
      // A cut-short new file is passed over by `Load` anyway.
    }
    throw;
  }

  if (current == FileKind::File) {
    files.Delete(FilePath_old());
    files.Move(FilePath(), FilePath_old());
    if (files.KindOf(FilePath()) != FileKind::None) files.Delete(FilePath());
  }
  files.Move(FilePath_new(), FilePath());
  files.SyncFolder(GetWorld().DataFolder());
}

std::optional<DataMainValue> DataMainManager::GetDataMain(DataMainPeremen dataMainPeremen) const {
  const DataMainSablon* row = RowOf(dataMainPeremen);
  if (row == nullptr) return std::nullopt;
  const ST* stored = BD.Find(dataMainPeremen);
  if (stored == nullptr || !stored->v) return row->defaultFist;
  const DataMainValue& value = *stored->v;
  if (row->shifr == 0) return value;

  const bool isValid =
      TypeOf(value) == row->type && stored->s == CheckCodeOf(*row, value) &&
      (!std::holds_alternative<float>(value) || std::isfinite(std::get<float>(value)));
  return isValid ? value : row->defaultFist;
}

void DataMainManager::SetDataMain(DataMainPeremen dataMainPeremen,
                                  std::optional<DataMainValue> value, bool isSave) {
  const DataMainSablon* row = RowOf(dataMainPeremen);
  if (row == nullptr || !value || TypeOf(*value) != row->type) return;

  DataMainValue stored = Clamped(*row, std::move(*value));
  const std::int16_t code = CheckCodeOf(*row, stored);
  const DataMainValue old = GetDataMain(dataMainPeremen).value();
  BD.Put(dataMainPeremen, ST{stored, code});
  OnChangeDataMain.Raise(dataMainPeremen, old, stored);
  if (isSave) Save();
}

void DataMainManager::PlusDataMain(DataMainPeremen dataMainPeremen,
                                   std::optional<DataMainValue> plusValue, bool isSave) {
  const DataMainSablon* row = RowOf(dataMainPeremen);
  if (row == nullptr || !plusValue || TypeOf(*plusValue) != row->type) return;
  if (std::optional<DataMainValue> sum = Sum(*GetDataMain(dataMainPeremen), *plusValue)) {
    SetDataMain(dataMainPeremen, std::move(sum), isSave);
  }
}

void DataMainManager::MinusDataMain(DataMainPeremen dataMainPeremen,
                                    std::optional<DataMainValue> minusValue, bool isSave) {
  if (!minusValue) return;
  if (const auto* number = std::get_if<std::int32_t>(&*minusValue)) {
    const auto negated = static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(*number));
    PlusDataMain(dataMainPeremen, negated, isSave);
  } else if (const auto* real = std::get_if<float>(&*minusValue)) {
    PlusDataMain(dataMainPeremen, -*real, isSave);
  }
}

}  // namespace Corvane
