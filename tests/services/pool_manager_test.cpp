/*
 * Tests how the pool copies its templates, lends the copies and takes them back. Most tests load a
 * pool from JSON, borrow with Get_element and return with DoHide, or let time run until an element
 * returns itself. Free copies of a kind work as a stack: the one made or returned last is lent
 * first, and a new copy is made when none is left. Identity is checked by comparing object
 * addresses, since copies share the name of their template.
 */
#include "framework/services/pool/pool_manager.h"

#include "engine/graphics/line_renderer.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "framework/services/pool/renderer_pool_elements.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using Corvane::IPoolManager;
using Corvane::TypePool;

class PoolManagerTest : public WorldTest {
 protected:
  /// A pool with three booms that go back by themselves after 1 s, and marks that do not.
  void LoadPool() {
    // The boom sets no time of its own, so the timer tests below rely on the default of one
    // second.
    LoadObjects(R"([{"name": "Pool", "components": {"PoolManager": {}}, "children": [
        {"name": "Boom", "position": [1, 2, 3],
         "components": {"TimePoolElem": {"_typePool": "boom1", "_countPool": 3}}},
        {"name": "Mark", "components": {"OnePoolElem": {"_typePool": "podsvetRed",
                                                        "_countPool": 2}}}]}])");
    pool = &The<Corvane::PoolManager>("Pool");
  }

  /// The copies and templates under the pool, active or not, of one name.
  int CountNamed(std::string_view name) {
    int count = 0;
    // The comparison adds 0 or 1. The template counts too, so three copies of Boom give 4.
    for (const auto& child : Named("Pool").Children()) count += child->Name() == name;
    return count;
  }

  // Null until LoadPool or the test itself sets it, so a pool has to be loaded before it is used.
  IPoolManager* pool = nullptr;
};

TEST_F(PoolManagerTest, MakesInactiveCopiesAndLendsTheLastMadeFirstThenGrows) {
  LoadPool();
  EXPECT_EQ(CountNamed("Boom"), 4);
  EXPECT_FALSE(Named("Pool/Boom").IsActiveSelf()) << "the template stays inactive";
  for (const auto& child : Named("Pool").Children()) {
    EXPECT_FALSE(child->IsActive());
    if (child->Name() == "Boom") {
      EXPECT_EQ(child->Position(), Vec3(1, 2, 3)) << "where its template is";
    }
  }

  std::vector<Object*> lent;
  for (int i = 0; i < 4; ++i) lent.push_back(&pool->Get_element(TypePool::boom1, {i, 0, 0}));
  const auto& children = Named("Pool").Children();
  // The children are the two templates, two marks, three booms and the new boom.
  EXPECT_EQ(lent[0], children[children.size() - 2].get());
  EXPECT_EQ(lent[2], children[children.size() - 4].get());
  EXPECT_EQ(CountNamed("Boom"), 5);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(lent[i]->IsActive());
    EXPECT_EQ(lent[i]->Position(), Vec3(i, 0, 0));
  }
}

TEST_F(PoolManagerTest, CopiesTheTemplatesFromTheLastChildToTheFirst) {
  // The children stand in the kinds' own order, so going by kind would copy them the other way.
  LoadObjects(R"([{"name": "Pool", "components": {"PoolManager": {}}, "children": [
      {"name": "Shell", "components": {"OnePoolElem": {"_typePool": "raketa1", "_countPool": 1}}},
      {"name": "Mark", "components": {"OnePoolElem": {"_typePool": "podsvetRed", "_countPool": 2}}},
      {"name": "Smoke", "components": {"OnePoolElem": {"_typePool": "smoke1", "_countPool": 1}}}]}])");
  std::vector<std::string> names;
  for (const auto& child : Named("Pool").Children()) names.push_back(child->Name());
  // The first three are the templates as written. The copies follow from the last template back:
  // one Smoke, two Marks, one Shell.
  EXPECT_EQ(names,
            (std::vector<std::string>{"Shell", "Mark", "Smoke", "Smoke", "Mark", "Mark", "Shell"}));
}

