/*
 * Packs rendered glyphs into one square of coverage bytes, drawing each key on first use and
 * remembering the result. Glyphs fill rows from left to right; when no room is left, `Reset`
 * empties everything and the glyph in hand starts the square anew. That destroys the entries, so
 * pointers from earlier `Find` calls end there, and `resets_` counts it.
 */
#include "backends/text/glyph_atlas.h"

#include <algorithm>

namespace Backends {
namespace {

/// Empty pixels between glyphs, so that smooth sampling never reaches a neighbour.
constexpr int kPadding = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(std::shared_ptr<FontFace> face, int side)
    : face_(std::move(face)), side_(side), pixels_(static_cast<std::size_t>(side * side), 0) {}

const AtlasGlyph* GlyphAtlas::Find(const Key& key) {
  if (auto known = glyphs_.find(key); known != glyphs_.end()) {
    return known->second ? &*known->second : nullptr;
  }
  const GlyphBitmap bitmap =
      face_->Render(key.code, key.pixels, static_cast<float>(key.outlineTenths) / 10, key.isBold);
  // Checked ahead of `Place`, so that a glyph too large for the square does not empty it. With a
  // side of 256 the limit is 254, which also means that `Place` succeeds after a `Reset`.
  const bool fits = bitmap.size.x + 2 * kPadding <= side_ && bitmap.size.y + 2 * kPadding <= side_;
  if (bitmap.size.x <= 0 || bitmap.size.y <= 0 || !fits) {
    glyphs_.emplace(key, std::nullopt);  // Nothing to draw, or too large to ever have a place.
    return nullptr;
  }
  std::optional<Engine::Vec2i> at = Place(bitmap.size);
  if (!at) {
    Reset();
    at = Place(bitmap.size);
    if (!at) return nullptr;
  }
  for (int row = 0; row < bitmap.size.y; ++row) {
    std::copy_n(bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.size.x,
                bitmap.size.x,
                pixels_.begin() + static_cast<std::ptrdiff_t>(at->y + row) * side_ + at->x);
  }
  ++version_;
  auto [entry, added] = glyphs_.emplace(key, AtlasGlyph{*at, bitmap.size, bitmap.offset});
  return &*entry->second;
}

std::optional<Engine::Vec2i> GlyphAtlas::Place(Engine::Vec2i size) {
  if (pen_.x + size.x + kPadding > side_) {
    // With a side of 64, a pen at (50, 1) and a row 12 high, a glyph 20 wide would need 71, so the
    // pen moves to (1, 14).
    pen_ = {kPadding, pen_.y + rowHeight_ + kPadding};
    rowHeight_ = 0;
  }
  if (pen_.y + size.y + kPadding > side_) return std::nullopt;
  const Engine::Vec2i at = pen_;
  pen_.x += size.x + kPadding;
  rowHeight_ = std::max(rowHeight_, size.y);
  return at;
}

void GlyphAtlas::Reset() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  glyphs_.clear();
  pen_ = {kPadding, kPadding};
  rowHeight_ = 0;
  ++resets_;
  ++version_;
}

}  // namespace Backends
