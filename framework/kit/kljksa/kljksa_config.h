#pragma once

#include "engine/data/fields.h"
#include "framework/core/engine_names.h"

namespace Corvane {

/// The paint blots' data asset, a file such as "configs/kljksa.json" holding `{}`. It has no fields
/// and the kit never reads it: it is the place for the settings of whatever a scene builds on the
/// blots.
struct KljksaConfig {
  void DeclareFields(Fields& /*fields*/) {}
};

}  // namespace Corvane
