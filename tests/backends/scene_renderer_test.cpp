/*
 * Draws small worlds through the scene renderer and compares colours at world points or pixels
 * with what the light, blending and geometry should give. SceneRendering keeps the last picture,
 * so a test loads, draws and then samples it many times. LitField looks down at a crate on a
 * sunlit ground for shadows and edges, and FlatScene looks straight ahead at unlit or simply lit
 * things before white. Tests that change the world draw again before they sample, since the kept
 * picture does not follow the world.
 */
#include "backends/gles/scene_renderer.h"

#include <functional>
#include <memory>
#include <numeric>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "tests/backends/drawn_world.h"

namespace Tests {
namespace {

// The mean of the three colour channels, with alpha left out.
float Brightness(const Color& color) { return (color.r + color.g + color.b) / 3; }

/// Keeps the last picture, which `At` reads.
class SceneRendering : public DrawnWorld {
 protected:
  // Hides the base's Draw and keeps its result for the one-argument At. Draw has to come before
  // the first At, because the picture is empty until then.
  void Draw() { pixels_ = DrawnWorld::Draw(); }
  Color At(const Vec3& world) { return DrawnWorld::At(pixels_, world); }
  void Provide(const std::string& name, const std::string& contents) {
    GetWorld().GetAssets().Provide(name, contents);
  }

