#include "framework/services/data_main/data_main_manager.h"

#include <cmath>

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
  if (preferences.HasKey(kVersionKey) && preferences.GetInt(kVersionKey) == VERSION_DATA_MAIN) {
    BD = Load();
    return;
  }

  BD = {};
  try {
    Write();
    preferences.SetInt(kVersionKey, VERSION_DATA_MAIN);
  } catch (const std::exception& error) {
    // A read-only or full disk, for the store or for the preferences. The game can still be
    // played from memory. The version stays unrecorded, so the next start tries again, and a
    // store of the former format is not taken for one of this.
    GetWorld().Get<FailedWrites>().Report(error);
  }
}

DataMainStore DataMainManager::Load() const {
  if (FilePath().empty()) return {};
  Files& files = GetWorld().Get<FileAccess>().Get();
  for (const auto& path : {FilePath(), FilePath_new(), FilePath_old()}) {
    try {
      if (!files.Exists(path)) continue;
      if (auto store = ReadDataMainStream(ReadWholeFile(files, path, kLargestFile))) {
        return std::move(*store);
      }
    } catch (const Engine::FileError&) {
      // An unreadable file is passed over for the next one.
    }
  }
  return {};
}

void DataMainManager::Save() {
  try {
    Write();
  } catch (const Engine::FileError& error) {
    GetWorld().Get<FailedWrites>().Report(error);
  }
}

void DataMainManager::Write() {
  if (FilePath().empty()) return;
  Files& files = GetWorld().Get<FileAccess>().Get();
  const std::vector<std::uint8_t> stream = WriteDataMainStream(BD);

  files.CreateFolder(GetWorld().DataFolder());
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

  if (files.Exists(FilePath())) {
    files.Delete(FilePath_old());
    files.Move(FilePath(), FilePath_old());
    if (files.Exists(FilePath())) files.Delete(FilePath());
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
