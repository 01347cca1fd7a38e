/*
 * Cuts a target's mesh and gives the parts to the target, to a new piece or to both. Each
 * operation works on a `SplitMeshInfo` copy: it cuts the copy, then closes, crushes or leaves the
 * opening, and writes the result to a drawn mesh and a collider. Materials go by sub-mesh, so an
 * operation that appends a sub-mesh for the cut also appends one material at the end of the list.
 * The source mesh is copied before a piece is made, so a mesh that is refused leaves no stray
 * object behind.
 */
#include "framework/destruction/split/split_manager.h"

#include <cmath>
#include <limits>

#include "engine/data/codecs.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/colliders.h"

namespace Corvane {

void SplitTarget::DeclareFields(Fields& fields) {
  fields.Data("MaterialSplit", MaterialSplit);
  fields.Data("isCenter_otherMat", isCenter_otherMat);
  fields.Data("Center_width", Center_width);
  fields.Data("Center_otherMat", Center_otherMat);
}

Engine::MeshFilter& SplitTarget::Get_MeshFilter() {
  return GetObject().Require<Engine::MeshFilter>();
}

Engine::Renderer& SplitTarget::Get_Renderer() { return GetObject().Require<Engine::Renderer>(); }

std::shared_ptr<Engine::Material> SplitTarget::Get_MaterialSplit(float valueSplit) {
  return isCenter_otherMat && std::abs(valueSplit) < Center_width ? Center_otherMat : MaterialSplit;
}

void SetLightCollider(Object& object, const SplitMeshInfo& info) {
  // The collider gets a new mesh of its own, so its shape may differ from the drawn one, as
  // `Crush_2piece` needs.
  auto mesh = std::make_shared<Engine::Mesh>();
  Fun_Collider::Creat_meshCollider_light(info, *mesh);
  object.Require<Engine::MeshCollider>().SetMesh(std::move(mesh));
}

namespace {

/// The target's materials and, last, the one for the faces of this cut.
std::vector<std::shared_ptr<Engine::Material>> MaterialsPlusCap(ISplitTarget& target,
                                                                float valueSplit) {
  // A copy, so the target's own list stays as it is until a caller sets the new one. A target that
  // is cut again gains a further entry, in step with its further cap sub-mesh.
  auto materials = target.Get_Renderer().SharedMaterials();
  materials.push_back(target.Get_MaterialSplit(valueSplit));
  return materials;
}

/// The highest coordinate on the axis, as the mesh's bounds give it.
float MaxOn(const Engine::Mesh& mesh, KordinataSplit axis) {
  // A mesh without vertices gives minus infinity, which callers see as lying below any finite
  // plane.
  float max = -std::numeric_limits<float>::infinity();
  for (const Vec3& v : mesh.Vertices()) max = std::max(max, v[static_cast<int>(axis)]);
  return max;
}

}  // namespace

void SplitManager::DeclareFields(Fields& fields) {
  fields.Inject("diContainer", diContainer);
  fields.Data("Template_PieceFood", Template_PieceFood);
}

Object& SplitManager::NewPiece(ISplitTarget& target) {
  if (!Template_PieceFood) throw Error("{} has no template for new pieces", Describe());
  const Object& at = target.Get_SceneObject();
  // The piece takes the target's position and rotation because its vertices stay in the target's
  // mesh space; the part thus appears where it was cut.
  Object& piece = diContainer->Instantiate(
      *Template_PieceFood,
      {.position = at.Position(), .rotation = at.Rotation(), .isActive = true});
  piece.Require<Engine::MeshFilter>();
  piece.Require<Engine::Renderer>();
  piece.Require<Engine::MeshCollider>();
  return piece;
}

Object& SplitManager::Cat_2part(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                float valueSplit) {
  Engine::Mesh& mesh = *splitTarget.Get_MeshFilter().GetMesh();
  // Both halves are read from the uncut mesh, which must be readable before anything is made.
  SplitMeshInfo upper = Fun_Mesh::Write_SplitMeshInfo(mesh);
  // Copied before the first cut, because cutting changes `upper` in place and would leave nothing
  // of the lower side.
  SplitMeshInfo lower = upper;
  const auto materials = MaterialsPlusCap(splitTarget, valueSplit);
  Object& piece = NewPiece(splitTarget);

  Fun_CatMesh::OneSide_newVertices(upper, kordinataSplit, valueSplit, true);
  Fun_Mesh::Fill_hole(upper, kordinataSplit);
  Fun_Mesh::Creat_mesh(upper, *piece.Require<Engine::MeshFilter>().GetMesh());
  SetLightCollider(piece, upper);
  piece.Require<Engine::Renderer>().SetSharedMaterials(materials);

  // The target is changed only from here on, after the new piece is complete.
  Fun_CatMesh::OneSide_newVertices(lower, kordinataSplit, valueSplit, false);
  Fun_Mesh::Fill_hole(lower, kordinataSplit);
  Fun_Mesh::Creat_mesh(lower, mesh);
  SetLightCollider(splitTarget.Get_SceneObject(), lower);
  splitTarget.Get_Renderer().SetSharedMaterials(materials);
  return piece;
}

Object* SplitManager::Crush_1piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                   float valueSplit) {
  const Engine::Mesh& mesh = *splitTarget.Get_MeshFilter().GetMesh();
  // Tested before anything is made. For a mesh whose top is at 2, a cut at 2.1 returns null, while
  // one at exactly 2 goes on.
  if (MaxOn(mesh, kordinataSplit) < valueSplit) return nullptr;
  SplitMeshInfo info = Fun_Mesh::Write_SplitMeshInfo(mesh);
  const auto materials = MaterialsPlusCap(splitTarget, valueSplit);
  Object& piece = NewPiece(splitTarget);
  Fun_CatMesh::OneSide_newVertices(info, kordinataSplit, valueSplit, true);
  // Pressed to the ground of the mesh whatever the axis of the cut.
  Fun_Mesh::Crush_hole(info, KordinataSplit::YYY, 0);
  // Must follow the pressing, so that the band's vertex copies are taken from the pressed
  // positions.
  Fun_Mesh::CreatNewSub_from_CrushHole(info, kordinataSplit);
  Fun_Mesh::Creat_mesh(info, *piece.Require<Engine::MeshFilter>().GetMesh());
  SetLightCollider(piece, info);
  piece.Require<Engine::Renderer>().SetSharedMaterials(materials);
  return &piece;
}

