#pragma once

#include "engine/ui/graphic.h"

namespace Tests {

/// The plainest graphic of the user interface: a coloured rectangle that may take touches.
class Panel final : public Engine::Graphic {};

}  // namespace Tests
