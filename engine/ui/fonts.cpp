/*
 * Supplies rough glyph measures until a backend sets others, and counts each replacement so that
 * cached layouts can tell they are stale.
 */
#include "engine/ui/fonts.h"

#include <string_view>

#include "engine/base/error.h"

namespace Engine {
namespace {

class Approximate final : public FontMetrics {
 public:
  float Ascender() const override { return 0.8f; }
  float Descender() const override { return -0.2f; }
  float LineHeight() const override { return 1.25f; }

  GlyphMetrics Glyph(char32_t code) const override {
    static constexpr std::u32string_view kNarrow = U" .,:;'!|iljtf()[]1";
    static constexpr std::u32string_view kWide = U"mwMW@%";
    // Later tests override earlier ones: `M` starts at 0.65 as a capital and ends at 0.85 as a
    // wide letter.
    float advance = code >= U'A' && code <= U'Z' ? 0.65f : 0.55f;
    if (kNarrow.find(code) != std::u32string_view::npos) advance = 0.3f;
    if (kWide.find(code) != std::u32string_view::npos) advance = 0.85f;
    if (code == U' ' || code == U'\t') return {advance, {0, 0}, {0, 0}};
    // The box leaves 0.04 em free on each side, so an advance of 0.55 gives a width of 0.47.
    return {advance, {0.04f, 0}, {advance - 0.08f, 0.72f}};
  }
};

}  // namespace

std::shared_ptr<const FontMetrics> ApproximateFontMetrics() {
  return std::make_shared<const Approximate>();
}

Fonts::Fonts(World& /*world*/) : metrics_(ApproximateFontMetrics()) {}

void Fonts::SetMetrics(std::shared_ptr<const FontMetrics> metrics) {
  // Refusing null keeps `Metrics` free to dereference the pointer.
  if (metrics == nullptr) throw Error("a font needs its measures");
  metrics_ = std::move(metrics);
  ++version_;
}

}  // namespace Engine
