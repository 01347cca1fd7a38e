#pragma once

#include <cstdint>
#include <vector>

#include "backends/gles/gpu_meshes.h"
#include "backends/gles/stream_buffers.h"
#include "engine/base/color.h"
#include "engine/graphics/line_renderer.h"

namespace Engine {
class Camera;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Backends {

/// Triangles made on the processor every frame: ribbons, sprites and particles.
struct QuadBatch {
  std::vector<QuadVertex> vertices;
  std::vector<std::uint32_t> indices;

  bool IsEmpty() const { return indices.empty(); }
  void Clear();
  /// Two triangles over four corners given in order round the edge.
  void AddQuad(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c, const QuadVertex& d);
};

/// What a camera needs to turn things toward it.
struct Eye {
  Engine::Vec3 position;
  Engine::Vec3 right;
  Engine::Vec3 up;
  Engine::Vec3 forward;
  bool orthographic = false;
};

Eye EyeOf(const Engine::Camera& camera);

/// A ribbon through the points, widening and colouring along them by the style. `ages`, if not
/// empty, gives each point's place from the head (0) to the tail (1) instead of its distance.
/// `up` is the flat side's normal for flat ribbons.
void AddRibbon(QuadBatch& batch, const std::vector<Engine::Vec3>& points,
               const std::vector<float>& ages, const Engine::RibbonStyle& style, const Eye& eye,
               const Engine::Vec3& up);

void AddSprite(QuadBatch& batch, const Engine::SpriteRenderer& sprite, const Eye& eye);

/// The particles sorted from far to near.
void AddParticles(QuadBatch& batch, const Engine::ParticleSystem& particles, const Eye& eye);

/// Streams batches to the graphics card.
class QuadStream {
 public:
  QuadStream();

  void Draw(const QuadBatch& batch);

 private:
  StreamBuffers buffers_;
};

}  // namespace Backends
