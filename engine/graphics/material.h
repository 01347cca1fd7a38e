#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/graphics/texture.h"

namespace Engine {

class Assets;
class Fields;

/// Named values for shaders: numbers, four-part vectors (colours among them) and textures. A
/// material holds one table and the world one more, of global values that every material reads.
struct ShaderValues {
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, Vec4, std::less<>> vectors;
  std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures;

  bool operator==(const ShaderValues&) const = default;
};

/// How a material's pixels meet what is drawn already.
enum class Blend {
  Opaque,       ///< Hides what is behind; drawn first, and casts a shadow.
  Transparent,  ///< Mixed by its alpha; drawn after the opaque, from back to front.
  Additive,     ///< Adds light, for glows, flashes and sparks; drawn with the transparent.
};

constexpr auto EnumNames(Blend) {
  return std::to_array<EnumName<Blend>>({{"opaque", Blend::Opaque},
                                         {"transparent", Blend::Transparent},
                                         {"additive", Blend::Additive}});
}

/// A shader and the values it draws with. A material file is JSON:
///
///     {"shader": "lit", "colors": {"_Color": "#6fbf4a"}, "floats": {"_Wind": 2, "_Snow": 1}}
///
/// Shaders live in assets/shaders/ and read their values by name; "_Color" (white when not set)
/// tints everything, "_MainTex" is the texture (white when not set), and the vector
/// "<texture>_ST" holds its scale (x, y) and offset (z, w). Tweens of its values target it, so
/// killing the tweens of a material stops a fade or a flash (engine/graphics/material_tweens.h).
class Material : public Tracked {
 public:
  /// The name of a shader in assets/shaders/: "lit", "unlit", "transparent", "line", "sprite",
  /// "particle".
  std::string shader = "lit";
  Blend blend = Blend::Opaque;
  /// Draws the back of each triangle too.
  bool doubleSided = false;
  /// Among transparent materials, lower queues are drawn first whatever their distance.
  int queue = 0;

  void DeclareFields(Fields& fields);
  /// A transparent shader implies blending; an opaque blend with one is an error.
  void Validate();

  /// Zero when not set.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  /// Zero when not set.
  Vec4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, const Vec4& value);
  /// White when not set.
  Engine::Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, const Engine::Color& color);
  /// Where a texture starts, in widths of it: the z and w of "<texture>_ST".
  Vec2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, const Vec2& offset);
  /// How often a texture repeats: the x and y of "<texture>_ST", (1, 1) when not set.
  Vec2 GetTextureScale(std::string_view name) const;

  /// The main colour, "_Color".
  Engine::Color Color() const { return GetColor(kColor); }
  void SetColor(const Engine::Color& color) { SetColor(kColor, color); }

  bool IsTransparent() const { return blend != Blend::Opaque; }
  const ShaderValues& Values() const { return values_; }
  /// Counts every change, so that a renderer can tell that its copy differs.
  std::uint64_t Version() const { return version_; }

  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kMainTexture = "_MainTex";

 private:
  Vec4 TextureTransform(std::string_view name) const;
  void SetTextureTransform(std::string_view name, const Vec4& transform);

  ShaderValues values_;
  /// As data writes them, until `Validate` files them among the vectors.
  std::map<std::string, Engine::Color, std::less<>> authoredColors_;
  std::uint64_t version_ = 1;
};

}  // namespace Engine
