#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/ui/rect.h"

namespace Engine {

enum class ImageType {
  Simple,  ///< The sprite stretched over the rectangle.
  Sliced,  ///< Corners kept at their size, edges stretched along, the middle both ways.
  Filled,  ///< Only a part shows, by the fill amount.
};

constexpr auto EnumNames(ImageType) {
  return std::to_array<EnumName<ImageType>>({{"Simple", ImageType::Simple},
                                             {"Sliced", ImageType::Sliced},
                                             {"Filled", ImageType::Filled}});
}

enum class FillMethod { Horizontal, Vertical, Radial360 };

constexpr auto EnumNames(FillMethod) {
  return std::to_array<EnumName<FillMethod>>({{"Horizontal", FillMethod::Horizontal},
                                              {"Vertical", FillMethod::Vertical},
                                              {"Radial360", FillMethod::Radial360}});
}

/// Where filling starts. A horizontal fill knows Left and Right, a vertical one Bottom and Top;
/// a radial fill starts from the middle of that edge.
enum class FillOrigin { Bottom, Right, Top, Left };

constexpr auto EnumNames(FillOrigin) {
  return std::to_array<EnumName<FillOrigin>>({{"Bottom", FillOrigin::Bottom},
                                              {"Right", FillOrigin::Right},
                                              {"Top", FillOrigin::Top},
                                              {"Left", FillOrigin::Left}});
}

/// How an image covers its rectangle.
struct ImageShape {
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  FillOrigin fillOrigin = FillOrigin::Bottom;
  bool fillClockwise = true;
  float fillAmount = 1;
  /// Of a sliced image: left, bottom, right and top, in the rectangle's units.
  Vec4 borders{0, 0, 0, 0};
  /// The same borders as shares of the sprite's width and height.
  Vec4 uvBorders{0, 0, 0, 0};
  /// Of the sprite inside its texture.
  Rect uv{{0, 0}, {1, 1}};
};

struct UiVertex {
  Vec2 position;  ///< In the rectangle's units.
  Vec2 uv;
};

/// Triangles, three indices each.
struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;

  /// The area that the triangles cover, for checks.
  float Area() const;
};

/// Appends the triangles that draw an image of that shape over `rect`.
void BuildImageMesh(const Rect& rect, const ImageShape& shape, UiMesh& mesh);

}  // namespace Engine
