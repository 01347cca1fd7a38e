#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

class SplitService : public WorldTest {
 protected:
  void SetUp() override {
    LoadObjects(R"([
      {"name": "Services", "components": {"SplitManager": {"Template_PieceFood": "@Piece"}}},
      {"name": "Piece", "active": false, "components": {"MeshFilter": {}, "MeshRenderer": {},
        "MeshCollider": {}}},
      {"name": "Cake", "position": [3, 0, 1], "components": {"MeshFilter": {},
        "MeshRenderer": {"materials": ["materials/sample_red.json", "materials/sample_blue.json"]},
        "MeshCollider": {}, "SplitTarget": {"MaterialSplit": "materials/sample_yellow.json",
        "isCenter_otherMat": true, "Center_otherMat": "materials/sample_ground.json"},
        "TEST111": {}}},
      {"name": "Bench", "components": {"TEST111": {}}}])");
    const SourceMesh source = WallMesh({2, 1, 1}, 6, 2);
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(source.vertices);
    mesh->SetUv(source.uv);
    mesh->SetTriangles(source.triangles);
    mesh->SetSubMeshCount(2);
    mesh->SetSubMesh(0, source.subMeshes[0]);
    mesh->SetSubMesh(1, source.subMeshes[1]);
    Named("Cake").Require<Engine::MeshFilter>().SetSharedMesh(mesh);
    wholeVolume = Volume(*mesh);
  }

  ISplitManager& Splitter() { return *Handle<ISplitManager>(GetWorld().Find<ISplitManager>()); }
  ISplitTarget& Cake() { return Named("Cake").Require<ISplitTarget>(); }
  const Engine::Mesh& MeshOn(Object& object) {
    return *object.Require<Engine::MeshFilter>().GetMesh();
  }

  double wholeVolume = 0;
};

TEST_F(SplitService, CuttingInTwoCapsBothHalvesAndSharesOneMaterialList) {
  Object& cake = Named("Cake");
  const auto before = cake.Require<Engine::Renderer>().SharedMaterials();
  Object& piece = Splitter().Cat_2part(Cake(), KordinataSplit::XXX, 0.3f);
  EXPECT_EQ(piece.Position(), cake.Position());
  const Engine::Mesh& upper = MeshOn(piece);
  const Engine::Mesh& lower = MeshOn(cake);
  EXPECT_NEAR(Volume(upper) + Volume(lower), wholeVolume, 1e-4);
  EXPECT_NEAR(Volume(upper), wholeVolume * 0.7 / 2, 1e-4);
  EXPECT_EQ(upper.SubMeshCount(), 3);
  EXPECT_EQ(lower.SubMeshCount(), 3);
  const auto materials = cake.Require<Engine::Renderer>().SharedMaterials();
  ASSERT_EQ(materials.size(), 3u);
  EXPECT_EQ(materials[0], before[0]);
  EXPECT_NE(materials[2], before[0]);
  EXPECT_EQ(piece.Require<Engine::Renderer>().SharedMaterials(), materials);
  EXPECT_EQ(piece.Require<Engine::MeshCollider>().Triangles().size(), upper.Triangles().size());
  const auto& collider = cake.Require<Engine::MeshCollider>();
  EXPECT_NEAR(Volume(collider.Vertices(), collider.Triangles()), Volume(lower), 1e-5);

  // A second cut works on the capped mesh and adds one more material.
  Splitter().Cat_2part(Cake(), KordinataSplit::XXX, -0.5f);
  EXPECT_EQ(MeshOn(cake).SubMeshCount(), 4);
  EXPECT_EQ(cake.Require<Engine::Renderer>().SharedMaterials().size(), 4u);
  EXPECT_NEAR(Volume(MeshOn(cake)), wholeVolume * 0.5 / 2, 1e-4);
}

TEST_F(SplitService, CutsNearTheCentreTakeTheCentreMaterial) {
  EXPECT_NE(Cake().Get_MaterialSplit(0.05f), Cake().Get_MaterialSplit(0.1f));
  EXPECT_EQ(Cake().Get_MaterialSplit(-0.1f), Cake().Get_MaterialSplit(0.5f)) << "strictly within";
}

TEST_F(SplitService, CrushesAboveThePlaneOrNothingWhenTheMeshIsBelow) {
  EXPECT_EQ(Splitter().Crush_1piece(Cake(), KordinataSplit::YYY, 0.6f), nullptr);
  EXPECT_FALSE(Splitter().Crush_3pieceMain(Cake(), KordinataSplit::YYY, 0.6f));
  Object* piece = Splitter().Crush_1piece(Cake(), KordinataSplit::XXX, 0.2f);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(MeshOn(*piece).SubMeshCount(), 3) << "the pressed band is a sub-mesh of its own";
  EXPECT_EQ(MeshOn(Named("Cake")).SubMeshCount(), 2) << "the target is not changed";

  Object& slab = Splitter().Crush_2piece(Cake(), KordinataSplit::XXX, -0.5f, 0.5f);
  const Engine::Mesh& drawn = MeshOn(slab);
  const auto& collider = slab.Require<Engine::MeshCollider>();
  ASSERT_EQ(collider.Triangles().size(), drawn.Triangles().size());
  // Corner by corner, as the drawn mesh is optimised and the collider is not.
  for (std::size_t i = 0; i < drawn.Triangles().size(); ++i) {
    const Vec3& corner = collider.Vertices()[collider.Triangles()[i]];
    const Vec3& drawnCorner = drawn.Vertices()[drawn.Triangles()[i]];
    EXPECT_FLOAT_EQ(corner.x, drawnCorner.x);
    EXPECT_FLOAT_EQ(corner.y, drawnCorner.y * 5);
    EXPECT_FLOAT_EQ(corner.z, drawnCorner.z * 0.8f);
  }

  EXPECT_TRUE(Splitter().Crush_3pieceMain(Cake(), KordinataSplit::YYY, 0.1f));
  EXPECT_NEAR(Volume(MeshOn(Named("Cake"))), wholeVolume * 0.6, 1e-4);
}

TEST_F(SplitService, TheTestKeysCutTheirOwnObject) {
  // The bench has nothing to cut: frames without a key pass quietly, and a key fails on it alone.
  Step(3);
  EXPECT_TRUE(TakeErrors().empty());
  GetWorld().Get<Engine::Input>().KeyDown(Engine::Key::N);
  Step();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Bench")));
  // N cuts at y = 0: the cake keeps its lower half, a new piece takes the upper.
  EXPECT_NEAR(Volume(MeshOn(Named("Cake"))), wholeVolume / 2, 1e-4);
  GetWorld().Get<Engine::Input>().KeyUp(Engine::Key::N);
  GetWorld().Get<Engine::Input>().KeyDown(Engine::Key::M);
  Step();
  // M cuts at 0.2, above what is left: an empty piece, and the cake keeps all with one more cap.
  EXPECT_NEAR(Volume(MeshOn(Named("Cake"))), wholeVolume / 2, 1e-4);
  EXPECT_EQ(MeshOn(Named("Cake")).SubMeshCount(), 4);
}

}  // namespace
}  // namespace Tests