TEST_F(PoolManagerTest, CopiesOfAnActiveTemplateAreCreatedBeforeTheScenesFirstFrame) {
  // A pooled prop takes part in the scene's look only if it registers before the look is drawn.
  for (const char* material : {"base", "variant0", "variant1"}) {
    GetWorld().GetAssets().Provide(fmt::format("materials/test_{}.json", material),
                                   R"({"shader": "unlit"})");
  }
  LoadObjects(R"([{"name": "Colors", "components": {"ColorManager": {}}},
    {"name": "Pool", "components": {"PoolManager": {}}, "children": [
      {"name": "Prop", "components": {"OnePoolElem": {"_typePool": "empty", "_countPool": 1},
        "MeshRenderer": {"materials": ["materials/test_base.json"]},
        "AddColor": {"nMaterial": 0, "otherMaterials": ["materials/test_variant0.json",
                                                        "materials/test_variant1.json"]}}}]}])");
  Step();
  Object& prop = The<Corvane::PoolManager>("Pool").Get_element(TypePool::empty, kZero);
  // Either variant will do, so the check is only that the copy no longer has the base material. A
  // copy created after the look was drawn would still have it.
  EXPECT_NE(prop.Require<MeshRenderer>().SharedMaterials()[0],
            GetWorld().GetAssets().Load<Material>("materials/test_base.json"));
}

TEST_F(PoolManagerTest, LendsTheOneReturnedLastAndKeepsItsRotation) {
  LoadPool();
  Object& a = pool->Get_element(TypePool::podsvetRed, kZero);
  Object& b = pool->Get_element(TypePool::podsvetRed, kZero);
  // The turn and the new parent are changes a borrower might make. Returning undoes the parent but
  // leaves the rotation, and the next lend sets only the position.
  b.SetEuler({0, 90, 0});
  b.SetParent(&GetWorld().CreateObject("Vehicle"));
  pool->DoHide(a);
  pool->DoHide(b);
  EXPECT_FALSE(b.IsActive());
  EXPECT_EQ(b.Parent(), &Named("Pool")) << "back under the pool from wherever it was hung";

  Object& again = pool->Get_element(TypePool::podsvetRed, {5, 0, 5});
  EXPECT_EQ(&again, &b);
  EXPECT_EQ(again.Position(), Vec3(5, 0, 5));
  EXPECT_NEAR(again.Euler().y, 90, 1e-3);
  EXPECT_EQ(&pool->Get_element(TypePool::podsvetRed, kZero), &a);
}

TEST_F(PoolManagerTest, ReturningAFreeObjectTwiceLendsItOnce) {
  LoadPool();
  Object& a = pool->Get_element(TypePool::podsvetRed, kZero);
  pool->DoHide(a);
  // The pool holds two marks, and the other one is still free. If the second return added this one
  // again, both lends below would give the same object.
  pool->DoHide(a);
  Object& first = pool->Get_element(TypePool::podsvetRed, kZero);
  Object& second = pool->Get_element(TypePool::podsvetRed, kZero);
  EXPECT_NE(&first, &second);
}

TEST_F(PoolManagerTest, ATimedElementGoesBackByItselfAlsoWithTimeStopped) {
  LoadPool();
  // At scale 0 the scaled game time stands still, so the element can return only by unscaled time.
  // The runs reach 0.9 s and then 1.1 s, on either side of its one second.
  GetWorld().GetTime().SetScale(0);
  Object& boom = pool->Get_element(TypePool::boom1, kZero);
  Run(0.9f);
  EXPECT_TRUE(boom.IsActive());
  Run(0.2f);
  EXPECT_FALSE(boom.IsActive());
  EXPECT_EQ(&pool->Get_element(TypePool::boom1, kZero), &boom);
}

TEST_F(PoolManagerTest, AnEarlierLendsTimerLeavesALaterLendAlone) {
  LoadPool();
  Object& boom = pool->Get_element(TypePool::boom1, kZero);
  Run(0.5f);
  pool->DoHide(boom);
  EXPECT_EQ(&pool->Get_element(TypePool::boom1, kZero), &boom);
  // The first lend began at 0 and would end at 1 s; the second began at 0.5 s and ends at 1.5 s.
  // This run reaches 1.2 s, between the two, and the next one 1.6 s.
  Run(0.7f);
  EXPECT_TRUE(boom.IsActive()) << "the first lend's second ran out here";
  Run(0.4f);
  EXPECT_FALSE(boom.IsActive());
}