  std::vector<std::uint8_t> pixels_;
};

class LitField : public SceneRendering {
 protected:
  // `more` goes into the JSON array after the crate, so it is either empty or starts with a comma.
  // The crate is 2 on a side and centred at y = 1, so it stands on the ground with its top at y =
  // 2.
  void LoadField(const std::string& more = "") {
    Provide("materials/test_ground.json", R"({"colors": {"_Color": "#e0e0e0"}})");
    Provide("materials/test_red.json", R"({"colors": {"_Color": "#e03020"}})");
    LoadObjects(R"([
      {"name": "Camera", "tag": "MainCamera", "position": [0, 14, -14], "rotation": [45, 0, 0],
       "components": {"Camera": {"fieldOfView": 50}}},
      {"name": "Sun", "components": {"Light": {"shadowResolution": 1024}}},
      {"name": "Ground", "components": {"MeshFilter": {"mesh": "meshes/plane.json"},
          "MeshRenderer": {"materials": ["materials/test_ground.json"]}},
       "scale": [4, 1, 4]},
      {"name": "Crate", "position": [0, 1, 0], "scale": 2,
       "components": {"MeshFilter": {"mesh": "meshes/cube.json"},
                      "MeshRenderer": {"materials": ["materials/test_red.json"]}}})" +
                more + "]");
    // The sunlight travels toward +x and down at 45 degrees, so a thing's shadow falls to its
    // right and is as long as the thing is high: the crate's runs from x = 1 to x = 3.
    Named("Sun").SetRotation(LookRotation(glm::normalize(Vec3(1, -1, 0))));
    Step();
  }
};

// The lit shader gives albedo x (sky + sun x facing), and takes the shadow's share of the sun.
TEST_F(LitField, ShadowsTheGroundBehindACrateFromTheSun) {
  LoadField();
  Draw();
  context_.Snapshot(pixels_, "lit_field");
  const Light& sun = The<Light>("Sun");
  // The cosine between the ground's normal and the way to the sun, about 0.71 at 45 degrees.
  const float facing = glm::dot(kUp, -sun.Direction());
  const Vec3 albedo(0xe0 / 255.0f);
  const Vec3 sky(sun.skyColor.ToVec4()), light = Vec3(sun.color.ToVec4()) * sun.intensity;
  // The picture cannot hold more than 1 per channel, so the expected colour is cut off there as
  // well.
  const Vec3 sunlit = glm::min(albedo * (sky + light * facing), Vec3(1));
  // The shadow takes away only its share of the sun; the sky's light stays whole.
  const Vec3 shaded = albedo * (sky + light * facing * (1 - sun.shadowStrength));

  // The open point is on the crate's sunny side. The other, at x = 2.2, is within the shadow that
  // ends at 3.
  const Color open = At({-4, 0, 2});
  const Color shadow = At({2.2f, 0, 0});
  EXPECT_NEAR(open.r, sunlit.r, 0.05);
  EXPECT_NEAR(open.b, sunlit.b, 0.05);
  EXPECT_NEAR(shadow.r, shaded.r, 0.05);
  EXPECT_NEAR(shadow.b, shaded.b, 0.05);
  EXPECT_NEAR(Brightness(At({4, 0, 4})), Brightness(open), 0.03) << "beyond the shadow";

  const Color top = At({0, 2, 0});
  EXPECT_GT(top.r, 0.6f);
  EXPECT_LT(top.g, 0.35f);
}

// A big mesh is drawn in parts by place: a part that the camera does not see still shadows what
// it does see.
// A big mesh is drawn in parts by place: a part that the camera does not see still shadows what
// it does see.
TEST_F(LitField, APartOfABigMeshOutOfViewStillCastsItsShadowIntoIt) {
  // A wall left of the view, in the sun's way, and far off enough boxes to split the mesh.
  std::string parts;
  // Thirteen boxes 0.5 wide at steps of 0.5 join into one wall from z = -3.25 to 3.25. It is 8
  // high with its right face at x = -9.75, so at 45 degrees its shadow reaches to x = -1.75 and
  // covers the point at -4 read below.
  for (int i = 0; i <= 12; ++i) {
    parts += fmt::format(R"({{"shape": "box", "position": [-10, 4, {}], "size": [0.5, 8, 0.5]}},)",
                         -3 + i * 0.5f);
  }
  // Ten rows of twenty boxes, from z = 80 to 89, all in the same mesh as the wall.
  for (int i = 0; i < 200; ++i) {
    parts += fmt::format(R"({{"shape": "box", "position": [{}, 0.5, {}]}},)", i % 20, 80 + i / 20);
  }
  // Drops the comma after the last box, which JSON does not allow.
  parts.pop_back();
  Provide("meshes/test_wall.json", R"({"parts": [)" + parts + "]}");
  LoadField(R"(, {"name": "Wall", "components": {"MeshFilter": {"mesh": "meshes/test_wall.json"},
      "MeshRenderer": {"materials": ["materials/test_red.json"]}}})");
  // The wall must be left of the view, or the test would say nothing about parts that the camera
  // does not see.
  ASSERT_LT(Camera::Main(GetWorld())->WorldToViewportPoint({-9.7f, 8, 0}).x, 0)
      << "the wall is out of view";
  Draw();
  const Light& sun = The<Light>("Sun");
  const float facing = glm::dot(kUp, -sun.Direction());
  const Vec3 sky(sun.skyColor.ToVec4()), light = Vec3(sun.color.ToVec4()) * sun.intensity;
  const Vec3 shaded = Vec3(0xe0 / 255.0f) * (sky + light * facing * (1 - sun.shadowStrength));
  const Color shadow = At({-4, 0, 0});
  EXPECT_NEAR(shadow.r, shaded.r, 0.05);
  EXPECT_NEAR(shadow.b, shaded.b, 0.05);
  EXPECT_GT(Brightness(At({4, 0, 4})), Brightness(shadow) + 0.05f) << "and the open ground is lit";
}

TEST_F(LitField, SmoothsTheCratesEdges) {
  LoadField();
  // Turned so that its edges cross the pixel grid at a slant; an edge along the grid could be
  // sharp even with smoothing.
  Named("Crate").SetEuler({0, 30, 0});
  Draw();
  // Along each row, the first pixel that is no longer ground; on a slanted edge it is mostly a
  // blend of the two.
  const Vec3 middle = Camera::Main(GetWorld())->WorldToScreenPoint({0, 1, 0});
  // Taken near the picture's left edge. The crate's shadow falls to the right, so the walk from
  // here meets lit ground until it reaches the crate.
  const float ground = context_.PixelAt(pixels_, {5, middle.y}).g;
  int blended = 0;
  for (int row = 0; row < 12; ++row) {
    const float y = middle.y - 6 + static_cast<float>(row);
    for (float x = 5; x < middle.x; x += 1) {
      const float g = context_.PixelAt(pixels_, {x, y}).g;
      // Green tells the two apart: the ground has 0xe0 of it, the crate only 0x30.
      if (g < ground - 0.05f) {
        // Three pixels further in is taken as the crate's full colour. With ground at 0.8 and
        // crate at 0.15, a first pixel of 0.5 counts as blended, while one of 0.16 counts as a
        // sharp edge.
        const float crate = context_.PixelAt(pixels_, {x + 3, y}).g;
        if (g > crate + 0.05f) ++blended;
        break;
      }
    }
  }
  EXPECT_GE(blended, 8) << "of 12 rows";
}

TEST_F(LitField, DrawsTheFrameOfEveryPhysicsMomentAfterTheFrame) {
  LoadField();
  Draw();
  const Color before = At({-3, 0, -2});
  // Moved after a picture was drawn, so the second one must follow the new position and not repeat
  // the first.
  Named("Crate").SetPosition({-3, 1, -2});
  Step();
  Draw();
  // The crate's top face, at y = 2. Its red leads its green by far, while the ground's colour is
  // grey.
  EXPECT_GT(At({-3, 2, -2}).r - At({-3, 2, -2}).g, 0.4f) << "the crate where it went";
  EXPECT_LT(std::abs(Brightness(At({0, 0, -1.5f})) - Brightness(before)), 0.05f)
      << "the ground where it was";
}

// What has stood still is drawn into the sun's picture once and kept: once any of it changes, the
// frame is the one a renderer that has kept nothing draws.
TEST_F(LitField, ShadowsWhatStoodStillAsItIsOnceItChanges) {
  // `make` runs after the loop has built a new world, so it looks its objects up by name at that
  // moment and holds on to none from before.
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"the crate moved",
       [this] {
         Named("Crate").SetPosition({-3, 1, -2});
       }},
      {"the crate turned",
       [this] {
         Named("Crate").SetEuler({0, 30, 0});
       }},
      {"the crate hidden", [this] { Named("Crate").SetActive(false); }},
      {"the crate's shadow turned off", [this] { The<MeshRenderer>("Crate").castShadows = false; }},
      {"the crate's mesh made taller in place",
       [this] {
         // The mesh object stays the same and only its vertices change, so a renderer that went by
         // the object alone would keep the old shadow.
         const std::shared_ptr<Mesh> mesh = The<MeshFilter>("Crate").GetMesh();
         std::vector<Vec3> taller = mesh->Vertices();
         for (Vec3& vertex : taller) vertex.y *= 2;
         mesh->SetVertices(taller);
       }},
      {"the crate swaying in the wind for a while",
       [this] {
         Provide("materials/test_swaying.json",
                 R"({"colors": {"_Color": "#e03020"}, "floats": {"_Wind": 3}})");
         auto& graphics = GetWorld().Get<Graphics>();
         graphics.SetGlobalFloat("WindSpeed", 1.5f);
         graphics.SetGlobalFloat("BendAmount", 2);
         The<MeshRenderer>("Crate").SetSharedMaterial(
             GetWorld().GetAssets().Load<Material>("materials/test_swaying.json"));
         // Drawn on every step, so that a renderer which took the swaying crate for a still one
         // would have a stale shadow to show.
         for (int frame = 0; frame < 30; ++frame) {
           Step();
           Draw();
         }
       }},
      {"the camera turned",
       [this] {
         Named("Camera").SetEuler({40, 8, 0});
       }},
      {"the sun turned",
       [this] { Named("Sun").SetRotation(LookRotation(glm::normalize(Vec3(-1, -1, 0.5f)))); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // The renderer was made for this world, so it goes first. The next Draw makes a new one for
    // the new world, and no change carries over to the next case.
    renderer_.reset();
    DropWorld();
    LoadField();
    // The crate's own mesh, made before it stands still, so that changing it keeps its address.
    The<MeshFilter>("Crate").GetMesh();
    // Long enough for all of it to be kept.
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      Draw();
    }
    // The last picture of the unchanged scene, by a renderer that has had thirty frames to keep
    // things.
    const std::vector<std::uint8_t> before = pixels_;
    change.make();
    Step();
    Draw();
    const std::vector<std::uint8_t> kept = pixels_;
    // No step comes between the two draws, so both show the same moment and differ only in what
    // the renderer had kept.
    renderer_.reset();
    Draw();
    // Without a visible change, the comparison below would pass even if the renderer had missed
    // it.
    EXPECT_TRUE(kept != before) << "the change shows";
    // Adds 1 for each pair of bytes that are unequal: 1, 2, 3 against 1, 5, 3 gives 1.
    const auto differing = std::inner_product(kept.begin(), kept.end(), pixels_.begin(), 0,
                                              std::plus<>(), std::not_equal_to<>());
    EXPECT_EQ(differing, 0) << "bytes unlike a new renderer's";
  }
}

class FlatScene : public SceneRendering {
 protected:
  // The camera clears to white, so a spot where nothing is drawn reads 1 in every channel. Red,
  // green and blue things can each be told from it by a channel they lack. `objects` begins with a
  // comma here too.
  void LoadFlat(const std::string& objects) {
    LoadObjects(R"([{"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
        "components": {"Camera": {"orthographic": true, "orthographicSize": 5,
                                  "clearColor": "#ffffff"}}})" +
                objects + "]");
    Step();
  }
};

