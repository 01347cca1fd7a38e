#pragma once

#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace Engine {

/// How a stretch of text looks.
struct TextStyle {
  Color color;
  float size = 36;  ///< In the label's units.
  bool isBold = false;
};

/// One character, or one inline sprite, of a label's text. A line break is the character '\n'.
struct TextItem {
  char32_t code = 0;
  int sprite = -1;  ///< The index in the label's sprite sheet, or -1 for a character.
  TextStyle style;

  bool IsSprite() const { return sprite >= 0; }
};

/// Splits UTF-8 text into items. With `isRich`, these tags are understood:
///
///     <color=#rrggbb> or <color=#rrggbbaa> ... </color>
///     <size=48> or <size=150%> ... </size>
///     <b> ... </b>
///     <sprite=7>
///
/// Closing tags undo the last opening of their kind; a tag that is not understood stays in the
/// text as it was written, so a typo shows instead of swallowing words. Bytes that are not UTF-8
/// become U+FFFD.
std::vector<TextItem> ParseRichText(std::string_view text, const TextStyle& base, bool isRich);

}  // namespace Engine
