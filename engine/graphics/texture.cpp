/*
 * Reads a picture's size from the bytes of its file, and fills textures from an asset or from
 * pixels made in code. Load settles which image file is meant and keeps only the size that
 * ImageSize finds, so the pixel store stays empty on that path. SetPixels changes size, pixels and
 * version together.
 */
#include "engine/graphics/texture.h"

#include <regex>

#include "engine/base/error.h"
#include "engine/data/codecs.h"

namespace Engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

int BigEndian(const std::string& bytes, std::size_t at) {
  int value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // Goes through unsigned char because a plain char may be signed, and a byte from 0x80 up would
    // then set all the higher bits. The bytes 0, 0, 1, 2 give 258.
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

/// A length in an SVG's root element, read as pixels whatever its unit, by a pattern of
/// `attribute="number"`.
std::optional<float> SvgLength(const std::string& element, const std::regex& pattern) {
  std::smatch match;
  if (!std::regex_search(element, match, pattern)) return std::nullopt;
  return std::stof(match[1]);
}

}  // namespace

Vec2i ImageSize(const std::string& bytes) {
  // After the 8-byte signature come the header chunk's length and type, 4 bytes each, so the width
  // is at byte 16 and the height at 20.
  if (bytes.size() >= 24 && bytes.compare(0, kPngSignature.size(), kPngSignature) == 0) {
    return {BigEndian(bytes, 16), BigEndian(bytes, 20)};
  }
  const std::size_t begin = bytes.find("<svg");
  if (begin == std::string::npos) return {0, 0};
  // Ends at the tag's end, so that a child element's width is not taken for the picture's.
  const std::string element = bytes.substr(begin, bytes.find('>', begin) - begin);
  // Made once: making a pattern costs more than reading the picture's size.
  static const std::regex widthPattern(R"(\swidth\s*=\s*["']\s*([0-9.]+))");
  // The leading \s keeps out names that merely end alike, such as line-height.
  static const std::regex heightPattern(R"(\sheight\s*=\s*["']\s*([0-9.]+))");
  const auto width = SvgLength(element, widthPattern);
  const auto height = SvgLength(element, heightPattern);
  // With either one missing the viewBox decides: "0 0 64 32" gives 64x32. Fractions are cut off.
  if (width && height) return {static_cast<int>(*width), static_cast<int>(*height)};
  std::smatch match;
  static const std::regex viewBox(
      "viewBox\\s*=\\s*[\"']\\s*[-0-9.]+[\\s,]+[-0-9.]+[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)");
  if (std::regex_search(element, match, viewBox)) {
    return {static_cast<int>(std::stof(match[1])), static_cast<int>(std::stof(match[2]))};
  }
  return {0, 0};
}

std::shared_ptr<Texture> Texture::Load(Assets& assets, const std::string& name) {
  std::shared_ptr<Texture> texture;
  if (name.ends_with(".json")) {
    texture = assets.FromRecord<Texture>(assets.ReadData(name));
  } else {
    texture = std::make_shared<Texture>();
    texture->file = name;
  }
  if (!texture->file.empty()) texture->size_ = ImageSize(assets.ReadFile(texture->file));
  return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(Vec2i size, std::vector<std::uint8_t> rgba) {
  auto texture = std::make_shared<Texture>();
  texture->SetPixels(size, std::move(rgba));
  return texture;
}

void Texture::DeclareFields(Fields& fields) {
  fields.Data("file", file);
  fields.Data("repeat", repeat);
  fields.Data("smooth", smooth);
  fields.Data("rasterSize", rasterSize);
}

void Texture::Validate() const {
  if (file.empty()) throw Error("a texture needs an image \"file\"");
  if (rasterSize.x < 0 || rasterSize.y < 0) throw Error("a raster size cannot be negative");
}

void Texture::SetPixels(Vec2i size, std::vector<std::uint8_t> rgba) {
  // Checked before anything changes, so a throw leaves the texture as it was. A 2x3 picture needs
  // 24 bytes.
  if (size.x < 0 || size.y < 0 ||
      rgba.size() != static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4) {
    throw Error("{} bytes are not the pixels of a {}x{} picture", rgba.size(), size.x, size.y);
  }
  size_ = size;
  pixels_ = std::move(rgba);
  ++version_;
}

}  // namespace Engine
