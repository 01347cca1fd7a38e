/*
 * Passes each frame on to a SceneDrawing; the destructor is defined where that type is complete,
 * as unique_ptr needs.
 */
#include "backends/gles/scene_renderer.h"

#include "backends/gles/scene_drawing.h"

namespace Backends {

SceneRenderer::SceneRenderer(Engine::World& world)
    : drawing_(std::make_unique<SceneDrawing>(world)) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Render(Engine::Vec2i pixels) { drawing_->Render(pixels); }

}  // namespace Backends
