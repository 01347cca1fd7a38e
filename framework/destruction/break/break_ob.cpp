#include "framework/destruction/break/break_ob.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"

namespace Corvane {

namespace {

/// The octahedron over the six extremes: apexes at the two x extremes, the ring 1, 5, 4, 2.
const std::vector<int> kColliderTriangles = {0, 1, 5, 0, 5, 4, 0, 4, 2, 0, 2, 1,
                                             3, 4, 5, 3, 5, 1, 3, 1, 2, 3, 2, 4};

}  // namespace

void WriteMesh(const ParamMeshBreakOb& piece, Engine::Mesh& mesh) {
  mesh.Clear();
  mesh.SetVertices(piece.newVertices);
  mesh.SetTriangles(piece.newTriangles);
  mesh.SetSubMeshCount(static_cast<int>(piece.newSubMesh.size()));
  for (std::size_t s = 0; s < piece.newSubMesh.size(); ++s) {
    mesh.SetSubMesh(static_cast<int>(s), piece.newSubMesh[s]);
  }
  mesh.SetUv(piece.newUV1);
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  mesh.Optimize();
}

void AbstractBreakOb::HandleCreated() {
  _rigidbody = &GetObject().RequireInChildren<Engine::Rigidbody>(Among::All);
  _meshCollider = &GetObject().RequireInChildren<Engine::MeshCollider>(Among::All);
  _meshFilter = &GetObject().RequireInChildren<Engine::MeshFilter>(Among::All);
  _meshRenderer = &GetObject().RequireInChildren<Engine::MeshRenderer>(Among::All);
  _mesh = _meshFilter->GetMesh();
  GOBMesh = &_rigidbody->GetObject();
}

Object& AbstractBreakOb::MeshObject() const { return *GOBMesh; }

void AbstractBreakOb::OnSpawned(const ParamBreakObFactory& record, MemoryPool& from) {
  paramBreakObFactory = record;
  WriteMesh(record.paramMeshBreakOb, *_mesh);
  _meshRenderer->SetSharedMaterials(record.materials);

  Object& root = GetObject();
  root.SetRotation(record.rotOldOb);
  root.SetLocalScale(record.scaleOldOb);
  // A reused copy keeps nothing of its last life: the body falls from its place in the piece.
  GOBMesh->SetLocalPosition(record.paramMeshBreakOb.offsetCenter);
  GOBMesh->SetLocalRotation(Quat(1, 0, 0, 0));
  _rigidbody->SetVelocity(Vec3(0));
  _rigidbody->SetAngularVelocity(Vec3(0));

  // Half a unit of world size on each point's own axis, in the piece's units. A flat scale has no
  // size to give: its axis gets no shift rather than an endless one.
  std::vector<Vec3> points(record.paramMeshBreakOb.verticesForCol.begin(),
                           record.paramMeshBreakOb.verticesForCol.end());
  for (int axis = 0; axis < 3; ++axis) {
    const float scale = record.scaleOldOb[axis];
    const float shift = scale != 0 ? 0.5f / scale : 0;
    points[axis][axis] += shift;
    points[3 + axis][axis] += shift;
  }
  _meshCollider->SetMesh(std::move(points), kColliderTriangles);
  _meshCollider->SetConvex(true);
  KeepPool(from);
}

void AbstractBreakOb::OnDespawned() { ClearPool(); }

void AbstractBreakOb::ShowOnScane() {
  GetObject().SetPosition(paramBreakObFactory.value().posOldOb);
  _rigidbody->SetKinematic(false);
}

void BreakOb_goZ::ShowOnScane() {
  AbstractBreakOb::ShowOnScane();
  _rigidbody->AddForce(kPush, Engine::ForceMode::Impulse);
}

void AbstractBreakOb::LazyStart() {
  GetObject().SetPosition(kParked);
  _rigidbody->SetKinematic(true);
}

void AbstractBreakOb::LazyFinish_ShowOnScane() {
  GetObject().SetPosition(paramBreakObFactory.value().posOldOb);
  _rigidbody->SetKinematic(false);
}

void AbstractBreakOb::Dispose() {
  _mesh->Clear();
  GetObject().SetRotation(Quat(1, 0, 0, 0));
  GetObject().SetLocalScale(Vec3(1));
  paramBreakObFactory.reset();
  _rigidbody->SetKinematic(true);
  ReturnToPool();
}

}  // namespace Corvane
