#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/handle.h"
#include "engine/graphics/frustum.h"
#include "engine/graphics/material.h"
#include "engine/scene/system.h"

namespace Engine {

class Camera;
class Light;
class ParticleSystem;
class Renderer;
class TrailRenderer;
class World;

/// What the world shows: its cameras, its sun, its renderers and the global shader values that
/// every material reads by name. After each frame it moves particles and trails on, and works out
/// from the cameras' views which renderers can be seen, so visibility needs no window. A drawing
/// backend reads everything it draws from here.
class Graphics final : public System {
 public:
  explicit Graphics(World& world);

  void SetGlobalFloat(std::string_view name, float value);
  void SetGlobalVector(std::string_view name, const Vec4& value);
  void SetGlobalTexture(std::string_view name, std::shared_ptr<const Texture> texture);
  /// Zero when not set.
  float GetGlobalFloat(std::string_view name) const;
  Vec4 GetGlobalVector(std::string_view name) const;
  const ShaderValues& Globals() const { return globals_; }

  /// The camera on an object tagged "MainCamera", else the first to start, or null.
  Camera* MainCamera() const;
  /// The enabled cameras in the order they draw: by depth, then by when they started.
  std::vector<Camera*> Cameras() const;
  /// The first light to start, or null.
  Light* Sun() const;
  /// Every renderer enabled on an active object, in the order they started.
  std::vector<Renderer*> Renderers() const;

  /// Scaled seconds since the world began, as the shaders see it for wind.
  float ShaderTime() const;

  void Animate() override;
  void EndFrame() override;

  // For the components themselves.
  void Join(Camera& camera);
  void Leave(Camera& camera);
  void Join(Light& light);
  void Leave(Light& light);
  void Join(Renderer& renderer);
  void Leave(Renderer& renderer);
  /// A seed of its own for each particle system, in the order they start.
  std::uint64_t NextSeed();

 private:
  void UpdateVisibility();
  void CollectCameras(std::vector<Camera*>& cameras) const;

  /// What a camera sees, for working out visibility.
  struct View {
    Frustum frustum;
    int mask;
  };

  World& world_;
  ShaderValues globals_;
  std::vector<Handle<Camera>> cameras_;
  std::vector<Handle<Light>> lights_;
  std::vector<Handle<Renderer>> renderers_;
  /// The renderers among them that move on by themselves each frame.
  std::vector<Handle<ParticleSystem>> particles_;
  std::vector<Handle<TrailRenderer>> trails_;
  // Each frame's lists, kept so that a frame allocates nothing.
  std::vector<ParticleSystem*> particlesNow_;
  std::vector<TrailRenderer*> trailsNow_;
  std::vector<Camera*> camerasNow_;
  std::vector<View> views_;
  std::vector<std::pair<Handle<Renderer>, bool>> changes_;
  /// Renderers that left while seen, which still have to hear that they are not.
  std::vector<Handle<Renderer>> leftWhileVisible_;
  /// False once a pass with no view has told every renderer that it is not seen, until a view
  /// comes or a renderer joins that was seen: until then no renderer has anything to hear.
  bool mayAnyBeVisible_ = false;
  std::uint64_t seeds_ = 0;
};

}  // namespace Engine
