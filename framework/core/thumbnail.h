#pragma once

#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/graphics/sprite.h"
#include "framework/core/engine_names.h"

namespace Engine {
class Fields;
}

namespace Corvane {

/// How to render an icon of an object template: a data asset for the tools that make icons. The
/// game itself never reads it.
struct Thumbnail {
  void DeclareFields(Engine::Fields& fields);

  /// The template file to render.
  std::string Template;
  std::shared_ptr<Engine::Sprite> Icon;
  /// Pixels on a side.
  int iconSize = 512;
  float iconPreviewBrightness = 1;
  Vec3 iconPreviewOffset{0, 0, -2};
  /// Degrees.
  Vec3 iconPreviewAngles{0, 0, 0};
  Vec3 iconPreviewPosition{0, 0, 0};
  /// Degrees.
  Vec3 iconPreviewRotation{0, 0, 0};
  Vec3 iconPreviewScale{1, 1, 1};
  Engine::Color iconBackgroundColor{0.2f, 0.2f, 0.2f, 1};
};

}  // namespace Corvane
