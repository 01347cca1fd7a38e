#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "backends/text/font_face.h"

namespace Backends {

/// Where a glyph's bitmap lies in the atlas.
struct AtlasGlyph {
  Engine::Vec2i at{0, 0};  ///< Lower left, in atlas pixels.
  Engine::Vec2i size{0, 0};
  Engine::Vec2i offset{0, 0};  ///< From the pen to the lower left, in pixels.
};

/// Glyph bitmaps rendered at the sizes they are drawn at, packed into one coverage texture in
/// rows. When it is full it starts over, and the glyphs still in use come back as they are asked
/// for.
class GlyphAtlas {
 public:
  struct Key {
    char32_t code;
    int pixels;
    int outlineTenths;  ///< Of a pixel; 0 for the fill.
    bool isBold;
    auto operator<=>(const Key&) const = default;
  };

  explicit GlyphAtlas(std::shared_ptr<FontFace> face, int side = 1024);

  /// The glyph, rendering it if it is new. Null for one that has nothing to draw.
  const AtlasGlyph* Find(const Key& key);

  int Side() const { return side_; }
  /// One byte a pixel, rows from the bottom.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  /// Counts every change of the pixels, so the texture on the card knows when to follow.
  std::uint64_t Version() const { return version_; }
  /// How often it has started over.
  int Resets() const { return resets_; }

 private:
  std::optional<Engine::Vec2i> Place(Engine::Vec2i size);
  void Reset();

  std::shared_ptr<FontFace> face_;
  int side_;
  std::vector<std::uint8_t> pixels_;
  /// A lookup only; never walked.
  std::map<Key, std::optional<AtlasGlyph>> glyphs_;
  Engine::Vec2i pen_{1, 1};
  int rowHeight_ = 0;
  std::uint64_t version_ = 1;
  int resets_ = 0;
};

}  // namespace Backends
