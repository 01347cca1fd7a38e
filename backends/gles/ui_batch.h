#pragma once

#include <cstdint>
#include <vector>

#include "backends/gles/gl.h"
#include "backends/gles/stream_buffers.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Backends {

/// One corner of a triangle of the user interface.
struct UiGlVertex {
  Engine::Vec3 position;  ///< In pixels on a screen canvas, in world space on a world canvas.
  Engine::Vec2 uv;
  Engine::Vec4 color;
};

/// Collects a pass's triangles, in the order they were added, and draws them with one upload:
/// one call for each run of triangles that share a texture.
class UiBatch {
 public:
  UiBatch();
  UiBatch(const UiBatch&) = delete;
  UiBatch& operator=(const UiBatch&) = delete;
  ~UiBatch();

  /// Starts a pass that maps positions through `matrix` into clip space.
  void Begin(const Engine::Mat4& matrix);
  /// `isCoverage` for a one-channel texture whose red is the opacity, as glyphs are.
  void Use(GLuint texture, bool isCoverage);
  /// A quad, counterclockwise from its lower left.
  void AddQuad(const Engine::Vec3 (&corners)[4], const Engine::Vec2& uvMin,
               const Engine::Vec2& uvMax, const Engine::Color& color);
  void AddTriangles(const std::vector<UiGlVertex>& vertices,
                    const std::vector<std::uint32_t>& indices);
  /// Draws what is waiting, with the textures as they are now.
  void Flush();

 private:
  GLuint program_ = 0;
  StreamBuffers buffers_;
  GLint matrixLocation_ = -1;
  GLint coverageLocation_ = -1;
  GLint textureLocation_ = -1;
  struct Run {
    GLuint texture = 0;
    bool isCoverage = false;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
  };

  /// The run that new triangles join.
  Run& Current();

  GLuint texture_ = 0;
  bool isCoverage_ = false;
  std::vector<Run> runs_;
  std::vector<UiGlVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace Backends
