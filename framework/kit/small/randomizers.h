#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/object.h"
#include "framework/core/abstract_behaviour.h"

namespace Corvane {

/// Shows one of its objects at random, with a chance of `procentShow_0_1`, and hides the others.
/// With `isAllChild` the objects are its own object's children.
class GOBRandom final : public AbstractBehaviour {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFirstFrame() override;

  bool isAllChild = false;
  std::vector<Handle<Object>> GOBs;
  float procentShow_0_1 = 1;
};

/// Puts one of `otherMaterials`, at random, into slot `nMaterial` of the first renderer on its
/// object or below it.
class MaterialRand final : public AbstractBehaviour {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFirstFrame() override;

  int nMaterial = 0;
  std::vector<std::shared_ptr<Engine::Material>> otherMaterials;
};

/// Gives the first mesh filter on its object or below it one of `MeshS`, at random.
class MeshRand final : public AbstractBehaviour {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFirstFrame() override;

  std::vector<std::shared_ptr<Engine::Mesh>> MeshS;
};

/// Turns its object by a random angle about each chosen axis, once, and removes itself.
class RandomRot final : public AbstractBehaviour {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFirstFrame() override;

  bool rotX = false;
  bool rotY = false;
  bool rotZ = false;
  Space space = Space::World;
};

/// With `isStoronRavni`, gives its object one random size on all axes, within `randMinMax`; then
/// removes itself either way.
class RandomScale final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFirstFrame() override;

  bool isStoronRavni = false;
  Vec2 randMinMax = Vec2(1, 2);
};

/// Flips the first sprite on its object or below it at random, across the chosen axes, and removes
/// itself.
class RandomSpritFlip final : public AbstractBehaviour {
 public:
  void DeclareFields(Fields& fields) override;
  void HandleFirstFrame() override;

  bool isX = false;
  bool isY = false;
};

}  // namespace Corvane
