#pragma once

#include "framework/core/engine_names.h"

/// The battle game. It speaks the framework's and the engine's vocabulary throughout.
namespace Battle {
using namespace Corvane;  // NOLINT(google-build-using-namespace)
}