TEST_F(PoolManagerTest, MisuseIsAClearError) {
  LoadPool();
  EXPECT_EQ(ErrorFrom([&] { pool->Get_element(TypePool::smoke1, kZero); }),
            "Pool (PoolManager) has no template of the pooled kind \"smoke1\"");
  Object& stranger = GetWorld().CreateObject("Stranger");
  EXPECT_EQ(ErrorFrom([&] { pool->DoHide(stranger); }),
            "\"Stranger\" was not made by the pool Pool (PoolManager)");
  EXPECT_EQ(ErrorFrom([&] { pool->DoHide(Named("Pool/Mark")); }),
            "\"Pool/Mark\" was not made by the pool Pool (PoolManager)")
      << "a template is never lent, so never returned";

  // Each case is a list of template children that makes the loading of the pool itself fail.
  struct Case {
    const char* children;
    const char* error;
  };
  for (const Case& c : {
           Case{R"({"name": "A", "components": {"OnePoolElem": {"_typePool": "smoke1"}}},
                   {"name": "B", "components": {"OnePoolElem": {"_typePool": "smoke1"}}})",
                "\"B\" and \"A\" are both templates of the pooled kind \"smoke1\""},
           Case{R"({"name": "A", "components": {"OnePoolElem": {"_typePool": "smoke1",
                                                            "_countPool": -1}}})",
                "\"A\" asks for -1 copies of the pooled kind \"smoke1\""},
       }) {
    const std::string refused = ErrorFrom([&] {
      // Braces are doubled here because fmt reads this text as a format. The children are passed
      // in as an argument, which fmt does not scan, so theirs stay single.
      LoadObjects(fmt::format(
          R"([{{"name": "Pool", "components": {{"PoolManager": {{}}}}, "children": [{}]}}])",
          c.children));
    });
    // Looks for the message anywhere in the error, which leaves room for text that loading may put
    // around it.
    EXPECT_NE(refused.find(c.error), std::string::npos) << refused;
  }
}

TEST_F(PoolManagerTest, EffectsPlayTheirParticlesAndTrailsComeBackClear) {
  LoadObjects(R"([{"name": "Pool", "components": {"PoolManager": {}}, "children": [
      {"name": "Smoke", "components": {"PSPoolElem": {"_typePool": "smoke1", "_countPool": 1,
                                                      "timeHide": 2}},
       "children": [{"name": "Puff", "components": {"ParticleSystem": {"playOnAwake": false}}}]},
      {"name": "Shell", "components": {"TrailPoolElem": {"_typePool": "raketa1", "_countPool": 1},
                                       "TrailRenderer": {}}},
      {"name": "Beam", "components": {"LinePoolElem": {"_typePool": "empty", "_countPool": 1},
                                      "LineRenderer": {}}}]}])");
  pool = &The<Corvane::PoolManager>("Pool");

  // Stopped before the lend, so the two seconds of the smoke element can pass only in unscaled
  // time.
  GetWorld().GetTime().SetScale(0);
  Object& smoke = pool->Get_element(TypePool::smoke1, kZero);
  // The system sits on a child and has playOnAwake off, so it plays only if lending the element
  // starts it.
  EXPECT_TRUE(smoke.RequireInChildren<ParticleSystem>().IsPlaying());
  Run(2.1f);
  EXPECT_FALSE(smoke.IsActive()) << "back after two seconds of unscaled time";
  GetWorld().GetTime().SetScale(1);

  Object& shell = pool->Get_element(TypePool::raketa1, kZero);
  for (int i = 1; i <= 5; ++i) {
    shell.SetPosition({0, 0, i});
    Step();
  }
  // Without a trail from the first flight, the check after the second lend would prove nothing, so
  // the test stops here if there is none.
  ASSERT_GT(shell.Require<TrailRenderer>().PointCount(), 1);
  pool->DoHide(shell);
  // Lent again 45 units further on: points kept from the first flight would draw a line from there
  // to here.
  EXPECT_EQ(&pool->Get_element(TypePool::raketa1, {0, 0, 50}), &shell);
  Step();
  EXPECT_LE(shell.Require<TrailRenderer>().PointCount(), 1) << "no streak from the last flight";

  Object& beam = pool->Get_element(TypePool::empty, kZero);
  beam.Require<Corvane::LinePoolElem>().Set_line({1, 0, 0}, {2, 0, 0});
  EXPECT_EQ(beam.Require<LineRenderer>().positions, std::vector<Vec3>({{1, 0, 0}, {2, 0, 0}}));
}

}  // namespace
}  // namespace Tests
