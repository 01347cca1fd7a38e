/*
 * Checks the meshes that recipes build and the operations that edit them. MakeShape is tried on
 * each primitive for its counts, normals and closedness; mesh files are loaded from JSON, provided
 * in memory or shipped with the source, to see parts, colours and raw lists put together. The
 * editing tests call Mesh directly and follow how its index ranges shift when triangles are set,
 * appended or optimized. Throughout, each sub-mesh is a range of one common index list, so a
 * change to one range moves the start of those after it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_recipe.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using testing::HasSubstr;

// The cross product of two edges points where the triangle faces, and its length is twice the
// area. It is left unnormalized so that sums of it are weighted by area. Swapping two corners
// flips the sign, so it also shows the winding. The index must be the first of a triple.
Vec3 FaceNormal(const Mesh& mesh, std::size_t firstIndex) {
  const auto& v = mesh.Vertices();
  const auto& i = mesh.Triangles();
  return glm::cross(v[i[firstIndex + 1]] - v[i[firstIndex]],
                    v[i[firstIndex + 2]] - v[i[firstIndex]]);
}

struct ShapeCase {
  const char* name;
  MeshPart part;
  // For the bevelled box the expected numbers are 6 faces and 12 edge strips of two triangles each
  // plus 8 corner triangles, 12 + 24 + 8 = 44, with (6 + 12) * 4 + 8 * 3 = 96 corners.
  int triangles;
  /// The triangles of one flat face share its corners.
  int corners;
  // Also serves as the default of the next member, which works because members are initialized in
  // order. The arch is closed but not convex, so it overrides that default.
  bool isClosed;
  /// Every face looks away from the middle of its bounds.
  bool isConvex = isClosed;
};

class MeshShapes : public testing::TestWithParam<ShapeCase> {};

// Every primitive is flat-shaded, faces outward, and a solid leaves no hole: the area-weighted
// normals of a closed surface add up to nothing.
TEST_P(MeshShapes, AreFlatOutwardAndWhole) {
  const ShapeCase& shape = GetParam();
  const Mesh mesh = MakeShape(shape.part);
  // Stops the test on a wrong count, as the loop below reads the indices in threes.
  ASSERT_EQ(static_cast<int>(mesh.Triangles().size()), shape.triangles * 3);
  EXPECT_EQ(mesh.VertexCount(), shape.corners);
  EXPECT_NO_THROW(mesh.Check());

  Vec3 sum = kZero;
  for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
    const Vec3 face = FaceNormal(mesh, i);
    sum += face;
    const Vec3 unit = glm::normalize(face);
    for (std::size_t k = 0; k < 3; ++k) {
      // Both vectors have length 1, so a dot product of 1 means that the stored normal is the
      // face's own and was not smoothed with its neighbours.
      EXPECT_NEAR(glm::dot(mesh.Normals()[mesh.Triangles()[i + k]], unit), 1, 1e-4)
          << "triangle " << i / 3;
    }
    if (shape.isConvex) {
      // Compares the middle of the triangle with the middle of the bounds: a face that looks
      // outward has a dot product of at least 0, and the small tolerance absorbs rounding.
      const Vec3 center =
          (mesh.Vertices()[mesh.Triangles()[i]] + mesh.Vertices()[mesh.Triangles()[i + 1]] +
           mesh.Vertices()[mesh.Triangles()[i + 2]]) /
          3.0f;
      const Vec3 inside = mesh.GetBounds().Center();
      EXPECT_GE(glm::dot(face, center - inside), -1e-5) << "triangle " << i / 3 << " faces in";
    }
  }
  if (shape.isClosed) {
    EXPECT_LT(glm::length(sum), 1e-3) << "a hole in " << shape.name;
  }
}

// Leaves all but the shape at the defaults, so the expected counts depend on them: a cylinder has
// 12 sides, giving 24 side triangles and two caps of 10.
MeshPart Shape(MeshShape shape) { return MeshPart{.shape = shape}; }

// A sphere of 8 segments and 6 rings would have 8 * 6 * 2 = 96 triangles, but the two bands at the
// poles lose one per segment, which leaves 80. Each arch segment has four quads, or 8 triangles,
// and the feet add 2 each: 52. The soft ring is three bands of 10 quads between four circles, so
// 60 triangles on 40 corners. Quad and plane share no corners between triangles: 2 * 3 = 6 and 12
// * 3 = 36.
INSTANTIATE_TEST_SUITE_P(
    Primitives, MeshShapes,
    testing::Values(
        ShapeCase{"box", MeshPart{.size = {4, 1, 6}}, 12, 6 * 4, true},
        ShapeCase{"bevelled box", MeshPart{.size = {4, 1, 6}, .bevel = 0.2f}, 12 + 24 + 8,
                  (6 + 12) * 4 + 8 * 3, true},
        ShapeCase{"wedge", Shape(MeshShape::Wedge), 8, 2 * 3 + 3 * 4, true},
        ShapeCase{"cylinder", Shape(MeshShape::Cylinder), 24 + 20, 12 * 4 + 2 * 12, true},
        ShapeCase{"tapered", MeshPart{.shape = MeshShape::Cylinder, .taper = 0.5f}, 44,
                  12 * 4 + 2 * 12, true},
        ShapeCase{"cone", Shape(MeshShape::Cone), 12 + 10, 12 * 3 + 12, true},
        // The bands at the poles close in triangles, which share nothing.
        ShapeCase{"sphere", MeshPart{.shape = MeshShape::Sphere, .segments = 8, .rings = 6},
                  8 * 6 * 2 - 16, 8 * 4 * 4 + 16 * 3, true},
        ShapeCase{"arch", MeshPart{.shape = MeshShape::Arch, .segments = 6}, 6 * 8 + 2 * 2,
                  (6 * 4 + 2) * 4, true, false},
        ShapeCase{"quad", Shape(MeshShape::Quad), 2, 6, false},
        ShapeCase{"ring", MeshPart{.shape = MeshShape::Ring, .segments = 10}, 20, 20, false},
        ShapeCase{"softring", MeshPart{.shape = MeshShape::Ring, .segments = 10, .feather = 0.3f},
                  60, 40, false},
        ShapeCase{"plane", MeshPart{.shape = MeshShape::Plane, .cells = {2, 3}}, 12, 36, false}),
    [](const auto& info) {
      std::string name = info.param.name;
      // The test framework does not accept spaces in a test's name, so "bevelled box" becomes
      // "bevelledbox".
      std::erase(name, ' ');
      return name;
    });

TEST(MeshShapes, QuadFacesACameraLookingForwardAndPlaneAndRingFaceUp) {
  const Mesh quad = MakeShape(Shape(MeshShape::Quad));
  // Forward is +z, so a face seen by a camera that looks forward has to point to -z.
  EXPECT_LT(FaceNormal(quad, 0).z, 0);
  for (const MeshShape shape : {MeshShape::Plane, MeshShape::Ring}) {
    const Mesh flat = MakeShape(Shape(shape));
    for (std::size_t i = 0; i < flat.Triangles().size(); i += 3) {
      ASSERT_GT(FaceNormal(flat, i).y, 0) << NameOf(shape) << " triangle " << i / 3;
    }
  }
}

TEST(MeshShapes, ASoftRingFadesAtBothEdgesAndAnArchStandsOnItsFeet) {
  // A size of 10 puts the outer edge at radius 5, and inner is a share of that: 0.6 * 5 = 3. Those
  // two circles must be transparent and the ones between them opaque.
  const Mesh ring =
      MakeShape({.shape = MeshShape::Ring, .size = {10, 0, 10}, .inner = 0.6f, .feather = 0.25f});
  for (int i = 0; i < ring.VertexCount(); ++i) {
    const float radius = glm::length(ring.Vertices()[i]);
    const bool isEdge = std::abs(radius - 3) < 1e-3 || std::abs(radius - 5) < 1e-3;
    EXPECT_EQ(ring.Colors()[i].a, isEdge ? 0 : 1) << "at radius " << radius;
  }
  const Mesh arch = MakeShape({.shape = MeshShape::Arch, .size = {4, 3, 1}});
  // The arch is centred in x and z but starts at y = 0 instead of reaching below it: a height of 3
  // gives 0 to 3.
  EXPECT_TRUE(NearlyEqual(arch.GetBounds().min, Vec3(-2, 0, -0.5f)));
  EXPECT_TRUE(NearlyEqual(arch.GetBounds().max, Vec3(2, 3, 0.5f)));
}

class MeshFiles : public WorldTest {
 protected:
  // The name is fixed, and assets are shared by name. A test that wants a second mesh therefore
  // drops the world first.
  std::shared_ptr<Mesh> LoadMesh(const std::string& json) {
    GetWorld().GetAssets().Provide("meshes/test.json", json);
    return GetWorld().GetAssets().Load<Mesh>("meshes/test.json");
  }
};

TEST_F(MeshFiles, ComposePartsIntoSubMeshesWithColoursAndBounds) {
  const auto mesh = LoadMesh(R"({"parts": [
      {"shape": "box", "size": [4, 1, 6], "color": "#ff0000"},
      {"shape": "cone", "position": [0, 2, 0], "rotation": [0, 0, 180], "segments": 6,
       "color": "#0000ff", "subMesh": 1}]})");
  ASSERT_EQ(mesh->SubMeshCount(), 2);
  // The box has 12 triangles, so its range takes 36 indices and the cone's begins there. With 6
  // segments the cone has 6 side triangles and 4 in its base.
  EXPECT_EQ(mesh->GetSubMesh(0), (SubMesh{0, 36}));
  EXPECT_EQ(mesh->GetSubMesh(1), (SubMesh{36, (6 + 4) * 3}));
  EXPECT_EQ(mesh->Colors()[mesh->Indices(0)[0]], (Color{1, 0, 0, 1}));
  EXPECT_EQ(mesh->Colors()[mesh->Indices(1)[0]], (Color{0, 0, 1, 1}));
  EXPECT_TRUE(NearlyEqual(mesh->GetBounds().min, Vec3(-2, -0.5f, -3)));
  // The box ends at y = 0.5, so the top of 2.5 comes from the cone: its middle stands at 2 and
  // half its height lies above.
  EXPECT_TRUE(NearlyEqual(mesh->GetBounds().max, Vec3(2, 2.5f, 3)));
  // The upturned cone's point is at the bottom, and its base faces up.
  int facingUp = 0;
  // Counts indices and not vertices, so a corner used by several triangles counts each time: 4
  // base triangles give 12.
  for (int index : mesh->Indices(1)) facingUp += mesh->Normals()[index].y > 0.99f ? 1 : 0;
  EXPECT_EQ(facingUp, 4 * 3);
}

// Parts of one shape at one size are made once: each must still stand in its own place, turned
// its own way, in its own colour, and a part that differs in anything but those is made anew.
TEST_F(MeshFiles, PartsOfOneShapeKeepTheirOwnPlaceTurnAndColour) {
  const auto mesh = LoadMesh(R"({"parts": [
      {"shape": "box", "size": [2, 1, 4], "color": "#ff0000"},
      {"shape": "box", "size": [2, 1, 4], "position": [10, 0, 0], "rotation": [0, 90, 0],
       "color": "#00ff00"},
      {"shape": "box", "size": [2, 1, 4], "bevel": 0.1, "color": "#ffffff"},
      {"shape": "box", "size": [2, 1, 4], "position": [-10, 0, 0], "color": "#0000ff"}]})");
  // Vertices for a plain and a bevelled box: 24 and 96. Parts follow each other in the order of
  // the data, so they start at 0, 24, 48 and 144, and the total is 168.
  const int box = 6 * 4, bevelled = (6 + 12) * 4 + 8 * 3;
  ASSERT_EQ(mesh->VertexCount(), 3 * box + bevelled);
  // The run of vertices that one part should occupy, with the place, extent and colour it should
  // have there. The second box is turned by 90 degrees about y, so its 2 by 1 by 4 becomes 4 by 1
  // by 2.
  struct Expected {
    int first, count;
    Vec3 middle, size;
    Color color;
  };
  for (const Expected& part :
       {Expected{0, box, {0, 0, 0}, {2, 1, 4}, {1, 0, 0, 1}},
        Expected{box, box, {10, 0, 0}, {4, 1, 2}, {0, 1, 0, 1}},
        Expected{2 * box, bevelled, {0, 0, 0}, {2, 1, 4}, {1, 1, 1, 1}},
        Expected{2 * box + bevelled, box, {-10, 0, 0}, {2, 1, 4}, {0, 0, 1, 1}}}) {
    // Starts from the part's first vertex. Starting from an empty box at the origin would stretch
    // the bounds of the parts that stand at x = 10 and -10.
    Bounds bounds{mesh->Vertices()[part.first], mesh->Vertices()[part.first]};
    for (int i = part.first; i < part.first + part.count; ++i) {
      bounds.Include(mesh->Vertices()[i]);
      ASSERT_EQ(mesh->Colors()[i], part.color) << "vertex " << i;
    }
    EXPECT_TRUE(NearlyEqual(bounds.Center(), part.middle)) << "from vertex " << part.first;
    EXPECT_TRUE(NearlyEqual(bounds.Size(), part.size)) << "from vertex " << part.first;
  }
}

TEST_F(MeshFiles, RawListsKeepSharedCornersUnlessFlat) {
  // Written without the outer braces, so that the second load can add "flat" to the same lists.
  const std::string quad =
      R"("vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 1], [1, 0, 0]], "subMeshes": [[0, 1, 2, 0, 2, 3]])";
  const auto smooth = LoadMesh("{" + quad + "}");
  // The two triangles use corners 0 and 2 together, so 4 vertices do. Flat shading gives each
  // triangle its own three, which makes 6.
  EXPECT_EQ(smooth->VertexCount(), 4);
  EXPECT_TRUE(NearlyEqual(smooth->Normals()[0], kUp));
  // Takes the cached "meshes/test.json" away with the world, so the next load reads the new text.
  DropWorld();
  const auto flat = LoadMesh("{" + quad + R"(, "flat": true})");
  EXPECT_EQ(flat->VertexCount(), 6);
}

TEST_F(MeshFiles, RefuseIndicesPastTheVertices) {
  // There is only vertex 0, so index 3 has nothing to point at; the message must name both the
  // file and the problem.
  const std::string error =
      ErrorFrom([&] { LoadMesh(R"({"vertices": [[0, 0, 0]], "subMeshes": [[0, 0, 3]]})"); });
  EXPECT_THAT(error, HasSubstr("meshes/test.json"));
  EXPECT_THAT(error, HasSubstr("index"));
}

TEST_F(MeshFiles, ThatShipAllLoadWithMaterialsToMatch) {
  int meshes = 0;
  const std::filesystem::path meshFolder = SourceFolder() / "assets/meshes";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(meshFolder)) {
    if (!entry.is_regular_file()) continue;
    // Assets are named by their path below the folder with forward slashes, which generic_string
    // gives on every platform.
    const std::string name =
        "meshes/" + std::filesystem::relative(entry.path(), meshFolder).generic_string();
    const auto mesh = GetWorld().GetAssets().Load<Mesh>(name);
    EXPECT_GT(mesh->VertexCount(), 0) << name;
    EXPECT_NO_THROW(mesh->Check()) << name;
    ++meshes;
  }
  // Without this the test would pass on an empty folder, having checked nothing.
  EXPECT_GT(meshes, 0);
  const std::filesystem::path materialFolder = SourceFolder() / "assets/materials";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(materialFolder)) {
    if (!entry.is_regular_file()) continue;
    const std::string name =
        "materials/" + std::filesystem::relative(entry.path(), materialFolder).generic_string();
    // ErrorFrom returns an empty text when nothing was thrown; otherwise the comparison prints the
    // error.
    EXPECT_EQ(ErrorFrom([&] { GetWorld().GetAssets().Load<Material>(name); }), "");
    // A material names its shader without an ending, so "lit" needs a file "lit.frag" in the
    // shader folder.
    EXPECT_TRUE(
        std::filesystem::exists(SourceFolder() / "assets/shaders" /
                                (GetWorld().GetAssets().Load<Material>(name)->shader + ".frag")))
        << name;
  }
}

TEST(MeshEditing, SubMeshesMoveAlongWhenOneChanges) {
  Mesh mesh;
  mesh.SetVertices({kZero, kUp, kRight, kForward});
  mesh.SetSubMeshCount(3);
  mesh.SetTriangles({0, 1, 2}, 0);
  // Filled before sub-mesh 1, which is still empty, so this range starts at index 3. Setting
  // sub-mesh 1 next pushes its three indices in between and moves this one to 6.
  mesh.SetTriangles({0, 2, 3, 1, 2, 3}, 2);
  mesh.SetTriangles({3, 2, 1}, 1);
  EXPECT_EQ(mesh.Indices(0), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(mesh.Indices(1), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(mesh.Indices(2), (std::vector<int>{0, 2, 3, 1, 2, 3}));
  EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 2, 3, 1, 2, 3}));

  // Emptying the first range pulls the others forward by 3, from 3 to 0 and from 6 to 3, while
  // their sizes stay.
  mesh.SetTriangles({}, 0);
  EXPECT_EQ(mesh.GetSubMesh(1), (SubMesh{0, 3}));
  EXPECT_EQ(mesh.GetSubMesh(2), (SubMesh{3, 6}));
  // Nine indices are left, so a range of 6 from index 6 would end at 12, past the list. The next
  // two calls fail because two indices make no triangle and because the last sub-mesh is 2.
  EXPECT_THROW(mesh.SetSubMesh(0, {6, 6}), Error);
  EXPECT_THROW(mesh.SetTriangles({0, 1}, 1), Error);
  EXPECT_THROW(mesh.Indices(3), Error);
}

TEST(MeshEditing, ChangesAreCountedAndBoundsFollowThePositions) {
  Mesh mesh;
  const auto before = mesh.Version();
  mesh.SetVertices({{-1, 0, 0}, {3, 2, 1}});
  // The version only has to grow; by how much is left open.
  EXPECT_GT(mesh.Version(), before);
  EXPECT_EQ(mesh.GetBounds().min, Vec3(-1, 0, 0));
  EXPECT_EQ(mesh.GetBounds().max, Vec3(3, 2, 1));
  mesh.Clear();
  EXPECT_EQ(mesh.VertexCount(), 0);
  EXPECT_EQ(mesh.SubMeshCount(), 0);
}

TEST(MeshEditing, AppendingFillsTheNamedSubMeshMovesTheLaterOnesAndGrowsTheBounds) {
  Mesh piece;
  piece.SetVertices({kZero, kRight, kForward});
  piece.SetTriangles({0, 1, 2});
  Mesh mesh;
  // The mesh has no sub-meshes yet, so appending to 0 and then to 1 has to create them.
  mesh.Append(piece, Pose{{0, 0, 0}, kNoRotation, kOne}, 0);
  mesh.Append(piece, Pose{{10, 0, 0}, kNoRotation, kOne}, 1);
  // Into the first of two ranges: the second moves along and keeps its own triangles.
  mesh.Append(piece, Pose{{0, 5, 0}, kNoRotation, Vec3(-1, 1, 1)}, 0);
  // New vertices go to the end of the vertex list, as 6 to 8, although their triangle goes into
  // the first range. The indices of the second piece therefore stay 3, 4 and 5.
  EXPECT_EQ(mesh.VertexCount(), 9);
  EXPECT_EQ(mesh.GetSubMesh(0), (SubMesh{0, 6}));
  EXPECT_EQ(mesh.GetSubMesh(1), (SubMesh{6, 3}));
  EXPECT_EQ(mesh.Indices(1), (std::vector<int>{3, 4, 5}));
  // A scale of -1 along one axis mirrors the piece and would turn its face inside out. Swapping
  // the last two corners, 6, 8, 7 instead of 6, 7, 8, undoes that.
  EXPECT_EQ(mesh.Indices(0), (std::vector<int>{0, 1, 2, 6, 8, 7})) << "a mirrored piece turns";
  EXPECT_EQ(mesh.GetBounds().min, Vec3(-1, 0, 0));
  // Each limit comes from a different piece: x = 11 from the one at 10, x = -1 and y = 5 from the
  // mirrored one.
  EXPECT_EQ(mesh.GetBounds().max, Vec3(11, 5, 1));
  EXPECT_NO_THROW(mesh.Check());
}

TEST(MeshEditing, AppendingTintsTheColoursAndTurnsTheNormalsKeepingThemWhole) {
  Mesh piece;
  piece.SetVertices({kZero, kRight, kForward});
  piece.SetNormals({kUp, glm::normalize(Vec3(1, 1, 0)), kUp});
  piece.SetColors({Color{0.5f, 1, 1, 1}, Color{}, Color{}});
  piece.SetTriangles({0, 1, 2});
  Mesh mesh;
  const Color tint{1, 0.5f, 0.25f, 1};
  // A quarter turn about the vertical: up stays up, and +x turns to -z.
  mesh.Append(piece, Pose{kZero, FromEuler({0, 90, 0}), kOne}, 0, tint);
  // Twice as wide: a slanted normal leans toward the axis that did not grow.
  mesh.Append(piece, Pose{kZero, kNoRotation, Vec3(2, 1, 1)});
  ASSERT_EQ(mesh.VertexCount(), 6);
  // Tint and vertex colour are multiplied channel by channel: 0.5 * 1, 1 * 0.5 and 1 * 0.25. A
  // white vertex takes the tint itself, and a piece appended without a tint keeps its colours.
  EXPECT_TRUE(mesh.Colors()[0] == (Color{0.5f, 0.5f, 0.25f, 1}));
  EXPECT_TRUE(mesh.Colors()[1] == tint);
  EXPECT_TRUE(mesh.Colors()[3] == (Color{0.5f, 1, 1, 1}));
  EXPECT_TRUE(NearlyEqual(mesh.Normals()[0], kUp));
  EXPECT_TRUE(NearlyEqual(mesh.Normals()[1], glm::normalize(Vec3(0, 1, -1))));
  // Normals are divided by the scale where positions are multiplied: (1, 1, 0) at twice the width
  // becomes (0.5, 1, 0), then gets length 1 again. Multiplying would tilt it off the surface.
  EXPECT_TRUE(NearlyEqual(mesh.Normals()[4], glm::normalize(Vec3(0.5f, 1, 0))));
  // Gives back the spare room that growing lists keep, so capacity equals the 6 vertices and 6
  // indices in use.
  mesh.Compact();
  EXPECT_EQ(mesh.Vertices().capacity(), 6u);
  EXPECT_EQ(mesh.Triangles().capacity(), 6u);
}

TEST(MeshOptimizing, MergesIdenticalVerticesDropsUnusedOnesAndNumbersThemByFirstUse) {
  // Two quads of two triangles each, every corner its own vertex, in a shuffled order: the
  // diagonal corners of each quad are twins, a corner of the second quad differs only in its
  // texture coordinate, and vertex 9 is used by nothing.
  Mesh mesh;
  const std::vector<Vec3> places = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}};
  mesh.SetVertices({places[2],
                    places[0],
                    places[1],
                    places[3],
                    places[2],
                    places[0],
                    places[4],
                    places[1],
                    places[2],
                    {9, 9, 9},
                    places[1]});
  mesh.SetUv(
      {{1, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0}, {2, 0}, {1, 0}, {1, 1}, {0, 0}, {0.5f, 0}});
  // All corners get one colour, so colour cannot keep any twins apart.
  mesh.SetColor(Color{0.5f, 0.5f, 0.5f, 1});
  mesh.SetSubMeshCount(2);
  mesh.SetTriangles({1, 2, 0, 5, 4, 3}, 0);
  mesh.SetTriangles({10, 6, 8}, 1);
  // Has to follow the triangles it is computed from. Merging compares normals too, and since all
  // faces lie in one plane the corners in use get equal ones.
  mesh.RecalculateNormals();
  // Copies, because Optimize rewrites the lists in place and the loop below compares old with new.
  const std::vector<int> before = mesh.Triangles();
  const std::vector<Vec3> vertices = mesh.Vertices();
  const std::vector<Vec2> uv = mesh.Uv();
  const auto version = mesh.Version();

  mesh.Optimize();
  EXPECT_GT(mesh.Version(), version);
  // Numbered by first use: the old 1, 2, 0 become 0, 1, 2. Then 5 and 4 are twins of 1 and 0, so
  // they give 0 and 2, and 3 becomes 3. In the second range 10 becomes 4 because of its texture
  // coordinate, 6 becomes 5, and 8 is a twin of 0 again, so 2.
  EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 2}));
  EXPECT_EQ(mesh.SubMeshes(), (std::vector<SubMesh>{{0, 6}, {6, 3}}));
  ASSERT_EQ(mesh.VertexCount(), 6);
  ASSERT_EQ(mesh.Uv().size(), 6u);
  ASSERT_EQ(mesh.Normals().size(), 6u);
  ASSERT_EQ(mesh.Colors().size(), 6u);
  // Each corner still has the place and coordinate it had.
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(mesh.Vertices()[mesh.Triangles()[i]], vertices[before[i]]) << i;
    EXPECT_EQ(mesh.Uv()[mesh.Triangles()[i]], uv[before[i]]) << i;
  }
  EXPECT_EQ(mesh.GetBounds().max, Vec3(2, 1, 0)) << "the unused vertex no longer counts";

  // Vertices that differ only in their normals are not merged.
  Mesh folded;
  // Two triangles that meet at a right angle along the edge from the origin to kRight. The edge's
  // corners appear twice at equal places but with different normals, so all 6 stay.
  folded.SetVertices({kZero, kRight, kUp, kZero, kRight, kForward});
  folded.SetTriangles({0, 1, 2, 3, 5, 4});
  folded.RecalculateNormals();
  folded.Optimize();
  EXPECT_EQ(folded.VertexCount(), 6);

  Mesh broken;
  broken.SetVertices({kZero, kUp});
  // Index 2 is past the two vertices. Optimize must notice that before it changes a list, so that
  // a failed call leaves the mesh as it was.
  broken.SetTriangles({0, 1, 2});
  EXPECT_THROW(broken.Optimize(), Error);
  EXPECT_EQ(broken.Triangles(), (std::vector<int>{0, 1, 2})) << "nothing changed";
}

}  // namespace
}  // namespace Tests
