/*
 * Reads one font through FreeType and yields two things: measures in ems for layout, and glyph
 * bitmaps at a pixel size. Both work on the same `FT_Face`, whose current size is shared state
 * that either may change. Each therefore sets the size again before loading a glyph, and
 * `Library::size`, which remembers the last size set, is zeroed where the measures may have made
 * it stale. `FaceMetrics` holds the `FontFace` by shared pointer, since its raw face handle dies
 * with it.
 */
#include "backends/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <map>

#include "engine/base/error.h"

namespace Backends {
namespace {

/// Measures are taken at this size and shared out in ems.
constexpr int kMeasureSize = 256;
/// How much bold thickens a glyph, in ems; layout gives the same to its advance.
constexpr float kBoldStrength = 0.04f;

// FreeType's 26.6 fixed point counts 64ths of a pixel: 96 is 1.5.
float FromFixed(FT_Pos value) { return static_cast<float>(value) / 64.0f; }

}  // namespace

struct FontFace::Library {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  int size = 0;

  // The stroker and the face go before the library they were made from. The null checks matter
  // when the `FontFace` constructor throws half way, as this still runs then.
  ~Library() {
    if (stroker != nullptr) FT_Stroker_Done(stroker);
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }

  void SetSize(int pixels) {
    if (size == pixels) return;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0) {
      throw Engine::Error("the font has no size of {} pixels", pixels);
    }
    size = pixels;
  }

  /// Loads the outline of a character; false if the font cannot.
  bool Load(char32_t code, int pixels) {
    SetSize(pixels);
    // A character the font lacks has index 0, which stands for the font's missing-glyph shape and
    // is loaded like any other.
    const FT_UInt index = FT_Get_Char_Index(face, code);
    return FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0 &&
           face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
  }
};

namespace {

class FaceMetrics final : public Engine::FontMetrics {
 public:
  explicit FaceMetrics(std::shared_ptr<FontFace> face, FT_Face ft)
      : face_(std::move(face)), ft_(ft) {
    FT_Set_Pixel_Sizes(ft_, 0, kMeasureSize);
    const FT_Size_Metrics& metrics = ft_->size->metrics;
    ascender_ = FromFixed(metrics.ascender) / kMeasureSize;
    descender_ = FromFixed(metrics.descender) / kMeasureSize;
    lineHeight_ = FromFixed(metrics.height) / kMeasureSize;
  }

  float Ascender() const override { return ascender_; }
  float Descender() const override { return descender_; }
  float LineHeight() const override { return lineHeight_; }

  Engine::GlyphMetrics Glyph(char32_t code) const override {
    if (auto known = glyphs_.find(code); known != glyphs_.end()) return known->second;
    FT_Set_Pixel_Sizes(ft_, 0, kMeasureSize);
    Engine::GlyphMetrics glyph;
    if (FT_Load_Char(ft_, code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0) {
      const FT_Glyph_Metrics& m = ft_->glyph->metrics;
      // An advance of 8192 is 128 pixels, so 0.5 em at the measuring size of 256.
      const float em = kMeasureSize;
      glyph.advance = FromFixed(ft_->glyph->advance.x) / em;
      glyph.size = {FromFixed(m.width) / em, FromFixed(m.height) / em};
      // The bearing is to the lower left corner: a top 130 pixels above the baseline and a height
      // of 180 put the bottom at -50 pixels, about -0.2 em.
      glyph.bearing = {FromFixed(m.horiBearingX) / em, FromFixed(m.horiBearingY - m.height) / em};
    }
    // A character that failed to load is remembered too, with default measures, and not tried
    // again.
    glyphs_.emplace(code, glyph);
    return glyph;
  }

  float Kerning(char32_t left, char32_t right) const override {
    if (!FT_HAS_KERNING(ft_)) return 0;
    FT_Vector delta{0, 0};
    FT_Get_Kerning(ft_, FT_Get_Char_Index(ft_, left), FT_Get_Char_Index(ft_, right),
                   FT_KERNING_UNSCALED, &delta);
    // Unscaled kerning is in font units, so the face's current size does not matter: -50 at 1000
    // units to the em is -0.05.
    return static_cast<float>(delta.x) / static_cast<float>(ft_->units_per_EM);
  }

 private:
  std::shared_ptr<FontFace> face_;
  FT_Face ft_;
  float ascender_ = 0.8f;
  float descender_ = -0.2f;
  float lineHeight_ = 1.2f;
  /// A lookup only; never walked.
  mutable std::map<char32_t, Engine::GlyphMetrics> glyphs_;
};

}  // namespace

std::filesystem::path DefaultFontFile() {
  return "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
}

FontFace::FontFace(const std::filesystem::path& file) : library_(std::make_unique<Library>()) {
  if (FT_Init_FreeType(&library_->library) != 0) throw Engine::Error("FreeType did not start");
  if (!std::filesystem::exists(file)) {
    throw Engine::Error("the font {} is missing (it comes with the package fonts-quicksand)",
                        file.string());
  }
  if (FT_New_Face(library_->library, file.c_str(), 0, &library_->face) != 0) {
    throw Engine::Error("the font {} cannot be read", file.string());
  }
  FT_Stroker_New(library_->library, &library_->stroker);
}

FontFace::~FontFace() = default;

std::shared_ptr<const Engine::FontMetrics> FontFace::MetricsOf(std::shared_ptr<FontFace> face) {
  // Read before the move below empties `face`.
  FT_Face ft = face->library_->face;
  face->library_->size = 0;  // The measures change the face's size behind its back.
  return std::make_shared<FaceMetrics>(std::move(face), ft);
}

GlyphBitmap FontFace::Render(char32_t code, int pixels, float outline, bool isBold) {
  GlyphBitmap bitmap;
  Library& lib = *library_;
  lib.size = 0;  // The measures may have set another size.
  if (!lib.Load(code, pixels)) return bitmap;
  // Emboldening comes before `FT_Get_Glyph` copies the outline, so the fill and the stroke both
  // start from the thicker shape. At 50 pixels the strength is 2 pixels, 128 in 26.6.
  if (isBold) {
    FT_Outline_Embolden(&lib.face->glyph->outline,
                        static_cast<FT_Pos>(kBoldStrength * static_cast<float>(pixels) * 64));
  }
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(lib.face->glyph, &glyph) != 0) return bitmap;
  if (outline > 0) {
    FT_Stroker_Set(lib.stroker, static_cast<FT_Fixed>(outline * 64), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The whole stroke, not just its outer half: the fill drawn over it then meets it with no
    // seam of half-covered pixels.
    FT_Glyph_Stroke(&glyph, lib.stroker, true);
  }
  // On success this replaces `glyph` with the bitmap and frees the outline; on failure the outline
  // stays. Either way one glyph is left for `FT_Done_Glyph`.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& source = drawn->bitmap;
    bitmap.size = {static_cast<int>(source.width), static_cast<int>(source.rows)};
    // `top` is the height of the upper edge over the baseline: 12 with 15 rows puts the lower edge
    // at -3.
    bitmap.offset = {drawn->left, drawn->top - bitmap.size.y};
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.size.x) *
                           static_cast<std::size_t>(bitmap.size.y));
    for (int row = 0; row < bitmap.size.y; ++row) {
      const unsigned char* from = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
      // FreeType's rows go down; ours go up, as the screen's do.
      std::copy(from, from + bitmap.size.x,
                bitmap.coverage.begin() +
                    static_cast<std::ptrdiff_t>(bitmap.size.y - 1 - row) * bitmap.size.x);
    }
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

}  // namespace Backends
