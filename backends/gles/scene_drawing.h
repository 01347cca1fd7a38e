#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "backends/gles/frame_target.h"
#include "backends/gles/gpu_meshes.h"
#include "backends/gles/quad_batch.h"
#include "backends/gles/shader_library.h"
#include "engine/base/math.h"

namespace Engine {
class Camera;
class Graphics;
class Light;
class Material;
class MeshRenderer;
class Renderer;
class World;
}  // namespace Engine

namespace Backends {

class Textures;

/// The sun's depth picture, from which the lit shader tells what lies in shadow, and beside it a
/// depth picture of the casters that stay where they are, which is drawn only when they change and
/// copied into the map every frame before the others are drawn over it.
class ShadowMap {
 public:
  ShadowMap() = default;
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ~ShadowMap();

  /// Binds it for drawing at that many pixels a side.
  void Bind(int resolution);
  /// Binds the still casters' picture for drawing, at the map's size.
  void BindStill();
  /// Copies the still casters' picture into the map and leaves the map bound for drawing.
  void CopyStill();
  unsigned Texture() const { return texture_; }
  int Resolution() const { return resolution_; }

 private:
  void Free();

  int resolution_ = 0;
  unsigned texture_ = 0;
  unsigned framebuffer_ = 0;
  unsigned still_ = 0;
  unsigned stillFramebuffer_ = 0;
};

/// The work behind `SceneRenderer`: a shadow pass for the sun, then for each camera its opaque
/// meshes and its transparent things from back to front, into a multisampled frame.
class SceneDrawing {
 public:
  explicit SceneDrawing(Engine::World& world);

  void Render(Engine::Vec2i pixels);

 private:
  /// One thing to draw in a camera's opaque or transparent pass.
  struct Layered {
    Engine::Renderer* renderer;
    int subMesh;
    const Engine::Material* material;
    float distance;
  };

  /// A sub-mesh that the sun's pass draws this frame.
  struct Caster {
    const Engine::MeshRenderer* renderer;
    std::shared_ptr<const Engine::Mesh> mesh;
    int subMesh;
    const Engine::Material* material;
    Engine::Mat4 model;
    /// It sways in the wind, which moves its shadow in every frame.
    bool sways;
    /// Drawn into the still casters' picture rather than into the map each frame.
    bool isStill;
  };
  /// A caster as the sun's pass last saw it, and for how many of its frames in a row it was so.
  struct CasterState {
    const Engine::Renderer* renderer;
    int subMesh;
    std::weak_ptr<const Engine::Mesh> mesh;
    std::uint64_t version;
    Engine::Mat4 model;
    int unchangedFrames;
  };
  /// What the still casters' picture was drawn from: the sun's box, the view that chose the
  /// casters, and which casters.
  struct StillPicture {
    int resolution = 0;
    Engine::Mat4 viewProjection{0};
    Engine::Mat4 shadowedViewProjection{0};
    Engine::Vec3 sunDirection{0};
    std::vector<std::pair<const Engine::Renderer*, int>> casters;
  };

  /// The sun's view and projection, fitted round what the main camera sees, or none.
  bool FitShadow(const Engine::Light& sun, const Engine::Camera& camera);
  void DrawShadows(const std::vector<Engine::Renderer*>& renderers);
  /// Lists the casters the sun's pass must draw, each marked still or not by how long it has
  /// stayed as it is.
  void ListCasters(const std::vector<Engine::Renderer*>& renderers);
  /// Draws the casters that are still, or those that are not; false if the shadow shader failed.
  bool DrawCasters(bool still);
  void DrawCamera(const Engine::Camera& camera, const std::vector<Engine::Renderer*>& renderers);
  /// Picks the program made with those features and sets what every draw with it shares.
  const ShaderProgram* UseProgram(const std::string& shader, const Engine::Camera& camera,
                                  unsigned features = 0);
  void SetBlend(const Engine::Material& material);
  void DrawSubMesh(const Engine::MeshRenderer& renderer, int subMesh,
                   const Engine::Material& material, const Engine::Camera& camera);
  void DrawQuads(Engine::Renderer& renderer, const Engine::Material& material,
                 const Engine::Camera& camera);
  /// Draws those of the sub-mesh's clusters that `viewProjection` sees, for a renderer whose
  /// object has the matrix `model`; the nearest to `eye` first when one is given. Without an eye
  /// it draws for the sun, and only the clusters whose shadow may fall where the main camera
  /// looks.
  void DrawClusters(const GpuMesh& gpu, int subMesh, const Engine::Mat4& viewProjection,
                    const Engine::Mat4& model, const Engine::Vec3* eye);
  /// The material a renderer draws with when it has none.
  const Engine::Material& DefaultMaterial(const Engine::Renderer& renderer);

  Engine::World& world_;
  Engine::Graphics& graphics_;
  Textures& textures_;
  ShaderLibrary shaders_;
  GpuMeshes meshes_;
  FrameTarget target_;
  ShadowMap shadowMap_;
  QuadStream quads_;
  QuadBatch batch_;
  bool hasShadow_ = false;
  /// Pixels a side of this frame's shadow map.
  int shadowResolution_ = 0;
  Engine::Mat4 shadowMatrix_{1};
  Engine::Mat4 shadowViewProjection_{1};
  float shadowTexelWorld_ = 0;
  /// The main camera's view and projection and the sun's direction, for the casters it needs.
  Engine::Mat4 shadowedViewProjection_{1};
  Engine::Vec3 sunDirection_{0, -1, 0};
  const ShaderProgram* program_ = nullptr;
  std::vector<Caster> casters_;
  /// Sorted by renderer and sub-mesh, for looking up; the next frame's made beside them.
  std::vector<CasterState> casterStates_;
  std::vector<CasterState> nextCasterStates_;
  StillPicture stillPicture_;
  StillPicture wantedStillPicture_;
  /// A run of neighbouring clusters drawn at once, and how far the nearest is from the eye.
  struct Run {
    int indexStart;
    int indexCount;
    float distance;
  };
  std::vector<Run> runs_;
};

}  // namespace Backends
