/*
 * Cuts and crushes a box mesh through the split service and measures what is left of it. SetUp
 * builds a small scene and puts a 2 by 1 by 1 box on the cake; the tests then call the service, or
 * press keys, and read back meshes, materials and colliders. Volume is the main measure, since a
 * cut that is not capped or is wound wrongly gives a wrong sum. Cuts change the cake in place and
 * add up within a test, so later expected numbers rest on the earlier cuts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/data/assets.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "framework/destruction/split/split_manager.h"
#include "tests/destruction/wall_mesh.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

// Sums the signed volumes of the tetrahedra between the origin and each triangle. The sum is the
// enclosed volume only for a closed mesh wound outward; then the parts outside the body cancel,
// wherever the origin lies. The index count must be a multiple of three. Doubles keep the rounding
// well below the tolerances used here.
double Volume(const std::vector<Vec3>& v, const std::vector<int>& t) {
  double volume = 0;
  for (std::size_t i = 0; i < t.size(); i += 3) {
    volume += glm::dot(glm::dvec3(v[t[i]]),
                       glm::cross(glm::dvec3(v[t[i + 1]]), glm::dvec3(v[t[i + 2]]))) /
              6;
  }
  return volume;
}

double Volume(const Engine::Mesh& mesh) { return Volume(mesh.Vertices(), mesh.Triangles()); }

// The cake is the target that gets cut. The plate differs in leaving the centre switch unset, and
// the bench has the key component but no target or mesh.
class SplitService : public WorldTest {
 protected:
  void SetUp() override {
    LoadObjects(R"([
      {"name": "Services", "components": {"SplitManager": {"Template_PieceFood": "@Piece"}}},
      {"name": "Piece", "active": false, "components": {"MeshFilter": {}, "MeshRenderer": {},
        "MeshCollider": {}}},
      {"name": "Plate", "components": {"MeshFilter": {}, "MeshRenderer": {}, "MeshCollider": {},
        "SplitTarget": {"MaterialSplit": "materials/sample_yellow.json",
        "Center_otherMat": "materials/sample_ground.json"}}},
      {"name": "Cake", "position": [3, 0, 1], "rotation": [0, 30, 0], "components": {"MeshFilter": {},
        "MeshRenderer": {"materials": ["materials/sample_red.json", "materials/sample_blue.json"]},
        "MeshCollider": {}, "SplitTarget": {"MaterialSplit": "materials/sample_yellow.json",
        "isCenter_otherMat": true, "Center_otherMat": "materials/sample_ground.json"},
        "TEST111": {}}},
      {"name": "Bench", "components": {"TEST111": {}}}])");
    // The box spans -1 to 1 on x and -0.5 to 0.5 on y and z. The expected fractions below come
    // from these ranges.
    const SourceMesh source = WallMesh({2, 1, 1}, 6, 2);
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(source.vertices);
    mesh->SetUv(source.uv);
    mesh->SetTriangles(source.triangles);
    // Both sub-meshes are ranges of one index list: 324 indices for the faces across x and y, then
    // 216 for the two across z. Their number matches the cake's two materials, so a cap can follow
    // as the third of each.
    mesh->SetSubMeshCount(2);
    mesh->SetSubMesh(0, source.subMeshes[0]);
    mesh->SetSubMesh(1, source.subMeshes[1]);
    Named("Cake").Require<Engine::MeshFilter>().SetSharedMesh(mesh);
    // Measured before any test cuts the cake; for this box it is 2.
    wholeVolume = Volume(*mesh);
  }

  ISplitManager& Splitter() { return *Handle<ISplitManager>(GetWorld().Find<ISplitManager>()); }
  ISplitTarget& Cake() { return Named("Cake").Require<ISplitTarget>(); }
  // The filter must already have a mesh, as the pointer is dereferenced unchecked. The reference
  // does not keep the mesh alive, so ask again after a cut.
  const Engine::Mesh& MeshOn(Object& object) {
    return *object.Require<Engine::MeshFilter>().GetMesh();
  }

  double wholeVolume = 0;
};

TEST_F(SplitService, CuttingInTwoCapsBothHalvesAndSharesOneMaterialList) {
  Object& cake = Named("Cake");
  const auto before = cake.Require<Engine::Renderer>().SharedMaterials();
  Object& piece = Splitter().Cat_2part(Cake(), KordinataSplit::XXX, 0.3f);
  // The cake stands away from the origin and is turned by 30 degrees, so a piece left at a default
  // placement would fail here.
  EXPECT_EQ(piece.Position(), cake.Position());
  // A quaternion and its negative are the same rotation, hence the absolute value of the dot
  // product.
  EXPECT_GT(std::abs(glm::dot(piece.Rotation(), cake.Rotation())), 1 - 1e-6f) << "turned as it is";
  const Engine::Mesh& upper = MeshOn(piece);
  const Engine::Mesh& lower = MeshOn(cake);
  EXPECT_NEAR(Volume(upper) + Volume(lower), wholeVolume, 1e-4);
  // The piece takes the side above the plane: x from 0.3 to 1 is 0.7 of a length of 2.
  EXPECT_NEAR(Volume(upper), wholeVolume * 0.7 / 2, 1e-4);
  EXPECT_EQ(upper.SubMeshCount(), 3);
  EXPECT_EQ(lower.SubMeshCount(), 3);
  const auto materials = cake.Require<Engine::Renderer>().SharedMaterials();
  ASSERT_EQ(materials.size(), 3u);
  EXPECT_EQ(materials[0], before[0]);
  EXPECT_EQ(materials[1], before[1]);
  EXPECT_EQ(materials[2], Cake().Get_MaterialSplit(0.3f)) << "the cap's, last";
  EXPECT_EQ(piece.Require<Engine::Renderer>().SharedMaterials(), materials);
  EXPECT_EQ(piece.Require<Engine::MeshCollider>().Triangles().size(), upper.Triangles().size());
  const auto& collider = cake.Require<Engine::MeshCollider>();
  // The collider's volume shows that the cake's own collider follows the cut too, cap included.
  EXPECT_NEAR(Volume(collider.Vertices(), collider.Triangles()), Volume(lower), 1e-5);

  // A second cut works on the capped mesh and adds one more material.
  Splitter().Cat_2part(Cake(), KordinataSplit::XXX, -0.5f);
  EXPECT_EQ(MeshOn(cake).SubMeshCount(), 4);
  EXPECT_EQ(cake.Require<Engine::Renderer>().SharedMaterials().size(), 4u);
  // The cake keeps x from -1 to -0.5, which is 0.5 of the original length of 2.
  EXPECT_NEAR(Volume(MeshOn(cake)), wholeVolume * 0.5 / 2, 1e-4);
}

TEST_F(SplitService, CutsNearTheCentreTakeTheCentreMaterial) {
  const auto centre = GetWorld().GetAssets().Load<Engine::Material>("materials/sample_ground.json");
  const auto cut = GetWorld().GetAssets().Load<Engine::Material>("materials/sample_yellow.json");
  // The centre is a distance below 0.1 on either side of zero, so 0.05 and -0.0999 fall inside it
  // and exactly 0.1 does not.
  EXPECT_EQ(Cake().Get_MaterialSplit(0.05f), centre);
  EXPECT_EQ(Cake().Get_MaterialSplit(-0.0999f), centre);
  EXPECT_EQ(Cake().Get_MaterialSplit(0.1f), cut) << "strictly within";
  EXPECT_EQ(Cake().Get_MaterialSplit(-0.1f), cut);
  // Without the switch, which is off unless set, every cut takes the cut material.
  EXPECT_EQ(Named("Plate").Require<ISplitTarget>().Get_MaterialSplit(0), cut);
}

TEST_F(SplitService, CrushesAboveThePlaneOrNothingWhenTheMeshIsBelow) {
  // The box ends at y = 0.5, so a plane at 0.6 leaves nothing above it; one call answers with
  // null, the other with false.
  EXPECT_EQ(Splitter().Crush_1piece(Cake(), KordinataSplit::YYY, 0.6f), nullptr);
  EXPECT_FALSE(Splitter().Crush_3pieceMain(Cake(), KordinataSplit::YYY, 0.6f));
  // At the very top, 0.5, both go on: an empty piece, and a whole target with an empty cap.
  Object* empty = Splitter().Crush_1piece(Cake(), KordinataSplit::YYY, 0.5f);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(MeshOn(*empty).Triangles().empty());
  Object* piece = Splitter().Crush_1piece(Cake(), KordinataSplit::XXX, 0.2f);
  ASSERT_NE(piece, nullptr);
  const Engine::Mesh& crushed = MeshOn(*piece);
  EXPECT_EQ(crushed.SubMeshCount(), 3) << "the pressed band is a sub-mesh of its own";
  EXPECT_EQ(MeshOn(Named("Cake")).SubMeshCount(), 2) << "the target is not changed";
  EXPECT_EQ(piece->Require<Engine::MeshCollider>().Triangles().size(), crushed.Triangles().size());
  // Cut across x, the cut edge is pressed to the mesh's ground, and the band's texture runs
  // across y and z.
  const Engine::SubMesh band = crushed.SubMeshes().back();
  // The limits start crossed over, so the first vertex of the band replaces both. An empty band
  // leaves them crossed and fails the assertion below, which also keeps the later division from
  // being by zero.
  float bottom = 1;
  float top = -1;
  for (int i = band.indexStart; i < band.indexStart + band.indexCount; ++i) {
    const Vec3& v = crushed.Vertices()[crushed.Triangles()[i]];
    if (std::abs(v.x - 0.2f) < 1e-5f) {
      EXPECT_EQ(v.y, 0) << v.z;
    }
    bottom = std::min(bottom, v.y);
    top = std::max(top, v.y);
  }
  ASSERT_LT(bottom, top);
  for (int i = band.indexStart; i < band.indexStart + band.indexCount; ++i) {
    const int v = crushed.Triangles()[i];
    // The coordinate is the height as a share of the band's: in a band from -0.5 to 0.5, a vertex
    // at y = 0 needs 0.5.
    EXPECT_NEAR(crushed.Uv()[v].x, (crushed.Vertices()[v].y - bottom) / (top - bottom), 1e-5f);
  }

  Object& slab = Splitter().Crush_2piece(Cake(), KordinataSplit::XXX, -0.5f, 0.5f);
  const Engine::Mesh& drawn = MeshOn(slab);
  // The band between the two planes, open at both.
  ASSERT_FALSE(drawn.Triangles().empty());
  EXPECT_FLOAT_EQ(drawn.GetBounds().min.x, -0.5f);
  EXPECT_FLOAT_EQ(drawn.GetBounds().max.x, 0.5f);
  const auto& collider = slab.Require<Engine::MeshCollider>();
  ASSERT_EQ(collider.Triangles().size(), drawn.Triangles().size());
  // Corner by corner, as the drawn mesh is optimised and the collider is not.
  for (std::size_t i = 0; i < drawn.Triangles().size(); ++i) {
    const Vec3& corner = collider.Vertices()[collider.Triangles()[i]];
    const Vec3& drawnCorner = drawn.Vertices()[drawn.Triangles()[i]];
    EXPECT_FLOAT_EQ(corner.x, drawnCorner.x);
    // The collider is the drawn slab stretched five times in y and narrowed to 0.8 in z: a drawn
    // corner at y = 0.5, z = 0.5 becomes 2.5 and 0.4.
    EXPECT_FLOAT_EQ(corner.y, drawnCorner.y * 5);
    EXPECT_FLOAT_EQ(corner.z, drawnCorner.z * 0.8f);
  }

  EXPECT_EQ(slab.Require<Engine::Renderer>().SharedMaterials(),
            Named("Cake").Require<Engine::Renderer>().SharedMaterials())
      << "no cap";

  // The plane at the top removes no volume but still adds a cap material, which the count of four
  // below includes: two to begin with and one for each of the two cuts.
  EXPECT_TRUE(Splitter().Crush_3pieceMain(Cake(), KordinataSplit::YYY, 0.5f));
  EXPECT_NEAR(Volume(MeshOn(Named("Cake"))), wholeVolume, 1e-4);
  EXPECT_TRUE(Splitter().Crush_3pieceMain(Cake(), KordinataSplit::YYY, 0.1f));
  // What stays is y from -0.5 to 0.1, six tenths of the height.
  EXPECT_NEAR(Volume(MeshOn(Named("Cake"))), wholeVolume * 0.6, 1e-4);
  const auto materials = Named("Cake").Require<Engine::Renderer>().SharedMaterials();
  ASSERT_EQ(materials.size(), 4u) << "a cap material for each cut";
  EXPECT_EQ(materials.back(), Cake().Get_MaterialSplit(0.1f));
}

TEST_F(SplitService, TheTestKeysCutTheirOwnObject) {
  // The bench has nothing to cut: frames without a key pass quietly, and a key fails on it alone.
  Step(3);
  EXPECT_TRUE(TakeErrors().empty());
  Engine::Input& input = GetWorld().Get<Engine::Input>();
  input.KeyDown(Engine::Key::M);
  Step();
  // One error, naming the bench, also shows that the cake's cut on the same key went through
  // without one.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Bench")));
  // M cuts at y = 0.2: the cake keeps what lies below, seven tenths of its height.
  EXPECT_NEAR(Volume(MeshOn(Named("Cake"))), wholeVolume * 0.7, 1e-4);
  input.KeyUp(Engine::Key::M);
  input.KeyDown(Engine::Key::N);
  Step();
  // The bench fails on this key as well; its error is taken and dropped.
  TakeErrors();
  // N cuts at y = 0: the cake keeps its lower half.
  EXPECT_NEAR(Volume(MeshOn(Named("Cake"))), wholeVolume / 2, 1e-4);
  input.KeyUp(Engine::Key::N);
  input.KeyDown(Engine::Key::M);
  Step();
  TakeErrors();
  // Now M cuts above what is left: an empty piece, and the cake keeps all with one more cap.
  EXPECT_NEAR(Volume(MeshOn(Named("Cake"))), wholeVolume / 2, 1e-4);
  // Two original sub-meshes and one cap for each of the three key presses, the empty last cap
  // included.
  EXPECT_EQ(MeshOn(Named("Cake")).SubMeshCount(), 5);
}

}  // namespace
}  // namespace Tests
