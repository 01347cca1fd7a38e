/*
 * Copies a column of one mesh into another object, and animates a bump by rewriting vertex
 * heights. The bump takes a snapshot of the positions and one weight per vertex, then a tween
 * feeds a lift to `SetAnim`, which computes each write from that snapshot and not from the
 * previous frame. The mesh's version, stored after each write, tells the bump whether anything
 * else has changed the mesh since.
 */
#include "framework/destruction/split/split_manager_earthquake3d.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/colliders.h"
#include "framework/core/matt.h"
#include "framework/destruction/geometry/mesh_cutter.h"

namespace Corvane {

void SplitManager_Earthquake3d::NewMesh(Object& GOB_oldMesh, Object& GOB_newMesh,
                                        const Vec3& pointCentr, float width) {
  const Engine::Mesh& from = *GOB_oldMesh.Require<Engine::MeshFilter>().GetMesh();
  auto& collider = GOB_newMesh.Require<Engine::MeshCollider>();
  const std::shared_ptr<Engine::Mesh>& to = GOB_newMesh.Require<Engine::MeshFilter>().GetMesh();
  SplitMeshInfo info = Fun_Mesh::Write_SplitMeshInfo(from);
  Fun_CatMesh::PointXZ_onlyOldVertices(info, pointCentr, width);
  Fun_Mesh::Creat_mesh(info, *to);
  // Handed over only once the mesh is filled, so the collider is given the new triangles.
  collider.SetMesh(to);
}

void SplitManager_Earthquake3d::NewMesh_Anim(Object& GOB_Mesh, const Vec3& pointCentr, float width,
                                             float height, float dur,
                                             const FloatCurve& widthCurve) {
  // Everything is checked before the running bump is touched.
  if (!(dur >= 0) || !std::isfinite(dur)) throw Error("a bump cannot last {} seconds", dur);
  // A negative height passes: with positive weights it presses the vertices down.
  if (!std::isfinite(height) || !std::isfinite(width)) {
    throw Error("a bump {} high and {} wide is not a bump", height, width);
  }
  widthCurve.Check();
  auto& collider = GOB_Mesh.Require<Engine::MeshCollider>();
  std::shared_ptr<Engine::Mesh> mesh = GOB_Mesh.Require<Engine::MeshFilter>().GetMesh();

  // An interrupted bump would leave its lift in its mesh, and the next bump, reading that as its
  // base, would keep it for good.
  PutBack();

  // The member changes only now, because `PutBack` had to write to the previous mesh.
  from_Mesh = std::move(mesh);
  meshCollider = &collider;
  verticesBase = from_Mesh->Vertices();
  countV = static_cast<int>(verticesBase.size());
  verticesNow = verticesBase;
  forceWhere.resize(countV);
  for (int i = 0; i < countV; ++i) {
    const Vec3& v = verticesBase[i];
    const float d = std::sqrt((pointCentr.x - v.x) * (pointCentr.x - v.x) +
                              (pointCentr.z - v.z) * (pointCentr.z - v.z));
    // Height is left out of the distance, so vertices above one another rise together. With a
    // width of 4, a vertex at the centre reads the curve at 1, and one 4 or more away reads it at
    // 0.
    forceWhere[i] = widthCurve.Evaluate(1 - Matt::Get_Y2(0, d, width, 0, 1));
  }
  // Needed before the first tween step, since `SetAnim` compares versions before it writes
  // anything.
  writtenVersion_ = from_Mesh->Version();

  forceTime = 0;
  const auto get = [this] { return forceTime; };
  const auto set = [this](float lift) {
    forceTime = lift;
    SetAnim(lift);
  };
  // With `dur` 2 and `height` 0.5, the lift climbs to 0.5 in 0.2 s and sinks to 0 in 1.8 s.
  mySequence = Engine::Sequence(*this)
                   .Append(Engine::TweenProperty(*this, nullptr, get, set, height, dur * 0.1f))
                   .Append(Engine::TweenProperty(*this, nullptr, get, set, 0.0f, dur * 0.9f));
}

bool SplitManager_Earthquake3d::IsUntouched() const {
  return from_Mesh && from_Mesh->Version() == writtenVersion_ && from_Mesh->VertexCount() == countV;
}

void SplitManager_Earthquake3d::SetAnim(float lift) {
  if (!IsUntouched()) {
    // Cut or rebuilt while bumping: its vertices are no longer the ones the bump weighed.
    mySequence.Kill();
    from_Mesh = nullptr;
    return;
  }
  for (int i = 0; i < countV; ++i) {
    // A lift of 0.5 on a weight of 0.4 raises the vertex by 0.2; a lift of 0 restores the base
    // exactly.
    verticesNow[i] = verticesBase[i] + Vec3(0, lift * forceWhere[i], 0);
  }
  from_Mesh->SetVertices(verticesNow);
  from_Mesh->RecalculateNormals();
  if (meshCollider) meshCollider->SetMesh(from_Mesh);
  // Read after both mesh writes, or the bump would take its own change for someone else's.
  writtenVersion_ = from_Mesh->Version();
}

// A bump that ran to its end needs no restoring, as its last tween finishes at 0. If the mesh was
// changed from outside meanwhile, `SetAnim` leaves it alone.
void SplitManager_Earthquake3d::PutBack() {
  if (!mySequence.IsActive()) return;
  mySequence.Kill();
  SetAnim(0);
}

}  // namespace Corvane
