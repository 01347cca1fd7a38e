/*
 * Drives the break service through a loaded scene: the service, a pool of fragments set up from a
 * template, and a wall whose mesh the test supplies. A break runs either at once through
 * BreakObject, or spread over frames between BreakObject_LazyStart and BreakObject_LazyFinish,
 * with Step moving the frames on. Results are read from the wall, the returned handle and the
 * pool's fragments that hold a record. Where exact pieces matter, the tests reseed the shared
 * random source and compare with RunBreak called directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "engine/base/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "framework/destruction/break/break_ob_manager.h"
#include "tests/destruction/wall_mesh.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

/// A tiny triangle at each point.
SourceMesh Specks(const std::vector<Vec3>& points) {
  SourceMesh mesh;
  for (const Vec3& p : points) {
    // Taken before the insert, so that the second point's triangle is 3, 4, 5. Read afterwards,
    // the indices would begin past the triangle's own vertices.
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {p, p + Vec3(0.1f, 0, 0), p + Vec3(0, 0.1f, 0)});
    mesh.uv.insert(mesh.uv.end(), {{0, 0}, {1, 0}, {0, 1}});
    mesh.triangles.insert(mesh.triangles.end(), {base, base + 1, base + 2});
  }
  // One submesh covers the whole list, counted in indices and not in triangles: two points give
  // {0, 6}.
  mesh.subMeshes = {{0, static_cast<int>(mesh.triangles.size())}};
  return mesh;
}

/// A tiny triangle at every point of a lattice of 0.5 over a cube of side 3: every box of side 1
/// about the centre holds some.
SourceMesh Cloud() {
  std::vector<Vec3> points;
  for (int i = 0; i < 7; ++i) {
    for (int j = 0; j < 7; ++j) {
      // Each axis runs from -1.5 to 1.5, so the middle speck, at i = j = k = 3, starts exactly at
      // the origin; 7 * 7 * 7 makes 343 specks.
      for (int k = 0; k < 7; ++k) points.push_back(Vec3(i, j, k) * 0.5f - Vec3(1.5f));
    }
  }
  return Specks(points);
}

// Builds a new mesh from the vertices, uv and triangles; the source's subMeshes are not passed on.
std::shared_ptr<Engine::Mesh> MeshOf(const SourceMesh& source) {
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->SetVertices(source.vertices);
  mesh->SetUv(source.uv);
  mesh->SetTriangles(source.triangles);
  return mesh;
}

/// Does what a test asks of it in its next frame step.
class FrameStep final : public Component {
 public:
  void HandleFrame() override {
    // The callback is taken out of act before it runs, so it runs once, and it may set act again
    // for a later frame without losing the new value.
    if (act) std::exchange(act, nullptr)();
  }
  std::function<void()> act;
};

class BreakService : public WorldTest {
 protected:
  // Scenes name this component in their JSON, so it is added in the constructor, ahead of every
  // Load.
  BreakService() { options.components.Add<FrameStep>(); }

  /// The service, its pool, and the wall's objects; `first` lists objects before the service's.
  void Load(const std::string& service, const std::string& wall,
            const std::string& fragment = R"("BreakOb_std": {})", const std::string& first = "") {
    // The parts are joined into one JSON array. `first` has to bring its own trailing comma, while
    // `wall` may list several objects but must not end in a comma, as the closing bracket follows
    // it. The pool starts with 2 fragments, fewer than the seven that some breaks here lend, so it
    // has to go beyond its starting size.
    LoadObjects("[" + first + R"(
      {"name": "Services", "components": {")" +
                service + R"(": {}}},
      {"name": "FragmentPool", "components": {"BreakObFactory": {"poolSize": 2, "sablon": "@Fragment"}}},
      {"name": "Fragment", "active": false, "components": {)" +
                fragment + R"(}, "children": [
        {"name": "Body", "components": {"Rigidbody": {"isKinematic": true}, "MeshCollider": {},
          "MeshFilter": {}, "MeshRenderer": {}}}]},
      )" + wall +
                "]");
  }

  // Finds the service by its interface, so the same tests' code works with BreakObManager and
  // BreakObManager_ZY. It looks it up on each call, so no reference is kept across DropWorld and
  // the next Load.
  IBreakObManager& Service() {
    return *Handle<IBreakObManager>(GetWorld().Find<IBreakObManager>());
  }
  // Gives access to what the tests read beside the interface, such as LazyCount. A test that loads
  // BreakObManager_ZY relies on this lookup finding it too.
  BreakObManager& Manager() { return *Handle<BreakObManager>(GetWorld().Find<BreakObManager>()); }

  // The scenes leave the MeshFilter without a mesh, so this has to run after each Load and before
  // the break.
  Object& Wall(const SourceMesh& mesh) {
    Object& wall = Named("Wall");
    wall.Require<Engine::MeshFilter>().SetSharedMesh(MeshOf(mesh));
    return wall;
  }

  /// The lent fragments, whatever their order.
  std::vector<AbstractBreakOb*> Lent() {
    std::vector<AbstractBreakOb*> lent;
    for (const auto& fragment :
         Named("FragmentPool").GetAllInChildren<AbstractBreakOb>(Among::All)) {
      // A record marks a fragment as lent. Parked fragments of a lazy break hold one already,
      // before their finish.
      if (fragment->Record() != nullptr) lent.push_back(fragment.Get());
    }
    return lent;
  }
};

// With countPowerBox 1 a point break lends a single fragment, which the tests using this wall
// assert. The length of 2 is measured in the world: at scale 2 the box has a side of 1 in the
// mesh's own units. With isNeedDelOb false the wall survives and can be looked at, or broken
// again.
const char* const kWall = R"({"name": "Wall", "position": [10, 2, -4], "rotation": [0, 90, 0],
  "scale": 2, "components": {"MeshFilter": {}, "MeshRenderer": {"materials": ["materials/sample_red.json"]},
  "BreakObTarget": {"isNeedDelOb": false, "countPowerBox": 1, "lengthPowerBox": 2,
    "typeBackWallOskol": "not"}}})";

TEST_F(BreakService, APointBreakFormsAroundTheBlastOfATurnedObjectAndLeavesTheRestStanding) {
  Load("BreakObManager", kWall);
  Object& wall = Wall(WallMesh({4, 2, 0.5f}, 16));
  // Read before the break, which puts the stand into this same filter.
  const int before = wall.Require<Engine::MeshFilter>().GetMesh()->VertexCount();
  // Local (1.5, 0, 0.25) of an object turned a quarter about y and scaled 2.
  const Vec3 blast = wall.WorldPose().TransformPoint(Vec3(1.5f, 0, 0.25f));
  Service().BreakObject(wall, blast);
  const std::vector<AbstractBreakOb*> lent = Lent();
  ASSERT_EQ(lent.size(), 1u);
  Object& body = lent[0]->MeshObject();
  const ParamMeshBreakOb& piece = lent[0]->Record()->paramMeshBreakOb;
  // Every vertex is drawn inside the box of side 2 about the blast, give or take the pulls.
  for (const Vec3& v : piece.newVertices) {
    // The piece's vertices are in the body's own space. A corner of a box of side 2 lies sqrt(3),
    // about 1.73, from its centre, so the limit of 2.5 leaves about 0.77 for the pulls.
    const Vec3 world = body.WorldPose().TransformPoint(v);
    EXPECT_LT(glm::length(world - blast), 2.5f) << world.x << " " << world.z;
  }
  // The piece is cut in the mesh's units, so the fragment needs the wall's scale of 2 to keep its
  // size in the world.
  EXPECT_EQ(lent[0]->GetObject().LocalScale(), Vec3(2));
  // The template's body is kinematic, so showing the fragment must have released it to the
  // physics.
  EXPECT_FALSE(body.Require<Engine::Rigidbody>().IsKinematic());
  EXPECT_EQ(body.Require<Engine::MeshRenderer>().SharedMaterials(),
            wall.Require<Engine::MeshRenderer>().SharedMaterials());
  // The stand keeps the untaken rest, with thin back walls, and makes no walls again.
  const auto& stand = *wall.Require<Engine::MeshFilter>().GetMesh();
  EXPECT_GT(stand.VertexCount(), 0);
  EXPECT_LT(stand.VertexCount(), 2 * before);
  EXPECT_NO_THROW(stand.Check());
  EXPECT_EQ(wall.Require<BreakObTarget>().typeBackWallStand, TypeBackWall::not_);
  Step();
  EXPECT_TRUE(Named("Wall").Get<BreakObTarget>() != nullptr) << "kept: isNeedDelOb is false";
}

TEST_F(BreakService, APushedFragmentFliesTowardWorldZWhenShownAtOnceAndOnlyFallsAfterALazyBreak) {
  // The wall is turned a quarter about y: the push is along the world's axes, not the piece's.
  Load("BreakObManager", kWall, R"("BreakOb_goZ": {})");
  Object& wall = Wall(WallMesh({4, 2, 0.5f}, 16));
  Service().BreakObject(wall, wall.WorldPose().TransformPoint(Vec3(1.5f, 0, 0.25f)));
  ASSERT_EQ(Lent().size(), 1u);
  const Vec3 pushed = Lent()[0]->MeshObject().Require<Engine::Rigidbody>().Velocity();
  EXPECT_GT(pushed.z, 10 * std::abs(pushed.x)) << pushed.x << " " << pushed.z;
  // The push climbs a tenth as fast as it goes forward. Taken as a ratio, the check does not
  // depend on how strong the push is.
  EXPECT_NEAR(pushed.z / pushed.y, 10, 0.01f);

  // This is the same wall again, kept by isNeedDelOb false and now holding the stand of the first
  // break. It is moved, and the blast is set at its new origin.
  Object& other = Named("Wall");
  other.SetPosition(Vec3(0, 50, 0));
  const auto handle = Service().BreakObject_LazyStart(other, other.Position());
  ASSERT_TRUE(handle);
  Step(2);
  Service().BreakObject_LazyFinish(handle);
  ASSERT_FALSE(handle->ListBreakOb.empty());
  for (const auto& fragment : handle->ListBreakOb) {
    // Read straight after the finish, before a step could add any speed from falling.
    EXPECT_EQ(fragment->MeshObject().Require<Engine::Rigidbody>().Velocity(), Vec3(0));
  }
}

TEST_F(BreakService, ABlastOutOfReachMakesNothingAndDestroysOnlyWhenAsked) {
  Load("BreakObManager", R"({"name": "Wall", "components": {"MeshFilter": {}, "MeshRenderer": {},
    "BreakObTarget": {}}}, {"name": "Plain", "components": {"MeshFilter": {}, "MeshRenderer": {}}})");
  Object& wall = Wall(WallMesh({1, 1, 1}, 2));
  Service().BreakObject(Named("Plain"), Vec3(0));
  EXPECT_EQ(Service().BreakObject_LazyStart(Named("Plain"), Vec3(0)), nullptr);
  EXPECT_EQ(Manager().LazyCount(), 0) << "nothing registered";
  // Unlike Plain, this object has settings, and isNeedDelOb is true by default. A blast 100 units
  // away forms no piece, yet the object still goes.
  Service().BreakObject(wall, Vec3(100, 0, 0));
  EXPECT_TRUE(Lent().empty());
  Step();
  EXPECT_EQ(GetWorld().Find<BreakObTarget>(), nullptr) << "destroyed all the same";
  EXPECT_NE(GetWorld().Find<Engine::MeshFilter>(), nullptr) << "no settings, no break";
}

TEST_F(BreakService, ABlastOfNoNumberOrAnObjectFlatOnOneAxisBreaksNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A world point cannot be brought into the mesh's units along an axis of scale 0, as that would
  // divide by zero. The x scale, which measures the boxes, stays 1 in each row, so only the blast
  // or the flat axis is at fault. Each row destroys its wall and therefore loads a world of its
  // own.
  for (const auto& [scale, blast] : {std::pair{Vec3(1), Vec3(nan, 0, 0)},
                                     {Vec3(1, 0, 1), Vec3(0)},
                                     {Vec3(1, 1, 0), Vec3(0, 0, 0.3f)}}) {
    Load("BreakObManager", R"({"name": "Wall", "components": {"MeshFilter": {},
      "MeshRenderer": {}, "BreakObTarget": {}}})");
    Object& wall = Wall(WallMesh({1, 1, 1}, 2));
    wall.SetLocalScale(scale);
    Service().BreakObject(wall, blast);
    EXPECT_TRUE(Lent().empty()) << scale.y << " " << scale.z;
    Step();
    EXPECT_EQ(GetWorld().Find<BreakObTarget>(), nullptr) << "destroyed as asked";
    DropWorld();
  }
}

TEST_F(BreakService, ALazyBreakParksItsFragmentsUntilTheFinishShowsThemAtOnce) {
  Load("BreakObManager", R"({"name": "Wall", "position": [0, 5, 0], "components": {"MeshFilter": {},
    "MeshRenderer": {}, "BreakObTarget": {"countPowerBox": 2, "lengthPowerBox": 1}}})");
  Object& wall = Wall(Cloud());
  // The pieces draw on this shared source. It is seeded right before the start and again before
  // RunBreak, so that both walks draw the same numbers in the same order.
  Engine::PlayRandom::Shared().Seed(3);
  const auto handle = Service().BreakObject_LazyStart(wall, wall.Position());
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->ListBreakOb.size(), 5u) << "the first stretch ends after five fragments";
  EXPECT_FALSE(handle->isAllMeshRedy);
  Step();
  ASSERT_EQ(handle->ListBreakOb.size(), 7u);
  EXPECT_TRUE(handle->isAllMeshRedy);
  for (const auto& fragment : handle->ListBreakOb) {
    // Until the finish a fragment waits far below the scene, and its body stays kinematic so that
    // it does not fall from there.
    EXPECT_EQ(fragment->GetObject().Position(), Vec3(0, -1000, 0));
    EXPECT_TRUE(fragment->MeshObject().Require<Engine::Rigidbody>().IsKinematic());
  }
  Step(3);
  EXPECT_NE(GetWorld().Find<BreakObTarget>(), nullptr) << "whole until the finish";

  // The same pieces in the same order as the walk by itself gives.
  BreakPlan plan;
  plan.countPowerBox = 2;
  Engine::PlayRandom::Shared().Seed(3);
  const BreakResult expected = RunBreak(Cloud(), plan);
  ASSERT_EQ(expected.pieces.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(handle->ListBreakOb[i]->Record()->paramMeshBreakOb, expected.pieces[i]) << i;
  }

  // The break is ready, so the finish does its work within the call: the fragments are at the
  // wall's position and released before any further step.
  Service().BreakObject_LazyFinish(handle);
  for (const auto& fragment : handle->ListBreakOb) {
    EXPECT_EQ(fragment->GetObject().Position(), Vec3(0, 5, 0));
    EXPECT_FALSE(fragment->MeshObject().Require<Engine::Rigidbody>().IsKinematic());
  }
  EXPECT_EQ(Manager().LazyCount(), 0);
  Service().BreakObject_LazyFinish(handle);  // gone: ignored
  Service().BreakObject_LazyFinish(nullptr);
  Step();
  EXPECT_EQ(GetWorld().Find<BreakObTarget>(), nullptr);
}

TEST_F(BreakService, ALazyBreakSpendsItsBudgetBoxByBoxAndIsReadyAFrameAfterItsLastBoxSpentIt) {
  // Reach 2 and side 1 visit (0,0,0), (0,0,1), (0,0,-1), (0,1,0), (0,-1,0), (1,0,0), (-1,0,0).
  const char* const reach2 = R"("countPowerBox": 2, "lengthPowerBox": 1)";
  // Reach 3 visits 25 boxes: the 21st is (-1,0,-1), the 22nd and 23rd (-1,1,0) and (-1,-1,0).
  const char* const reach3 = R"("countPowerBox": 3, "lengthPowerBox": 1)";
  // A grid of 3 by 3 by 3 cells of 1 over the specks, x outermost: cells 0, 21 and 26 hold them.
  const char* const grid = R"("typeBreakOb": "all", "lengthPowerBox": 1)";
  // The last speck's triangle reaches 3 on each axis, 2.9 + 0.1 on x and y, which makes the grid
  // three cells wide. The second speck falls into cell 2 * 9 + 1 * 3 + 0 = 21, the last into 2 * 9
  // + 2 * 3 + 2 = 26.
  const std::vector<Vec3> gridSpecks = {Vec3(0), Vec3(2.5f, 1.5f, 0.5f), Vec3(2.9f, 2.9f, 3)};
  struct Case {
    const char* what;
    const char* settings;
    std::vector<Vec3> specks;
    // What the start call must reach by itself, before any step: the number of fragments, and
    // whether the break is ready.
    std::size_t atStart;
    bool readyAtStart;
  };
  // The rows fit a cost of 5 for a fragment and 1 for an empty box, with a pause once the sum
  // passes 20. Four fragments and three empty boxes make 23, passed only at the last box, so all
  // pieces exist but readiness waits a frame. In the grid, cell 0 and twenty empty cells make 25
  // without a pause; the fragment of cell 21 then brings it, with two made.
  for (const Case& c : {
           Case{"one fragment", reach2, {Vec3(0)}, 1, true},
           Case{"4 fragments, the last box bringing the work to 23",
                reach2,
                {Vec3(0), Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(-1, 0, 0)},
                4,
                false},
           Case{"21 empty boxes pause", reach3, {Vec3(-1, 1, 0), Vec3(-1, -1, 0)}, 0, false},
           Case{"20 empty boxes do not", reach3, {Vec3(-1, 0, -1)}, 1, false},
           Case{"empty cells never pause a grid, the fragment after them does", grid, gridSpecks, 2,
                false},
       }) {
    SCOPED_TRACE(c.what);
    // Comparing the pointers is enough, since each row holds one of the three pointers above and
    // not a copy of its text.
    const bool isGrid = c.settings == grid;
    Load("BreakObManager", std::string(R"({"name": "Wall", "components": {"MeshFilter": {},
      "MeshRenderer": {}, "BreakObTarget": {"isNeedDelOb": false, )") +
                               c.settings + "}}}");
    Object& wall = Wall(Specks(c.specks));
    // Kept to show below that a ready break has not touched the wall's mesh yet.
    const int vertices = wall.Require<Engine::MeshFilter>().GetMesh()->VertexCount();
    const auto handle = Service().BreakObject_LazyStart(wall, Vec3(0));
    EXPECT_EQ(handle->ListBreakOb.size(), c.atStart);
    EXPECT_EQ(handle->isAllMeshRedy, c.readyAtStart);
    EXPECT_EQ(handle->paramMeshBreakOb_stand.has_value(), c.readyAtStart && !isGrid);
    Step();
    EXPECT_EQ(handle->ListBreakOb.size(), c.specks.size()) << "every box was visited";
    EXPECT_TRUE(handle->isAllMeshRedy);
    EXPECT_EQ(handle->paramMeshBreakOb_stand.has_value(), !isGrid) << "a grid has no stand";
    EXPECT_EQ(Manager().LazyCount(), 1) << "ready, and waiting for its finish";
    // The stand is written, and the walls given up, only at the finish.
    EXPECT_EQ(wall.Require<Engine::MeshFilter>().GetMesh()->VertexCount(), vertices);
    EXPECT_EQ(wall.Require<BreakObTarget>().typeBackWallStand, TypeBackWall::thin);
    DropWorld();
  }
}

TEST_F(BreakService, FinishingDuringTheSpreadDoesTheRestInTheNextFrame) {
  Load("BreakObManager_ZY", R"({"name": "Wall", "components": {"MeshFilter": {},
    "MeshRenderer": {}, "BreakObTarget": {"countPowerBox": 1, "lengthPowerBox": 0.5,
    "isNeedDelOb": false}}})");
  Object& wall = Wall(Cloud());
  const auto handle = Service().BreakObject_LazyStart(wall, Vec3(0));
  // The spread is still under way, so this only notes the wish to finish. The next frame forms the
  // remaining fragments, shows them all and drops the break from the count.
  Service().BreakObject_LazyFinish(handle);
  EXPECT_FALSE(handle->isAllMeshRedy);
  Step();
  EXPECT_TRUE(handle->isAllMeshRedy);
  EXPECT_EQ(Manager().LazyCount(), 0);
  EXPECT_GT(handle->ListBreakOb.size(), 5u);
  for (const auto& fragment : handle->ListBreakOb) {
    EXPECT_NE(fragment->GetObject().Position(), AbstractBreakOb::kParked);
  }
  // The scene leaves this setting at its default of fat, so not_ can only come from the finish.
  EXPECT_EQ(wall.Require<BreakObTarget>().typeBackWallOskol, TypeBackWall::not_);
}

TEST_F(BreakService, ALazyBreakStartedInAFrameStepGetsItsNextStretchOnlyInTheNextFrame) {
  // Every box of reach 2 makes a fragment: five in the first stretch, two in the next.
  const std::string wall = R"({"name": "Wall", "components": {"MeshFilter": {},
    "MeshRenderer": {}, "BreakObTarget": {"countPowerBox": 2, "lengthPowerBox": 1}}})";
  const std::string step = R"({"name": "Step", "components": {"FrameStep": {}}})";
  for (const bool before : {true, false}) {
    SCOPED_TRACE(before ? "stepping before the service" : "stepping after it");
    // The place of the step object decides whether the service still has its turn in the frame in
    // which the break starts. Listed first, it starts the break ahead of the service's own step,
    // which must not add a second stretch: that would make seven fragments in one frame and not
    // five.
    Load("BreakObManager", before ? wall : wall + ", " + step, R"("BreakOb_std": {})",
         before ? step + "," : "");
    Object& object = Wall(Cloud());
    std::shared_ptr<HandleLazyBreakOb> handle;
    // The handle is filled from inside the frame, so it stays null until the Step below has run
    // the callback.
    The<FrameStep>("Step").act = [&] { handle = Service().BreakObject_LazyStart(object, Vec3(0)); };
    Step();
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->ListBreakOb.size(), 5u) << "only the first stretch in its own frame";
    Step();
    EXPECT_EQ(handle->ListBreakOb.size(), 7u);
    EXPECT_TRUE(handle->isAllMeshRedy);
    DropWorld();
  }
}

TEST_F(BreakService, DeactivatingTheServiceStopsItsLazyBreaksForGood) {
  Load("BreakObManager", R"({"name": "Wall", "components": {"MeshFilter": {},
    "MeshRenderer": {}, "BreakObTarget": {"countPowerBox": 2, "lengthPowerBox": 1}}})");
  Object& wall = Wall(Cloud());
  const auto handle = Service().BreakObject_LazyStart(wall, Vec3(0));
  EXPECT_EQ(handle->breakObTarget.Get(), &wall.Require<BreakObTarget>());
  ASSERT_EQ(handle->ListBreakOb.size(), 5u);
  // Going inactive ends the break for good. The service is active again for the three later steps,
  // yet the two missing fragments are not made.
  Named("Services").SetActive(false);
  Step();
  Named("Services").SetActive(true);
  Step(3);
  EXPECT_EQ(handle->ListBreakOb.size(), 5u);
  EXPECT_FALSE(handle->isAllMeshRedy) << "never ready";
  // The call passes without effect: the break can no longer become ready, so it stays in the
  // count, its fragments stay parked and the wall stays whole.
  Manager().BreakObject_LazyFinish(handle);
  Step();
  EXPECT_EQ(Manager().LazyCount(), 1);
  for (const auto& fragment : handle->ListBreakOb) {
    EXPECT_EQ(fragment->GetObject().Position(), AbstractBreakOb::kParked);
  }
  EXPECT_NE(GetWorld().Find<BreakObTarget>(), nullptr) << "the object is kept whole";

  // Init starts a handle afresh.
  HandleLazyBreakOb other = *handle;
  // The copy already lists five fragments. These two fields are filled by hand, so that Init has
  // something to clear in each of the three.
  other.isAllMeshRedy = true;
  other.paramMeshBreakOb_stand = ParamMeshBreakOb{};
  other.Init(wall.Require<BreakObTarget>(), wall);
  EXPECT_TRUE(other.isLazyActiv);
  EXPECT_FALSE(other.isAllMeshRedy);
  EXPECT_TRUE(other.ListBreakOb.empty());
  EXPECT_FALSE(other.paramMeshBreakOb_stand.has_value());
  EXPECT_EQ(other.GOB.Get(), &wall);
}

TEST_F(BreakService, ABreakMeasuresItsBoxesByTheXScaleAndItsBlastInTheMeshsUnits) {
  // The three scales differ, so a value taken from the wrong axis shows in the pieces: the box
  // side is 2 / 2 = 1 by x, but would be 0.5 by y and 2 by z.
  Load("BreakObManager", R"({"name": "Wall", "position": [1, 2, 3], "scale": [2, 4, 1],
    "components": {"MeshFilter": {}, "MeshRenderer": {}, "BreakObTarget": {"isNeedDelOb": false,
    "countPowerBox": 2, "lengthPowerBox": 2, "widthWall": 0.35}}})");
  Object& wall = Wall(Cloud());
  Engine::PlayRandom::Shared().Seed(4);
  // The blast 2 units above the object: half a unit of the mesh's, scaled 4 on y.
  const auto handle = Service().BreakObject_LazyStart(wall, Vec3(1, 4, 3));
  Step();
  ASSERT_TRUE(handle->isAllMeshRedy);

  // Boxes of 2 / 2 mesh units on every axis, fat walls 0.35 deep, and a thin-walled stand.
  BreakPlan plan;
  plan.countPowerBox = 2;
  plan.length = 1;
  plan.posLocBoom = {0, 0.5f, 0};
  plan.widthWall = 0.35f;
  // The wall outlives this break, so the plan asks for the rest of its mesh as well.
  plan.wantsStand = true;
  Engine::PlayRandom::Shared().Seed(4);
  const BreakResult expected = RunBreak(Cloud(), plan);
  // Asserted and not just expected, because the loop indexes the handle's list by the number of
  // expected pieces.
  ASSERT_EQ(handle->ListBreakOb.size(), expected.pieces.size());
  for (std::size_t i = 0; i < expected.pieces.size(); ++i) {
    EXPECT_EQ(handle->ListBreakOb[i]->Record()->paramMeshBreakOb, expected.pieces[i]) << i;
    EXPECT_EQ(handle->ListBreakOb[i]->Record()->scaleOldOb, Vec3(2, 4, 1));
  }
  EXPECT_EQ(handle->paramMeshBreakOb_stand, expected.stand);
}

TEST_F(BreakService, TheSlabsStandLeavesTriggerAndMovesToItsLayerOnlyInABreakAtOnce) {
  for (const bool lazy : {false, true}) {
    SCOPED_TRACE(lazy ? "lazy" : "at once");
    Load("BreakObManager_ZY", R"({"name": "Wall", "components": {"MeshFilter": {},
      "MeshRenderer": {}, "BoxCollider": {"isTrigger": true}, "BreakObTarget": {
      "isNeedDelOb": false, "countPowerBox": 1, "lengthPowerBox": 0.5}}})");
    Object& wall = Wall(Cloud());
    if (lazy) {
      // Started and finished in one go, so the finish comes before the break is ready and takes
      // effect in the step that follows.
      Service().BreakObject_LazyFinish(Service().BreakObject_LazyStart(wall, Vec3(0)));
      Step();
    } else {
      Service().BreakObject(wall, Vec3(0));
    }
    EXPECT_EQ(wall.Require<BreakObTarget>().typeBackWallStand, TypeBackWall::not_) << "a stand";
    // Both ways leave a stand, but they treat the object differently. The break at once clears the
    // trigger flag and moves the wall to layer 10; the lazy one keeps the flag from the scene and
    // layer 0.
    EXPECT_EQ(wall.Require<Engine::Collider>().IsTrigger(), lazy);
    EXPECT_EQ(wall.Layer(), lazy ? 0 : 10);
    DropWorld();
  }
}

TEST_F(BreakService, SettingsAndThePoolStartFromTheirDefaults) {
  // Written out here because Load sets poolSize itself, which would hide the default.
  LoadObjects(R"([
    {"name": "FragmentPool", "components": {"BreakObFactory": {"sablon": "@Fragment"}}},
    {"name": "Fragment", "active": false, "components": {"BreakOb_std": {}}, "children": [
      {"name": "Body", "components": {"Rigidbody": {"isKinematic": true}, "MeshCollider": {},
        "MeshFilter": {}, "MeshRenderer": {}}}]},
    {"name": "Wall", "components": {"MeshFilter": {}, "MeshRenderer": {}, "BreakObTarget": {}}}])");
  // No break has run, yet the fragments are there: the pool is filled when the scene loads, not on
  // the first request.
  EXPECT_EQ(Named("FragmentPool").GetAllInChildren<AbstractBreakOb>(Among::All).size(), 100u);
  const BreakObTarget& settings = The<BreakObTarget>("Wall");
  EXPECT_TRUE(settings.isNeedDelOb);
  EXPECT_EQ(settings.typeBackWallOskol, TypeBackWall::fat);
  EXPECT_EQ(settings.typeBackWallStand, TypeBackWall::thin);
  EXPECT_EQ(settings.widthWall, 0.2f);
  EXPECT_EQ(settings.typeBreakOb, TypeBreakOb::part);
  EXPECT_EQ(settings.countPowerBox, 5);
  EXPECT_EQ(settings.lengthPowerBox, 1.5f);
}

TEST_F(BreakService, AnObjectDestroyedWhileItsBreakSpreadsEndsTheBreak) {
  Load("BreakObManager", R"({"name": "Wall", "components": {"MeshFilter": {}, "MeshRenderer": {},
    "BreakObTarget": {"countPowerBox": 4, "lengthPowerBox": 0.5}}})");
  Object& wall = Wall(Cloud());
  const auto handle = Service().BreakObject_LazyStart(wall, Vec3(0));
  EXPECT_EQ(Manager().LazyCount(), 1);
  // Destroyed between the start and the finish, with nobody calling the finish. The service has to
  // notice this in its own steps, drop the break and give the fragments back.
  wall.Destroy();
  Step(3);
  EXPECT_EQ(Manager().LazyCount(), 0);
  EXPECT_TRUE(Lent().empty()) << "its parked fragments went back";
  // The test still holds the handle after its break has ended, so a late finish must pass without
  // needing the wall.
  Service().BreakObject_LazyFinish(handle);
}

TEST_F(BreakService, GridFragmentsTakeTheParentsScaleToo) {
  Load("BreakObManager", R"({"name": "Stand", "scale": 2, "children": [{"name": "Wall",
    "scale": [1.5, 1, 1], "components": {"MeshFilter": {}, "MeshRenderer": {},
    "BreakObTarget": {"typeBreakOb": "all", "lengthPowerBox": 3}}}]})");
  Wall(WallMesh({2, 1, 1}, 4));
  Service().BreakObject(Named("Wall"), Vec3(0));
  const std::vector<AbstractBreakOb*> lent = Lent();
  ASSERT_FALSE(lent.empty());
  for (const AbstractBreakOb* fragment : lent) {
    // The scales multiply down the chain: 2 * (1.5, 1, 1) gives (3, 2, 2). The wall's own scale
    // alone would make the fragments half as large as the cells they came from.
    EXPECT_EQ(fragment->GetObject().LocalScale(), Vec3(3, 2, 2));
  }
}

TEST_F(BreakService, BadMeshesFailBeforeAnyFragment) {
  Load("BreakObManager", R"({"name": "Wall", "components": {"MeshFilter": {}, "MeshRenderer": {},
    "BreakObTarget": {}}})");
  SourceMesh noUv = WallMesh({1, 1, 1}, 2);
  Object& wall = Wall(noUv);
  // The mesh is built whole and then loses its uv, so only that is wrong with it. Both ways of
  // breaking must throw before they lend a fragment or register a lazy break, which leaves nothing
  // to undo.
  wall.Require<Engine::MeshFilter>().GetMesh()->SetUv({});
  EXPECT_THROW(Service().BreakObject(wall, Vec3(0)), Engine::Error);
  EXPECT_THROW(Service().BreakObject_LazyStart(wall, Vec3(0)), Engine::Error);
  EXPECT_EQ(Manager().LazyCount(), 0);
  EXPECT_TRUE(Lent().empty());
}

TEST_F(BreakService, AReusedFragmentStartsStillAndItsColliderStaysFinite) {
  Load("BreakObManager", R"({"name": "Wall", "components": {"MeshFilter": {}, "MeshRenderer": {},
    "BreakObTarget": {"isNeedDelOb": false, "countPowerBox": 1, "lengthPowerBox": 1}}})");
  Object& wall = Wall(WallMesh({1, 1, 1}, 4));
  Service().BreakObject(wall, Vec3(0.5f, 0.5f, 0.5f));
  ASSERT_EQ(Lent().size(), 1u);
  AbstractBreakOb& fragment = *Lent()[0];
  // Half a second of falling gives the body speed, so that a velocity of 0 after the reuse has to
  // come from a reset.
  Run(0.5f);
  auto& body = fragment.MeshObject().Require<Engine::Rigidbody>();
  EXPECT_GT(glm::length(body.Velocity()), 1.0f) << "it fell";
  // Hands the fragment back to the pool. The next Create is expected to return this very object,
  // so its old motion would show.
  fragment.Dispose();
  // The scale of 0 on y is the point of this record: the collider's points move by half a world
  // unit, which is 0.5 / 2 = 0.25 in mesh units on x and z, but would be a division by zero on y.
  ParamBreakObFactory record{RunBreak(WallMesh({1, 1, 1}, 4), BreakPlan{}).pieces.at(0),
                             Vec3(0),
                             Quat(1, 0, 0, 0),
                             Vec3(2, 0, 2),
                             {}};
  // Going to the factory directly lets the test choose the scale freely, without a wall and a
  // break.
  auto& factory = *GetWorld().CurrentScene().GetContainer().Resolve<AbstractBreakOb::Factory>();
  AbstractBreakOb& again = factory.Create(record);
  EXPECT_EQ(&again, &fragment);
  EXPECT_EQ(again.MeshObject().Require<Engine::Rigidbody>().Velocity(), Vec3(0));
  EXPECT_TRUE(again.MeshObject().Require<Engine::MeshCollider>().IsConvex());
  const auto& points = again.MeshObject().Require<Engine::MeshCollider>().Vertices();
  ASSERT_EQ(points.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    // One NaN or infinite coordinate makes the sum not finite, so a single check covers all three.
    EXPECT_TRUE(std::isfinite(points[i].x + points[i].y + points[i].z)) << i;
    // Each point is compared on one axis: points 0 and 3 on x, 1 and 4 on y, 2 and 5 on z.
    const float shift = points[i][i % 3] - record.paramMeshBreakOb.verticesForCol[i][i % 3];
    EXPECT_FLOAT_EQ(shift, i % 3 == 1 ? 0.0f : 0.25f) << "half a unit at scale 2, none at 0";
  }
}

}  // namespace
}  // namespace Tests
