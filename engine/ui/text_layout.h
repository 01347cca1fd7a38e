#pragma once

#include <array>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/ui/fonts.h"
#include "engine/ui/rect.h"
#include "engine/ui/rich_text.h"

namespace Engine {

enum class TextAlign {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

constexpr auto EnumNames(TextAlign) {
  return std::to_array<EnumName<TextAlign>>({{"TopLeft", TextAlign::TopLeft},
                                             {"Top", TextAlign::Top},
                                             {"TopRight", TextAlign::TopRight},
                                             {"Left", TextAlign::Left},
                                             {"Center", TextAlign::Center},
                                             {"Right", TextAlign::Right},
                                             {"BottomLeft", TextAlign::BottomLeft},
                                             {"Bottom", TextAlign::Bottom},
                                             {"BottomRight", TextAlign::BottomRight}});
}

struct TextSettings {
  Rect rect;
  TextAlign align = TextAlign::Center;
  /// Breaks lines between words to stay inside the rectangle's width.
  bool wraps = true;
  /// A multiple of the font's line height.
  float lineSpacing = 1;
};

/// A character where it stands: its pen position on the baseline, in the label's units.
struct PlacedGlyph {
  char32_t code = 0;
  Vec2 pen{0, 0};
  TextStyle style;
};

struct PlacedSprite {
  int index = 0;
  Rect place;
  TextStyle style;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  ///< Spaces left out.
  std::vector<PlacedSprite> sprites;
  /// Around the lines' pens and inline sprites, from the top of the first line to the bottom of
  /// the last; empty for empty text.
  Rect bounds;
  int lineCount = 0;
};

TextLayout LayOutText(const std::vector<TextItem>& items, const FontMetrics& metrics,
                      const TextSettings& settings);

/// The share of its width an inline sprite takes beyond its height, as a gap.
inline constexpr float kSpriteGap = 0.1f;

}  // namespace Engine
