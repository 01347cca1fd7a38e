#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/ui/fonts.h"

namespace Backends {

/// Where the user interface's rounded bold font is installed (the package fonts-quicksand).
std::filesystem::path DefaultFontFile();

/// A glyph drawn at a size in pixels: how much of each pixel it covers, rows from the bottom.
struct GlyphBitmap {
  Engine::Vec2i size{0, 0};
  /// From the pen on the baseline to the bitmap's lower left corner, in pixels.
  Engine::Vec2i offset{0, 0};
  std::vector<std::uint8_t> coverage;
};

/// One font file, read with FreeType.
class FontFace {
 public:
  /// Throws an error that names the file if it cannot be read as a font.
  explicit FontFace(const std::filesystem::path& file);
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  /// Its measures, for laying text out; they keep the face alive.
  static std::shared_ptr<const Engine::FontMetrics> MetricsOf(std::shared_ptr<FontFace> face);

  /// The glyph filled at `pixels` size; with `outline` > 0, instead a stroke of that many pixels
  /// each side of its edge, to draw under the fill. Bold thickens the strokes by the share that
  /// layout allows for it.
  GlyphBitmap Render(char32_t code, int pixels, float outline, bool isBold);

 private:
  struct Library;
  std::unique_ptr<Library> library_;
};

}  // namespace Backends
