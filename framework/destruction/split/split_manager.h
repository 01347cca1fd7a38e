#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "framework/core/abstract_behaviour.h"
#include "framework/core/abstract_service.h"
#include "framework/destruction/geometry/mesh_cutter.h"

namespace Engine {
class MeshFilter;
class Renderer;
}  // namespace Engine

namespace Corvane {

/// A cuttable object: it hands out its parts and picks the material of its cut faces.
class ISplitTarget {
 public:
  virtual ~ISplitTarget() = default;
  virtual Engine::MeshFilter& Get_MeshFilter() = 0;
  virtual Engine::Renderer& Get_Renderer() = 0;
  /// The material of the faces of a cut at that value, in mesh units.
  virtual std::shared_ptr<Engine::Material> Get_MaterialSplit(float valueSplit) = 0;
  virtual Object& Get_SceneObject() = 0;
};

/// On an object with a mesh filter, a renderer and a mesh collider, which may then be cut. It is
/// found on its object and binds nothing, so that a scene may hold many.
class SplitTarget final : public AbstractBehaviour, public ISplitTarget {
 public:
  void DeclareFields(Fields& fields) override;

  Engine::MeshFilter& Get_MeshFilter() override;
  Engine::Renderer& Get_Renderer() override;
  std::shared_ptr<Engine::Material> Get_MaterialSplit(float valueSplit) override;
  Object& Get_SceneObject() override { return GetObject(); }

  std::shared_ptr<Engine::Material> MaterialSplit;
  /// Whether cuts within `Center_width` of the mesh's centre plane take `Center_otherMat`.
  bool isCenter_otherMat = false;
  float Center_width = 0.1f;
  std::shared_ptr<Engine::Material> Center_otherMat;
};

/// Cuts objects along a plane of their own mesh: in two capped pieces, down to the part below,
/// or into a crushed or open copy of a part. New pieces come from one template.
class ISplitManager {
 public:
  virtual ~ISplitManager() = default;
  /// The target keeps the side below the plane and the new piece the side above, both capped.
  virtual Object& Cat_2part(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                            float valueSplit) = 0;
  /// A new piece of the part above the plane, its cut edge pressed to y = 0 as a band of its own;
  /// null when the mesh lies wholly below the plane.
  virtual Object* Crush_1piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                               float valueSplit) = 0;
  /// A new open slab between the two planes, its collider five times as tall and 0.8 as deep.
  virtual Object& Crush_2piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                               float valueSplit_min, float valueSplit_max) = 0;
  /// Cuts the target down to its capped part below the plane; false when it lies wholly below.
  virtual bool Crush_3pieceMain(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                float valueSplit) = 0;
};

class SplitManager final : public AbstractService<ISplitManager>, public ISplitManager {
 public:
  void DeclareFields(Fields& fields) override;

  Object& Cat_2part(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                    float valueSplit) override;
  Object* Crush_1piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                       float valueSplit) override;
  Object& Crush_2piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                       float valueSplit_min, float valueSplit_max) override;
  bool Crush_3pieceMain(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                        float valueSplit) override;

 private:
  Object& NewPiece(ISplitTarget& target);

  Handle<Container> diContainer;
  /// Every new piece is a copy, with a mesh filter, a renderer and a mesh collider.
  Handle<Object> Template_PieceFood;
};

/// Writes the copy as the collider's own light mesh.
void SetLightCollider(Object& object, const SplitMeshInfo& info);

}  // namespace Corvane
