#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "framework/services/data_main/data_main_peremen.h"

namespace Corvane {

/// One row of the store's template ("sablon"): what a saved variable is and how it is guarded.
struct DataMainSablon {
  DataMainType type = DataMainType::Int;
  /// What the variable reads as while nothing valid is stored ("fist": first).
  DataMainValue defaultFist;
  /// The variable's own part of its check code ("shifr": cipher); 0 means it carries none.
  std::int16_t shifr = 0;
  /// Whether stored Int and Float values are clamped to the bounds.
  bool isLimit = false;
  std::optional<DataMainValue> minValue;
  std::optional<DataMainValue> maxValue;
};

/// The variables the store knows, by variable.
const std::map<DataMainPeremen, DataMainSablon>& DataMainTemplate();

/// The 16-bit check code of an integer (or a text's length) for a variable with that `shifr`.
/// It is never 0.
std::int16_t Get_kodData(std::int16_t shifr_class, std::int32_t value);

/// The check code that a value of the row should carry: 0 for Floats and for rows without one.
std::int16_t CheckCodeOf(const DataMainSablon& row, const DataMainValue& value);

}  // namespace Corvane