TEST_F(FlatScene, DrawsLaterCamerasOverTheirPartOfTheScreen) {
  Provide("materials/test_red.json", R"({"shader": "unlit", "colors": {"_Color": "#ff0000"}})");
  Provide("materials/test_blue.json", R"({"shader": "unlit", "colors": {"_Color": "#0000ff"}})");
  // The inset's camera stands 100 to the side with the blue square before it, far from the red
  // one, which reaches only to x = 10. It clears depth alone, so the red already drawn in its
  // quarter of the screen stays wherever blue does not cover it.
  LoadFlat(R"(,
    {"name": "Inset", "position": [100, 0, -10], "components": {"Camera": {"depth": 1,
        "orthographic": true, "orthographicSize": 1, "clear": "depth",
        "viewport": [0.5, 0.5, 0.5, 0.5]}}},
    {"name": "Red", "scale": 20, "components": {"MeshFilter": {"mesh": "meshes/quad.json"},
        "MeshRenderer": {"materials": ["materials/test_red.json"]}}},
    {"name": "Blue", "position": [100, 0, 0], "scale": 0.5,
     "components": {"MeshFilter": {"mesh": "meshes/quad.json"},
                    "MeshRenderer": {"materials": ["materials/test_blue.json"]}}})");
  Draw();
  const Vec2 size(kPixels);
  // Takes fractions of the picture from the bottom left: 0.75, 0.75 of 270 x 480 is the pixel at
  // 202, 360, the middle of the inset.
  auto pixel = [&](float x, float y) { return context_.PixelAt(pixels_, Vec2(x, y) * size); };
  EXPECT_GT(pixel(0.25f, 0.25f).r, 0.95f) << "the main camera's picture";
  EXPECT_GT(pixel(0.75f, 0.75f).b, 0.95f) << "the inset's object, in its middle";
  EXPECT_GT(pixel(0.55f, 0.55f).r, 0.95f) << "the inset keeps the picture it does not cover";
}

// Seen from behind, a face drawn from both sides is lit as its other side, which faces the sun
// here just as the front of a face turned toward the camera does.
TEST_F(FlatScene, LightsTheBackOfADoubleSidedFaceAsItsOtherSide) {
  // The two materials differ only in being double-sided, so the turned squares show what that
  // alone does.
  Provide("materials/test_lit.json", R"({"colors": {"_Color": "#e0e0e0"}})");
  Provide("materials/test_both.json", R"({"doubleSided": true, "colors": {"_Color": "#e0e0e0"}})");
  const auto quad = [](const char* name, float x, float turn, const char* material) {
    return fmt::format(R"(, {{"name": "{}", "position": [{}, 0, 0], "rotation": [0, {}, 0],
        "scale": 2, "components": {{"MeshFilter": {{"mesh": "meshes/quad.json"}},
        "MeshRenderer": {{"materials": ["{}"]}}}}}})",
                       name, x, turn, material);
  };
  LoadFlat(R"(, {"name": "Sun", "position": [0, 0, -20], "components": {"Light": {}}})" +
           quad("Front", -3, 0, "materials/test_lit.json") +
           quad("Back", 0, 180, "materials/test_both.json") +
           quad("Hidden", 3, 180, "materials/test_lit.json"));
  Draw();
  const Color front = At({-3, 0, 0});
  EXPECT_GT(Brightness(front), 0.8f) << "lit face on";
  const Color back = At({0, 0, 0});
  EXPECT_NEAR(back.r, front.r, 0.02);
  EXPECT_NEAR(back.b, front.b, 0.02);
  EXPECT_GT(At({3, 0, 0}).g, 0.98f) << "a one-sided face from behind is not drawn";
}

TEST_F(FlatScene, BlendsTransparentThingsOverWhatIsBehind) {
  Provide("materials/test_glass.json",
          R"({"shader": "unlit", "blend": "transparent", "colors": {"_Color": [1, 0, 0, 0.5]}})");
  LoadFlat(R"(, {"name": "Glass", "position": [0, 0, 0], "scale": 4,
      "components": {"MeshFilter": {"mesh": "meshes/quad.json"},
                     "MeshRenderer": {"materials": ["materials/test_glass.json"]}}})");
  Draw();
  const Color mixed = At({0, 0, 0});
  // Half red over white: red is 0.5 + 0.5 = 1, green and blue are 0 + 0.5.
  EXPECT_NEAR(mixed.r, 1, 0.02);
  EXPECT_NEAR(mixed.g, 0.5, 0.03);
  EXPECT_NEAR(mixed.b, 0.5, 0.03);

  // A lit glass lets the white through as well.
  The<MeshRenderer>("Glass").GetMaterial()->shader = "transparent";
  Draw();
  const Color lit = At({0, 0, 0});
  // Wider bounds than before, as the light now changes the red; green above 0.3 still needs white
  // from behind, because the glass has none.
  EXPECT_GT(lit.r, 0.6f);
  EXPECT_GT(lit.g, 0.3f);
  EXPECT_LT(lit.g, 0.8f);
  EXPECT_EQ(context_.ReadPixels()[3], 255) << "the picture stays opaque";
}

