#pragma once

#include <map>
#include <memory>

#include "engine/base/math.h"
#include "engine/graphics/texture.h"
#include "engine/scene/system.h"

namespace Engine {
class World;
}

namespace Backends {

/// A texture as the graphics card holds it.
struct GlTexture {
  unsigned id = 0;
  Engine::Vec2i size{0, 0};  ///< In pixels.
};

/// The world's textures on the graphics card, each made once from the bytes of its image file
/// (an SVG rasterised at its raster size, or its own) and dropped once nothing holds the texture.
/// `world.Get<Backends::Textures>()` while a context is current.
class Textures final : public Engine::System {
 public:
  explicit Textures(Engine::World& world);
  ~Textures() override;

  /// The card's copy; a missing or broken file is logged once and gives a magenta square.
  const GlTexture& Get(const std::shared_ptr<const Engine::Texture>& texture);
  /// One white pixel, for what has no texture.
  const GlTexture& White();

  /// Drops the copies of textures that nothing holds any more.
  void AfterDraw() override;

  /// The textures on the card now, the white and the missing ones aside.
  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    std::weak_ptr<const Engine::Texture> texture;
    std::uint64_t version = 0;
    GlTexture gl;
  };

  GlTexture Make(const Engine::Texture& texture);

  Engine::World& world_;
  /// Keyed by address for lookups only; nothing is drawn in this order.
  std::map<const Engine::Texture*, Entry> entries_;
  GlTexture white_;
  GlTexture missing_;
};

}  // namespace Backends
