#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/scene/system.h"

namespace Engine {

class World;

/// One character's place in a line, in ems (multiples of the font size).
struct GlyphMetrics {
  float advance = 0;   ///< How far the pen moves on.
  Vec2 bearing{0, 0};  ///< From the pen on the baseline to the lower left of the glyph's box.
  Vec2 size{0, 0};     ///< Of the glyph's box; empty for a space.
};

/// The measures of the user interface's one font, in ems.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  /// Above the baseline.
  virtual float Ascender() const = 0;
  /// Below the baseline, as a negative number.
  virtual float Descender() const = 0;
  /// From one baseline to the next.
  virtual float LineHeight() const = 0;
  virtual GlyphMetrics Glyph(char32_t code) const = 0;
  /// Added to the advance between the two.
  virtual float Kerning(char32_t /*left*/, char32_t /*right*/) const { return 0; }
};

/// A rounded bold font, measured roughly, for worlds that have no font backend: layout and hit
/// tests then work the same, only glyph widths differ a little.
std::shared_ptr<const FontMetrics> ApproximateFontMetrics();

/// The world's font measures, which the text backend replaces with the real font's.
class Fonts final : public System {
 public:
  explicit Fonts(World& world);

  const FontMetrics& Metrics() const { return *metrics_; }
  /// Labels lay out afresh with the new measures.
  void SetMetrics(std::shared_ptr<const FontMetrics> metrics);
  /// Changes with every `SetMetrics`, so a cached layout knows it is out of date.
  int Version() const { return version_; }

 private:
  std::shared_ptr<const FontMetrics> metrics_;
  int version_ = 0;
};

}  // namespace Engine
