/*
 * Keeps the materials beside a list of flags that tell which slots hold the renderer's own copies,
 * and enters the renderer with the world's graphics when it joins and removes it when it leaves.
 * The setters store shared materials and clear the flags; `GetMaterial` replaces a shared slot
 * with a copy once and returns that copy from then on.
 */
#include "engine/graphics/renderer.h"

#include "engine/base/error.h"
#include "engine/data/codecs.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/world.h"

namespace Engine {

void Renderer::DeclareFields(Fields& fields) {
  fields.Data("materials", materials_);
  fields.Data("castShadows", castShadows);
  fields.Data("receiveShadows", receiveShadows);
  fields.Data("sortingOrder", sortingOrder);
}

void Renderer::HandleJoined() { GetWorld().Get<Graphics>().Join(*this); }
void Renderer::HandleLeft() { GetWorld().Get<Graphics>().Leave(*this); }

std::shared_ptr<Material> Renderer::SharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) materials_.emplace_back();
  materials_.front() = std::move(material);
  // The flags stay empty until the first `GetMaterial`, and a missing flag counts as shared.
  if (!isOwnCopy_.empty()) isOwnCopy_.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  isOwnCopy_.clear();
}

std::shared_ptr<Material> Renderer::GetMaterial(int index) {
  if (index < 0 || index >= std::ssize(materials_)) {
    throw Error("{} has no material {} (it has {})", Describe(), index, materials_.size());
  }
  isOwnCopy_.resize(materials_.size(), false);
  std::shared_ptr<Material>& slot = materials_[index];
  if (!isOwnCopy_[index]) {
    // An empty slot gets a default material, so the caller never receives null.
    slot = slot ? std::make_shared<Material>(*slot) : std::make_shared<Material>();
    isOwnCopy_[index] = true;
  }
  return slot;
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
  for (int i = 0; i < std::ssize(materials_); ++i) GetMaterial(i);
  return materials_;
}

}  // namespace Engine
