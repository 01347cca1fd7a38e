#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "framework/services/data_main/data_main_manager.h"
#include "framework/services/data_main/data_main_store.h"

namespace Tests {

/// A data folder of its own for the running test, removed with it.
class TestDataFolder {
 public:
  TestDataFolder()
      : path_(std::filesystem::temp_directory_path() /
              fmt::format("kit-{}-{}", ::getpid(),
                          testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(path_);
  }
  ~TestDataFolder() { std::filesystem::remove_all(path_); }
  TestDataFolder(const TestDataFolder&) = delete;
  TestDataFolder& operator=(const TestDataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// The coins that the store's file holds, as the next start would read them; -1 if it holds none.
inline int CoinsOnDisk(const Corvane::DataMainManager& store) {
  std::ifstream file(store.FilePath(), std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
  const auto read = Corvane::ReadDataMainStream(bytes);
  const Corvane::ST* coins = read ? read->Find(Corvane::DataMainPeremen::countCoin) : nullptr;
  if (coins == nullptr || !coins->v || !std::holds_alternative<std::int32_t>(*coins->v)) return -1;
  return std::get<std::int32_t>(*coins->v);
}

}  // namespace Tests
