// Feeds arbitrary bytes to the saved-data reader. It must never crash, hang or allocate beyond the
// input's size, and whatever it accepts must survive being written and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "framework/services/data_main/data_main_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<Corvane::DataMainStore> store =
      Corvane::ReadDataMainStream(std::span(data, size));
  if (!store) return 0;
  const std::vector<std::uint8_t> written = Corvane::WriteDataMainStream(*store);
  const std::optional<Corvane::DataMainStore> again = Corvane::ReadDataMainStream(written);
  if (!again || !(*again == *store)) std::abort();
  return 0;
}
