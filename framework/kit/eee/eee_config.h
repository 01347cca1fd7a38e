#pragma once

#include "engine/data/fields.h"
#include "framework/core/engine_names.h"

namespace Corvane {

/// The empty family's data asset, a file such as "configs/eee.json" holding `{}`. It has no fields
/// and the kit never reads it: it is the place for the settings of whatever a scene builds on the
/// family.
struct EEEConfig {
  void DeclareFields(Fields& /*fields*/) {}
};

}  // namespace Corvane
