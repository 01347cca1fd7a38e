#pragma once

#include <optional>

#include "engine/base/error.h"
#include "framework/core/observer_list.h"
#include "framework/services/data_main/data_main_peremen.h"

namespace Corvane {

/// After every change of a saved variable. `oldValue` is what `GetDataMain` gave before it (the
/// default if nothing valid was stored); `newValue` is what was stored, after clamping.
struct IOnChangeDataMain : IObserver {
  virtual void Do(On<IOnChangeDataMain>, DataMainPeremen dataMainPeremen,
                  const DataMainValue& oldValue, const DataMainValue& newValue) = 0;
};

/// The saved-data store: a few typed variables, held in memory and written to the data folder when
/// asked. A variable that was never stored, or whose stored value fails its check, reads as its
/// default. A value of the wrong type, or for a variable the store does not know, is ignored.
class IDataMainManager {
 public:
  virtual ~IDataMainManager() = default;

  ObserverList<IOnChangeDataMain> OnChangeDataMain;

  /// None for a variable the store does not know.
  virtual std::optional<DataMainValue> GetDataMain(DataMainPeremen dataMainPeremen) const = 0;
  /// Stores the value, tells the observers, then saves if `isSave`.
  virtual void SetDataMain(DataMainPeremen dataMainPeremen, std::optional<DataMainValue> value,
                           bool isSave) = 0;
  /// Adds to an Int (wrapping) or a Float variable; `plusValue` must be of the variable's type.
  virtual void PlusDataMain(DataMainPeremen dataMainPeremen, std::optional<DataMainValue> plusValue,
                            bool isSave) = 0;
  virtual void MinusDataMain(DataMainPeremen dataMainPeremen,
                             std::optional<DataMainValue> minusValue, bool isSave) = 0;
  /// Writes the whole store. A file that cannot be written is reported to `FailedWrites` and play
  /// goes on: the store stays in memory, and the previous whole store stays on disk.
  virtual void Save() = 0;

  /// The variable's value as a `T`, for a variable whose type the caller knows.
  template <class T>
  T GetDataMainAs(DataMainPeremen dataMainPeremen) const {
    const std::optional<DataMainValue> value = GetDataMain(dataMainPeremen);
    if (!value || !std::holds_alternative<T>(*value)) {
      throw Engine::Error("the saved variable {} is not of the type asked for",
                          Engine::NameOf(dataMainPeremen));
    }
    return std::get<T>(*value);
  }
};

}  // namespace Corvane