TEST_F(FlatScene, DrawsLinesSpritesAndParticles) {
  Provide("sprites/test_square.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
          R"(<rect width="64" height="64" fill="#0000ff"/></svg>)");
  // 64 pixels at 64 to the unit make a sprite one unit wide, which the object's scale doubles.
  Provide("sprites/test_square.json",
          R"({"texture": "sprites/test_square.svg", "pixelsPerUnit": 64})");
  LoadFlat(R"(,
    {"name": "Route", "components": {"LineRenderer": {"positions": [[-4, -3, 0], [4, -3, 0]],
        "style": {"startWidth": 0.8, "endWidth": 0.8, "startColor": "#00c000",
                  "endColor": "#00c000"}}}},
    {"name": "Badge", "position": [-2, 2, 0], "scale": 2,
     "components": {"SpriteRenderer": {"sprite": "sprites/test_square.json"}}},
    {"name": "Sparks", "position": [2, 2, 0], "components": {"ParticleSystem": {
        "rateOverTime": 0, "startSpeed": 0, "startSize": 2, "radius": 0, "startLifetime": 9,
        "startColor": "#ffd000", "bursts": [{"count": 5}]}}},
    {"name": "Shell", "position": [-2, 0, 0], "components": {"TrailRenderer": {"time": 5,
        "style": {"startWidth": 0.6, "endWidth": 0.6, "startColor": "#ff00ff",
                  "endColor": "#ff00ff"}}}})");
  // A trail is laid by movement, so the shell goes from x = -2 to 2 in twenty steps of 0.2 and is
  // not put there at once.
  for (int i = 1; i <= 20; ++i) {
    Named("Shell").SetPosition({-2 + i * 0.2f, 0, 0});
    Step();
  }
  Draw();
  context_.Snapshot(pixels_, "flat_scene");
  const Color route = At({0, -3, 0});
  EXPECT_LT(route.r, 0.2f);
  EXPECT_GT(route.g, 0.6f);
  const Color trail = At({0, 0, 0});
  EXPECT_GT(trail.r, 0.9f);
  EXPECT_LT(trail.g, 0.2f) << "the trail behind the shell";
  // The trail is 0.6 wide and reaches 0.3 to either side, so y = 0.6 must be white.
  EXPECT_GT(At({0, 0.6f, 0}).g, 0.9f) << "no wider than it should be";
  // Off the middle by 0.6 on both axes: a badge drawn without its scale would reach only 0.5 and
  // miss this point.
  const Color badge = At({-2.6f, 2.6f, 0});
  EXPECT_LT(badge.r, 0.1f);
  EXPECT_GT(badge.b, 0.9f);
  // With no speed and no radius, the five sparks lie on top of each other at one point. Their size
  // of 2 puts the edge 1 away, just past the 0.95 read last.
  const Color spark = At({2, 2, 0});
  EXPECT_GT(spark.r, 0.9f);
  EXPECT_LT(spark.b, 0.3f) << "soft in the middle, where it is most opaque";
  EXPECT_GT(At({2, 2.95f, 0}).b, spark.b) << "and fading out toward its edge";
}

// The route's dashes crawl by the texture's offset: a whole texture width later they look the
// same, half of one later the gaps are where the dashes were.
TEST_F(FlatScene, MovesDashesAlongALineByTheTextureOffset) {
  LoadFlat(R"(, {"name": "Route", "components": {"LineRenderer": {
      "materials": ["materials/route_dashes.json"], "positions": [[-5, 0, 0], [5, 0, 0]],
      "style": {"startWidth": 1, "endWidth": 1, "startColor": "#202020", "endColor": "#202020",
                "texture": "tile"}}}})");
  // Draws anew and notes at 21 points along the line, 0.25 apart, whether a dash is there.
  auto row = [&] {
    Draw();
    std::vector<bool> dark;
    for (float x = -2.5f; x <= 2.5f; x += 0.25f) dark.push_back(At({x, 0, 0}).r < 0.5f);
    return dark;
  };
  Material& dashes = *The<LineRenderer>("Route").GetMaterial();
  const std::vector<bool> start = row();
  // Both dashes and gaps must be among the points, or the comparisons below would hold for a plain
  // line too.
  EXPECT_NE(std::count(start.begin(), start.end(), true), 0);
  EXPECT_NE(std::count(start.begin(), start.end(), false), 0);
  dashes.SetTextureOffset("_MainTex", {-1, 0});
  EXPECT_EQ(row(), start);
  dashes.SetTextureOffset("_MainTex", {-0.5f, 0});
  const std::vector<bool> half = row();
  int swapped = 0;
  for (std::size_t i = 0; i < half.size(); ++i) swapped += half[i] != start[i] ? 1 : 0;
  // With 21 points, at least 11 must have changed over. Not all have to, since a point can fall on
  // the soft end of a dash or a dash can be longer than a gap.
  EXPECT_GT(swapped, static_cast<int>(half.size()) / 2);
}

