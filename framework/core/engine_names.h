#pragma once

namespace Engine {}

/// The game framework. It speaks the engine's vocabulary throughout.
namespace Corvane {
using namespace Engine;  // NOLINT(google-build-using-namespace)
}
