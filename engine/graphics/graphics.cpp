#include "engine/graphics/graphics.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/frustum.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

template <class T>
void Remove(std::vector<Handle<T>>& list, T& item) {
  const Handle<T> handle(&item);
  std::erase_if(list, [&](const Handle<T>& other) { return other == handle || !other; });
}

template <class T>
void CollectAlive(const std::vector<Handle<T>>& list, std::vector<T*>& alive) {
  alive.clear();
  for (const Handle<T>& handle : list) {
    if (T* item = handle.Get()) alive.push_back(item);
  }
}

template <class T>
std::vector<T*> Alive(const std::vector<Handle<T>>& list) {
  std::vector<T*> alive;
  CollectAlive(list, alive);
  return alive;
}

}  // namespace

Graphics::Graphics(World& world) : world_(world), seeds_(world.Seed() * 0x9e3779b97f4a7c15ull) {}

void Graphics::SetGlobalFloat(std::string_view name, float value) {
  globals_.floats.insert_or_assign(std::string(name), value);
}

void Graphics::SetGlobalVector(std::string_view name, const Vec4& value) {
  globals_.vectors.insert_or_assign(std::string(name), value);
}

void Graphics::SetGlobalTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
  globals_.textures.insert_or_assign(std::string(name), std::move(texture));
}

float Graphics::GetGlobalFloat(std::string_view name) const {
  const auto found = globals_.floats.find(name);
  return found != globals_.floats.end() ? found->second : 0.0f;
}

Vec4 Graphics::GetGlobalVector(std::string_view name) const {
  const auto found = globals_.vectors.find(name);
  return found != globals_.vectors.end() ? found->second : Vec4(0);
}

Camera* Graphics::MainCamera() const {
  const std::vector<Camera*> cameras = Alive(cameras_);
  for (Camera* camera : cameras) {
    if (camera->GetObject().Tag() == Camera::kMainTag) return camera;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Graphics::Cameras() const {
  std::vector<Camera*> cameras;
  CollectCameras(cameras);
  return cameras;
}

void Graphics::CollectCameras(std::vector<Camera*>& cameras) const {
  CollectAlive(cameras_, cameras);
  // By depth, equal ones in the order they started. There are few cameras, and sorting them in
  // place needs no buffer, unlike a stable sort.
  for (std::size_t i = 1; i < cameras.size(); ++i) {
    for (std::size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j) {
      std::swap(cameras[j], cameras[j - 1]);
    }
  }
}

Light* Graphics::Sun() const {
  const std::vector<Light*> lights = Alive(lights_);
  return lights.empty() ? nullptr : lights.front();
}

std::vector<Renderer*> Graphics::Renderers() const { return Alive(renderers_); }

float Graphics::ShaderTime() const { return static_cast<float>(world_.GetTime().Now()); }

void Graphics::Join(Camera& camera) { cameras_.emplace_back(&camera); }
void Graphics::Leave(Camera& camera) { Remove(cameras_, camera); }
void Graphics::Join(Light& light) { lights_.emplace_back(&light); }
void Graphics::Leave(Light& light) { Remove(lights_, light); }
void Graphics::Join(Renderer& renderer) {
  renderers_.emplace_back(&renderer);
  mayAnyBeVisible_ |= renderer.isVisible_;
  if (auto* particles = dynamic_cast<ParticleSystem*>(&renderer))
    particles_.emplace_back(particles);
  if (auto* trail = dynamic_cast<TrailRenderer*>(&renderer)) trails_.emplace_back(trail);
}

void Graphics::Leave(Renderer& renderer) {
  Remove(renderers_, renderer);
  if (auto* particles = dynamic_cast<ParticleSystem*>(&renderer)) Remove(particles_, *particles);
  if (auto* trail = dynamic_cast<TrailRenderer*>(&renderer)) Remove(trails_, *trail);
  if (renderer.isVisible_) leftWhileVisible_.emplace_back(&renderer);
}

std::uint64_t Graphics::NextSeed() { return ++seeds_; }

void Graphics::Animate() {
  const float seconds = world_.GetTime().Delta();
  // A snapshot, since a system's step may start or stop renderers.
  CollectAlive(particles_, particlesNow_);
  for (ParticleSystem* particles : particlesNow_) {
    world_.Guard(*particles, [&] { particles->Simulate(seconds); });
  }
}

void Graphics::EndFrame() {
  const double now = world_.GetTime().Now();
  CollectAlive(trails_, trailsNow_);
  for (TrailRenderer* trail : trailsNow_) trail->Advance(now);
  UpdateVisibility();
}

void Graphics::UpdateVisibility() {
  CollectCameras(camerasNow_);
  std::vector<View>& views = views_;
  views.clear();
  for (const Camera* camera : camerasNow_) {
    views.push_back({Frustum(camera->ViewProjection()), camera->cullingMask});
  }

  // Each change is told to every component of the renderer's object, which may change the scene:
  // the changes are found first and told afterwards.
  std::vector<std::pair<Handle<Renderer>, bool>>& changes = changes_;
  changes.clear();
  // With no view, only a renderer that was seen has something to hear: going through thousands
  // of them to find none costs a fetch of each.
  if (!views.empty() || mayAnyBeVisible_) {
    for (const Handle<Renderer>& handle : renderers_) {
      Renderer* renderer = handle.Get();
      if (renderer == nullptr) continue;
      bool isSeen = false;
      if (!views.empty()) {
        const int layerBit = 1 << renderer->GetObject().Layer();
        const Bounds bounds = renderer->WorldBounds();
        isSeen = std::any_of(views.begin(), views.end(), [&](const View& view) {
          return (view.mask & layerBit) != 0 && view.frustum.Intersects(bounds);
        });
      }
      if (isSeen != renderer->isVisible_) changes.emplace_back(renderer, isSeen);
    }
  }
  // Telling the changes below sets no renderer seen without a view, and one that joins seen
  // says so in `Join`.
  mayAnyBeVisible_ = !views.empty();
  for (const Handle<Renderer>& left : std::exchange(leftWhileVisible_, {})) {
    if (left && !left->HasJoined() && left->isVisible_) changes.emplace_back(left, false);
  }

  for (const auto& [handle, isSeen] : changes) {
    if (!handle || handle->isVisible_ == isSeen) continue;
    handle->isVisible_ = isSeen;
    std::vector<Handle<Component>> listeners;
    for (const auto& component : handle->GetObject().Components()) {
      listeners.emplace_back(component.get());
    }
    // A named copy: lambdas cannot capture a structured binding in every compiler we build with.
    const bool seen = isSeen;
    for (const Handle<Component>& listener : listeners) {
      Component* component = listener.Get();
      if (component == nullptr) continue;
      world_.Guard(*component, [&] {
        if (seen) {
          component->HandleBecameVisible();
        } else {
          component->HandleBecameInvisible();
        }
      });
    }
  }
}

}  // namespace Engine
