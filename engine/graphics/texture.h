#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

class Assets;
class Fields;

/// A picture for materials, sprites and the user interface. It names an image file below the
/// asset folders (SVG or PNG), or holds pixels that code made. Turning it into something a
/// graphics card can sample is the drawing backend's work; the engine only knows its size.
///
/// An image file is a texture by itself ("sprites/star.svg"). A ".json" texture file is a record
/// of the fields below, for a picture that repeats, looks pixelated or is rasterised at a size of
/// its own.
class Texture {
 public:
  /// The image file, from an asset folder. Empty for pixels made in code.
  std::string file;
  /// Wraps around instead of stretching its edge, as a dashed line needs.
  bool repeat = false;
  /// Blends between pixels; false keeps them sharp.
  bool smooth = true;
  /// The pixels that an SVG is rasterised to; zero for its own size.
  Vec2i rasterSize{0, 0};

  static std::shared_ptr<Texture> Load(Assets& assets, const std::string& name);
  /// A texture of pixels: four bytes (red, green, blue, alpha) each, rows from the bottom up.
  static std::shared_ptr<Texture> FromPixels(Vec2i size, std::vector<std::uint8_t> rgba);

  void DeclareFields(Fields& fields);
  void Validate() const;

  /// In pixels: the raster size if there is one, else the image's own size as its file's header
  /// gives it. Zero for an image given as a record inside another file, until it is drawn.
  Vec2i Size() const { return rasterSize.x > 0 ? rasterSize : size_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  /// Replaces pixels made in code; throws if there are not four bytes for each.
  void SetPixels(Vec2i size, std::vector<std::uint8_t> rgba);
  /// Counts every change of the pixels.
  std::uint64_t Version() const { return version_; }

 private:
  Vec2i size_{0, 0};
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 1;
};

/// The width and height that a PNG or SVG file gives in its header, or zero if it gives none.
Vec2i ImageSize(const std::string& bytes);

}  // namespace Engine