TEST_F(FlatScene, ShowsMeshesChangedWhileRunningWithAMaterialPerSubMesh) {
  Provide("materials/test_red.json", R"({"shader": "unlit", "colors": {"_Color": "#ff0000"}})");
  Provide("materials/test_blue.json", R"({"shader": "unlit", "colors": {"_Color": "#0000ff"}})");
  // Two squares, one to each side, in sub-meshes of their own: the first takes the red material
  // and the second the blue.
  Provide("meshes/test_pair.json", R"({"parts": [
      {"shape": "quad", "position": [-2, 0, 0], "size": 2},
      {"shape": "quad", "position": [2, 0, 0], "size": 2, "subMesh": 1}]})");
  LoadFlat(R"(, {"name": "Pair", "components": {"MeshFilter": {"mesh": "meshes/test_pair.json"},
      "MeshRenderer": {"materials": ["materials/test_red.json", "materials/test_blue.json"]}}})");
  Draw();
  EXPECT_GT(At({-2, 0, 0}).r, 0.95f);
  EXPECT_GT(At({2, 0, 0}).b, 0.95f);

  const std::shared_ptr<Mesh> mesh = The<MeshFilter>("Pair").GetMesh();
  std::vector<Vec3> raised = mesh->Vertices();
  // Lifts both squares from around y = 0 to around y = 3, clear of where they were.
  for (Vec3& vertex : raised) vertex.y += 3;
  mesh->SetVertices(raised);
  // The second square's triangles are taken out before its sub-mesh is emptied. Given to sub-mesh
  // 0 they replace the first square's, whose vertices stay in the mesh but are no longer drawn.
  const std::vector<int> second = mesh->Indices(1);
  mesh->SetTriangles(second, 0);
  mesh->SetTriangles({}, 1);
  Draw();
  // Neither red nor blue has green in it, so a high green means the white behind.
  EXPECT_GT(At({-2, 0, 0}).g, 0.95f) << "nothing left where it was";
  EXPECT_GT(At({2, 0, 0}).g, 0.95f);
  // Red now, because the material goes with the sub-mesh and not with the vertices.
  EXPECT_GT(At({2, 3, 0}).r, 0.95f) << "the second square, now in the first sub-mesh";
  EXPECT_GT(At({-2, 3, 0}).g, 0.95f) << "the first square's triangles are gone";
}

}  // namespace
}  // namespace Tests
