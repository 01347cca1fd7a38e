#pragma once

namespace Engine {

enum class Ease { Linear, OutQuad, InOutQuart, InQuint, OutElastic };

/// How far along a tween is when the share `t` of its time has passed. Exact at 0 and 1.
float Evaluate(Ease ease, float t);

}  // namespace Engine
