/*
 * Adds the cameras, lights, meshes, lines, trails, sprites and particle systems to a component
 * registry in one call; a type left out of this list is not registered here.
 */
#include "engine/graphics/components.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/component_registry.h"

namespace Engine {

void RegisterGraphicsComponents(ComponentRegistry& registry) {
  registry.Add<Camera, Light, MeshFilter, MeshRenderer, LineRenderer, TrailRenderer, SpriteRenderer,
               ParticleSystem>();
}

}  // namespace Engine
