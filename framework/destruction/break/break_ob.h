#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "framework/destruction/geometry/fragment_mesh.h"
#include "framework/kit/pooled/pool_installer.h"
#include "framework/kit/pooled/pooled_behaviour.h"

namespace Engine {
class MeshCollider;
class MeshFilter;
class MeshRenderer;
class Rigidbody;
}  // namespace Engine

namespace Corvane {

/// What a fragment is lent with: its piece, and the broken object's world pose and materials.
struct ParamBreakObFactory {
  ParamMeshBreakOb paramMeshBreakOb;
  Vec3 posOldOb{0, 0, 0};
  Quat rotOldOb{1, 0, 0, 0};
  /// The scale the fragment takes: the broken object's with its parent's.
  Vec3 scaleOldOb{1, 1, 1};
  std::vector<std::shared_ptr<Engine::Material>> materials;
};

/// Writes a piece into a mesh: positions, sub-meshes, texture coordinates, normals and bounds,
/// then optimises it.
void WriteMesh(const ParamMeshBreakOb& piece, Engine::Mesh& mesh);

/// A pooled piece of a broken object: it draws the piece with the object's materials at the
/// object's pose, on a body with a six-point convex collider. Shown at once, it falls (and the
/// pushing kind flies off); parked, it waits still out of sight until its break is finished.
///
/// The template is this component on a root object that takes the broken object's pose, and one
/// object below it with the rigid body, the mesh collider, the mesh filter and the renderer.
class AbstractBreakOb : public PooledBehaviour, public IPoolable<ParamBreakObFactory> {
 public:
  using Factory = PooledFactory<AbstractBreakOb, ParamBreakObFactory>;

  /// Where parked fragments wait.
  static constexpr Vec3 kParked{0, -1000, 0};

  void HandleCreated() override;
  void OnSpawned(const ParamBreakObFactory& record, MemoryPool& from) override;
  void OnDespawned() override;
  /// Resets the copy and hands it back to its pool.
  void Dispose();
  /// Puts the lent fragment into play at the broken object's place.
  virtual void ShowOnScane();
  /// Parks the lent fragment, still, out of sight.
  void LazyStart();
  /// Puts a parked fragment into play.
  void LazyFinish_ShowOnScane();

  /// The object that carries the body and the drawn mesh.
  Object& MeshObject() const;
  const ParamBreakObFactory* Record() const {
    return paramBreakObFactory ? &*paramBreakObFactory : nullptr;
  }

 protected:
  Handle<Engine::Rigidbody> _rigidbody;

 private:
  Handle<Engine::MeshCollider> _meshCollider;
  Handle<Engine::MeshFilter> _meshFilter;
  Handle<Engine::MeshRenderer> _meshRenderer;
  Handle<Object> GOBMesh;
  std::shared_ptr<Engine::Mesh> _mesh;
  std::optional<ParamBreakObFactory> paramBreakObFactory;
};

/// A fragment that simply falls.
class BreakOb_std final : public AbstractBreakOb {};

/// A fragment that, shown at once, is pushed toward world +z and up.
class BreakOb_goZ final : public AbstractBreakOb {
 public:
  /// Units of mass times units/s, in world axes.
  static constexpr Vec3 kPush{0, 50, 500};

  void ShowOnScane() override;
};

/// The fragments' pool.
class BreakObFactory final : public PoolInstaller<AbstractBreakOb, ParamBreakObFactory> {
 public:
  BreakObFactory() { poolSize = 100; }
};

}  // namespace Corvane
