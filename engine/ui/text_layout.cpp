/*
 * Turns styled items into placed glyphs and sprites in two passes. The first measures each item's
 * advance once and cuts the items into lines; the second stacks the lines downward from a top edge
 * chosen by the alignment and walks a pen along each. Both use the same advances, so a line takes
 * the width it was broken at. Y grows upward.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

namespace Engine {
namespace {

struct Line {
  std::size_t begin = 0;  ///< Items, half open.
  std::size_t end = 0;
  float width = 0;  ///< Without spaces at its end.
  float size = 0;   ///< The largest size on it.
};

bool IsSpace(const TextItem& item) {
  return !item.IsSprite() && (item.code == U' ' || item.code == U'\t');
}

float Advance(const TextItem& item, const TextItem* next, const FontMetrics& metrics) {
  const float size = item.style.size;
  if (item.IsSprite()) return size * (metrics.Ascender() - metrics.Descender()) * (1 + kSpriteGap);
  float advance = metrics.Glyph(item.code).advance;
  if (next != nullptr && !next->IsSprite()) advance += metrics.Kerning(item.code, next->code);
  return size * advance + (item.style.isBold ? size * 0.04f : 0);
}

/// Breaks the items into lines: at '\n', and before a word that would leave the width.
std::vector<Line> BreakLines(const std::vector<TextItem>& items, const FontMetrics& metrics,
                             const TextSettings& settings, std::vector<float>& advances) {
  advances.resize(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    advances[i] = Advance(items[i], i + 1 < items.size() ? &items[i + 1] : nullptr, metrics);
  }
  const float width = settings.rect.Size().x;
  std::vector<Line> lines;
  Line line;
  float pen = 0;
  std::size_t i = 0;
  // Closes the current line before `end` and starts an empty one there. The width is updated only
  // at items that are not spaces, so with advances 5, 5 and a last space of 3 it stays 10.
  auto finish = [&](std::size_t end) {
    line.end = end;
    float trimmed = 0;
    for (std::size_t k = line.begin; k < line.end; ++k) {
      trimmed += advances[k];
      if (!IsSpace(items[k])) line.width = trimmed;
      line.size = std::max(line.size, items[k].style.size);
    }
    lines.push_back(line);
    line = Line{end, end, 0, 0};
    pen = 0;
  };
  while (i < items.size()) {
    if (!items[i].IsSprite() && items[i].code == U'\n') {
      // The newline belongs to no line, but its size counts here, so a blank line is as tall as
      // its newline's style.
      line.size = std::max(line.size, items[i].style.size);
      finish(i);
      lines.back().end = i;
      line.begin = line.end = ++i;
      continue;
    }
    // The next word, with the spaces that follow it.
    std::size_t end = i;
    float wordWidth = 0;
    while (end < items.size() && !IsSpace(items[end]) &&
           (items[end].IsSprite() || items[end].code != U'\n')) {
      wordWidth += advances[end++];
    }
    // Without `pen > 0`, a word wider than the rectangle would leave an empty line before it;
    // instead it stays whole and sticks out. At width 100, a word of 40 breaks at pen 70 but fits
    // at pen 60. The small tolerance absorbs float rounding.
    if (settings.wraps && pen > 0 && pen + wordWidth > width + 1e-3f) finish(i);
    for (; i < end; ++i) pen += advances[i];
    while (i < items.size() && IsSpace(items[i])) pen += advances[i++];
  }
  finish(items.size());
  return lines;
}

}  // namespace

TextLayout LayOutText(const std::vector<TextItem>& items, const FontMetrics& metrics,
                      const TextSettings& settings) {
  TextLayout layout;
  if (items.empty()) return layout;
  std::vector<float> advances;
  std::vector<Line> lines = BreakLines(items, metrics, settings, advances);
  layout.lineCount = static_cast<int>(lines.size());

  const float spacing = metrics.LineHeight() * settings.lineSpacing;
  float height = 0;
  for (Line& line : lines) {
    // Only an empty last line, after a final newline, still has no size here.
    if (line.size <= 0) line.size = items.front().style.size;
    height += line.size * spacing;
  }

  const Rect& rect = settings.rect;
  const int align = static_cast<int>(settings.align);
  // Relies on the order of `TextAlign`, three columns to a row: `BottomLeft` is 6, so column 0 and
  // row 2.
  const int column = align % 3;  // Left, middle, right.
  const int row = align / 3;     // Top, middle, bottom.
  float top = rect.max.y;
  if (row == 1) top = rect.Center().y + height / 2;
  if (row == 2) top = rect.min.y + height;

  // Starts inside out, so that the first line's ends replace both.
  float left = rect.max.x;
  float right = rect.min.x;
  for (const Line& line : lines) {
    const float lineHeight = line.size * spacing;
    // The descender is below the baseline and negative, so its sign is turned. At size 20, spacing
    // 1.2, ascender 0.8 and descender -0.2, the baseline lies 2 + 16 = 18 under the line's top.
    const float ascent = line.size * metrics.Ascender();
    const float descent = -line.size * metrics.Descender();
    // The glyphs sit in the middle of the line's height.
    const float baseline = top - (lineHeight - ascent - descent) / 2 - ascent;
    float pen = rect.min.x;
    if (column == 1) pen = rect.Center().x - line.width / 2;
    if (column == 2) pen = rect.max.x - line.width;
    left = std::min(left, pen);
    right = std::max(right, pen + line.width);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const TextItem& item = items[i];
      if (item.IsSprite()) {
        const float side = item.style.size * (metrics.Ascender() - metrics.Descender());
        const float bottom = baseline + item.style.size * metrics.Descender();
        layout.sprites.push_back(
            {item.sprite, {{pen, bottom}, {pen + side, bottom + side}}, item.style});
      } else if (!IsSpace(item)) {
        layout.glyphs.push_back({item.code, {pen, baseline}, item.style});
      }
      pen += advances[i];
    }
    top -= lineHeight;
  }
  // The loop has lowered `top` to the bottom of the last line; adding the height gives back the
  // start.
  const float blockTop = top + height;
  layout.bounds = {{left, top}, {std::max(left, right), blockTop}};
  return layout;
}

}  // namespace Engine