Object& SplitManager::Crush_2piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                   float valueSplit_min, float valueSplit_max) {
  SplitMeshInfo info = Fun_Mesh::Write_SplitMeshInfo(*splitTarget.Get_MeshFilter().GetMesh());
  Object& piece = NewPiece(splitTarget);
  // Both cuts narrow the same copy: for planes at 1 and 3, the first keeps what is below 3 and the
  // second what is above 1 of that.
  Fun_CatMesh::OneSide_newVertices(info, kordinataSplit, valueSplit_max, false);
  Fun_CatMesh::OneSide_newVertices(info, kordinataSplit, valueSplit_min, true);
  Fun_Mesh::Creat_mesh(info, *piece.Require<Engine::MeshFilter>().GetMesh());
  // The drawn mesh is already written, so the scaling reaches the collider alone. It works from
  // the mesh's origin, not the slab's centre: a slab from y = 0.1 to 0.2 gets a collider from 0.5
  // to 1.
  Fun_Mesh::IncreaseCoordinate(info, KordinataSplit::YYY, 5);
  Fun_Mesh::IncreaseCoordinate(info, KordinataSplit::ZZZ, 0.8f);
  SetLightCollider(piece, info);
  // Neither opening was closed, so no sub-mesh was added and the target's materials fit without a
  // cap entry.
  piece.Require<Engine::Renderer>().SetSharedMaterials(
      splitTarget.Get_Renderer().SharedMaterials());
  return piece;
}

// Does to the target what `Cat_2part` does to its lower half, but makes no piece, so the part
// above the plane is dropped.
bool SplitManager::Crush_3pieceMain(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                    float valueSplit) {
  Engine::Mesh& mesh = *splitTarget.Get_MeshFilter().GetMesh();
  if (MaxOn(mesh, kordinataSplit) < valueSplit) return false;
  SplitMeshInfo info = Fun_Mesh::Write_SplitMeshInfo(mesh);
  const auto materials = MaterialsPlusCap(splitTarget, valueSplit);
  Fun_CatMesh::OneSide_newVertices(info, kordinataSplit, valueSplit, false);
  Fun_Mesh::Fill_hole(info, kordinataSplit);
  Fun_Mesh::Creat_mesh(info, mesh);
  SetLightCollider(splitTarget.Get_SceneObject(), info);
  splitTarget.Get_Renderer().SetSharedMaterials(materials);
  return true;
}

}  // namespace Corvane
