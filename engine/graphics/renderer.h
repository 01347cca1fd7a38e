#pragma once

#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace Engine {

/// The base of everything that draws: meshes, lines, trails, sprites and particles. It draws
/// while it is enabled on an active object, and tells the other components of its object when it
/// comes into some camera's view and when it leaves them all.
///
/// Materials are shared by default, so a change to one shows on every renderer that uses it.
/// `GetMaterial` gives the renderer a copy of its own on first use, which is then what it draws
/// and what `SharedMaterial` returns.
class Renderer : public Component {
 public:
  /// Whether it darkens what lies behind it from the sun, and whether it is darkened itself.
  bool castShadows = true;
  bool receiveShadows = true;
  /// Among transparent things, a higher order is drawn later, over the others.
  int sortingOrder = 0;

  void DeclareFields(Fields& fields) override;
  void HandleJoined() override;
  void HandleLeft() override;

  /// The first material, or null.
  std::shared_ptr<Material> SharedMaterial() const;
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  /// The renderer's own copy of material `index`, made on first use. Throws if there is none.
  std::shared_ptr<Material> GetMaterial(int index = 0);
  /// The renderer's own copies of all of them.
  std::vector<std::shared_ptr<Material>> GetMaterials();
  /// Assigning keeps the material given as it is: it becomes the renderer's own only if it was
  /// made for it.
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    SetSharedMaterials(std::move(materials));
  }

  /// In some enabled camera's view as of the end of the last frame.
  bool IsVisible() const { return isVisible_; }
  /// What it covers in the world, as of now.
  virtual Bounds WorldBounds() const = 0;

 private:
  friend class Graphics;

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> isOwnCopy_;
  bool isVisible_ = false;
};

}  // namespace Engine
