/*
 * Builds a scene with its own container, and adds objects to the list that owns them: the parent's
 * children or the scene's roots.
 */
#include "engine/scene/scene.h"

#include "engine/inject/container.h"

namespace Engine {

Scene::Scene(World& world, std::string name, int buildIndex, Container* outer)
    : world_(world),
      name_(std::move(name)),
      buildIndex_(buildIndex),
      container_(std::make_unique<Container>(world, outer)) {}

Scene::~Scene() = default;

Object& Scene::MakeObject(std::string name, Object* parent) {
  auto& siblings = parent != nullptr ? parent->children_ : roots_;
  // Each object has its own allocation, so the reference outlives any growth of the list.
  return *siblings.emplace_back(std::make_unique<Object>(*this, parent, std::move(name)));
}

}  // namespace Engine
