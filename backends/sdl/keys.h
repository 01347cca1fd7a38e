#pragma once

#include "engine/input/key.h"

namespace Backends {

/// The engine's key for an SDL key code, or `Key::Unknown`.
Engine::Key KeyFromSdl(int keycode);

}  // namespace Backends
