// Pooled effects by kind, and the element service's keyed pool.
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "framework/kit/effects/effect_manager.h"
#include "framework/kit/elements/element_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

// Loads small JSON scenes and checks two ways of lending objects: effects shown by kind through an
// `EffectManager`, and elements that an `ElementManager` copies from the templates among its
// children. A test loads a scene, borrows an object, lets time run or hides it, and reads from its
// active state whether it has gone back. Returned objects are lent again, so comparing addresses
// shows whether one really came back, and how often. The scene must be loaded before any helper
// that looks up a manager by object name.
class Effects : public WorldTest {
 protected:
  /// One pool of `Toxic` effects of the given variant, written as its component's member, and one
  /// of `DropWater` plain ones.
  void Load(const std::string& variant) {
    // `variant` fills the single `{}` and lands beside `ParticleSystem` in the same JSON object,
    // so it has to be one or more bare members such as `"Effect_magic": {}`, without outer braces
    // or a trailing comma. The doubled braces are `fmt` escapes for single ones.
    LoadObjects(fmt::format(R"([
      {{"name": "Services", "components": {{"EffectManager": {{}}}}}},
      {{"name": "Pools", "components": {{"EffectFactory": {{"effectSablonS": [
        {{"typeEffect": "Toxic", "sablon": "@Toxic", "poolSize": 2}},
        {{"typeEffect": "DropWater", "sablon": "@Drop", "poolSize": 1}}]}}}}}},
      {{"name": "Toxic", "active": false, "components": {{"ParticleSystem": {{"playOnAwake": false}}, {}}}}},
      {{"name": "Drop", "active": false, "components": {{"Effect_std": {{}}}}}}
    ])",
                            variant));
  }
  EffectManager& Manager() { return The<EffectManager>("Services"); }
  // Dereferences without a check, so it suits only a kind that has a pool. A call that may give
  // null goes through `Manager().Show` instead, as the test of kinds does.
  AbstractEffect& Show(Vec3 at) { return *Manager().Show(TypeEffect::Toxic, at); }
};

TEST_F(Effects, EachKindComesFromItsOwnPoolAndAnUnknownKindGivesNone) {
  Load(R"("Effect_balloon": {})");
  AbstractEffect& first = Show(Vec3(0, 4, 0));
  AbstractEffect& second = Show(kZero);
  EXPECT_NE(&first, &second);
  EXPECT_EQ(first.GetObject().Position(), Vec3(0, 4, 0));
  EXPECT_EQ(first.GetObject().Parent(), &Named("Pools"));
  EXPECT_EQ(Manager().Show(static_cast<TypeEffect>(12), kZero), nullptr);
  AbstractEffect* drop = Manager().Show(TypeEffect::DropWater, Vec3(1, 2, 3));
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->GetObject().Position(), Vec3(1, 2, 3));
  // Checks at 9.9 s and 10.1 s put the end of the plain effect at about ten seconds, with enough
  // room on both sides that the frame length doesn't decide the result.
  Run(9.9f);
  EXPECT_TRUE(drop->GetObject().IsActive());
  Run(0.2f);
  EXPECT_FALSE(drop->GetObject().IsActive());
  EXPECT_TRUE(first.GetObject().IsActive());  // A balloon stays until it is hidden.
  first.Hide();
  first.Hide();
  // Both pooled effects were out until `first` was hidden, so it is the only free one here. Had
  // the second `Hide` put it back again, the next `Show` would lend it twice. That next `Show`
  // finds both of the two pooled effects out and must still give an effect, not null.
  EXPECT_EQ(&Show(kZero), &first);
  EXPECT_NE(&Show(kZero), &first);  // Handed back once, so lent once.
}

TEST_F(Effects, TimedVariantsEndWhereAndWhenTheyShould) {
  struct Case {
    const char* variant;
    Vec3 from;
    float lifetime;
    Vec3 end;  ///< 0.05 s before it goes back.
  };
  // The first case covers 198 units in 4.95 s, which is 40 a second along negative z. The second
  // rises 7 units, from 3 to 10, and has to be within 0.05 of the top by 1.95 s.
  const std::vector<Case> cases = {
      {R"("Effect_Pulj": {})", kZero, 5, Vec3(0, 0, -198)},
      {R"("Effect_balloonUp": {}, "MeshFilter": {"mesh": "meshes/cube.json"}, "MeshRenderer": {})",
       Vec3(1, 3, 0), 2, Vec3(1, 10, 0)}};
  for (const Case& c : cases) {
    Load(c.variant);
    AbstractEffect& effect = Show(c.from);
    Object& object = effect.GetObject();
    // Only the rising balloon takes a material, so the cast skips this part for the other case.
    // The comparison is of pointers: the renderer must hold the very material it was given, not a
    // copy.
    if (auto* balloon = dynamic_cast<Effect_balloonUp*>(&effect)) {
      const auto paint = std::make_shared<Material>();
      balloon->SetMat(paint);
      EXPECT_EQ(object.RequireInChildren<Renderer>().SharedMaterial(), paint);
    }
    // The two runs bracket the end: for a lifetime of 5 s the effect is looked at after 4.95 s and
    // again after 5.05 s.
    Run(c.lifetime - 0.05f);
    EXPECT_TRUE(object.IsActive()) << c.variant;
    EXPECT_LT(glm::distance(object.Position(), c.end), 0.05f) << c.variant;
    Run(0.1f);
    EXPECT_FALSE(object.IsActive()) << c.variant;
  }
}

TEST_F(Effects, MagicGoesBackAfterThreeSecondsOfRealTimeEvenWithTimeStopped) {
  Load(R"("Effect_magic": {})");
  // This unchecked cast holds only because `Load` put `Effect_magic` on the template of the
  // `Toxic` pool.
  auto& magic = static_cast<Effect_magic&>(Show(Vec3(2, 0, 1)));
  EXPECT_EQ(magic.GetObject().Position(), Vec3(2, 0, 1));
  EXPECT_FALSE(magic.GetObject().Require<ParticleSystem>().IsPlaying());
  Run(5);
  EXPECT_TRUE(magic.GetObject().IsActive());  // Never without `Go_NewScale`.
  // Time is stopped before the countdown starts, so all of it passes at scale 0. A countdown in
  // scaled time would never end, and the effect would still be active after 3.1 s.
  GetWorld().GetTime().SetScale(0);
  magic.Go_NewScale(2);
  EXPECT_EQ(magic.GetObject().LocalScale(), Vec3(2));
  EXPECT_TRUE(magic.GetObject().Require<ParticleSystem>().IsPlaying());
  Run(2.9f);
  EXPECT_TRUE(magic.GetObject().IsActive());
  Run(0.2f);
  EXPECT_FALSE(magic.GetObject().IsActive());
}

TEST_F(Effects, ACanEatGrowsAndSpinsUntilHiddenAndItsSpinNeverReachesALaterLending) {
  Load(R"("Effect_CanEat": {})");
  auto& can = static_cast<Effect_CanEat&>(Show(Vec3(0, 0, 3)));
  Object& object = can.GetObject();
  EXPECT_EQ(object.Position(), Vec3(0, 0, 3));
  can.Go_NewScale(3);
  EXPECT_LT(object.LocalScale().x, 0.5f);
  // A quarter turn takes 0.7 s, so 1.05 s is one and a half of them, or 135 degrees. Growth has to
  // be over by then, while the spin goes on.
  Run(1.05f);
  EXPECT_NEAR(object.LocalScale().x, 3, 1e-3f);
  // A turn of 135 degrees about the vertical so far; at 2.8 s, four quarter turns: a whole one.
  EXPECT_NEAR(glm::length(object.LocalRotation() * kForward - Vec3(0.7071f, 0, -0.7071f)), 0,
              0.05f);
  Run(1.75f);
  EXPECT_NEAR(glm::length(object.LocalRotation() * kForward - kForward), 0, 0.05f);
  Run(1.4f);  // And on: at 4.2 s it faces back.
  EXPECT_NEAR(glm::length(object.LocalRotation() * kForward + kForward), 0, 0.05f);
  can.Hide();
  // The other pooled effect was never lent, so getting this one shows that the last returned goes
  // out first. The checks below mean something only on the same object: a spin or growth left
  // running from the first lending would overwrite the rotation and scale set by hand.
  ASSERT_EQ(&Show(kZero), &can);
  object.SetLocalRotation(kNoRotation);
  object.SetLocalScale(Vec3(1));
  Run(1);
  EXPECT_EQ(object.LocalRotation(), kNoRotation);
  EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST_F(Effects, ARowWithoutATemplateOrWithAnUnknownKindIsAClearError) {
  // The row has no `sablon`, and the message must name both the object that holds the row and the
  // row's kind.
  const std::string missing = ErrorFrom([&] {
    LoadObjects(R"([{"name": "Pools", "components": {"EffectFactory": {"effectSablonS": [
      {"typeEffect": "Toxic", "poolSize": 2}]}}}])");
  });
  EXPECT_NE(missing.find("Pools"), std::string::npos) << missing;
  EXPECT_NE(missing.find("Toxic"), std::string::npos) << missing;
  const std::string unknown = ErrorFrom([&] {
    LoadObjects(R"([{"name": "Pools", "components": {"EffectFactory": {"effectSablonS": [
      {"typeEffect": "Smoke", "poolSize": 2}]}}}])");
  });
  // The file and line of the row, and the name that is not a kind.
  EXPECT_NE(unknown.find(".json:2:"), std::string::npos) << unknown;
  EXPECT_NE(unknown.find("\"Smoke\" is not one of DropWater, Toxic"), std::string::npos) << unknown;
}

class Elements : public WorldTest {
 protected:
  // The template is turned by 90 degrees so that a copy which inherited its rotation would show.
  // `Shelf` is there only as a foreign parent for a lent element.
  void SetUp() override {
    LoadObjects(R"([
      {"name": "Elements", "components": {"ElementManager": {}}, "children": [
        {"name": "Sparkle", "position": [0, 2, 0], "rotation": [0, 90, 0], "components": {
          "ParticleSystem": {"playOnAwake": false},
          "ElementPartic8": {"typeElement": "CasinoItemBuyCanvas"}}}]},
      {"name": "Shelf"}
    ])");
  }
  ElementManager& Manager() { return The<ElementManager>("Elements"); }
};

TEST_F(Elements, AnEleventhCopyIsMadeAndEveryReturnIsKeptOnce) {
  constexpr TypeElement kKind = TypeElement::CasinoItemBuyCanvas;
  EXPECT_EQ(Manager().FreeCount(kKind), 10);
  EXPECT_FALSE(Named("Elements/Sparkle").IsActiveSelf());
  std::vector<AbstractElement*> lent;
  // Ten copies are free, so the eleventh request finds the pool empty and has to make one. The
  // manager then has twelve children: the template and eleven copies.
  for (int i = 0; i < 11; ++i) lent.push_back(&Manager().Get_element(kKind, Vec3(i, 0, 0)));
  EXPECT_EQ(Manager().FreeCount(kKind), 0);
  EXPECT_EQ(Named("Elements").ChildCount(), 12);
  EXPECT_TRUE(lent[3]->GetObject().IsActive());
  EXPECT_EQ(lent[3]->GetObject().Position(), Vec3(3, 0, 0));
  EXPECT_TRUE(lent[3]->GetObject().Require<ParticleSystem>().IsPlaying());
  EXPECT_EQ(lent[3]->GetObject().Rotation(), kNoRotation);  // Not the template's turn.
  lent[3]->GetObject().SetParent(&Named("Shelf"));

  // Returns run from 0 to 10, which makes `lent[10]` the last one back. If the extra `DoHide` on
  // `lent[0]` counted, there would be twelve free and `lent[0]` would go out next.
  for (AbstractElement* element : lent) element->DoHide();
  lent[0]->DoHide();
  EXPECT_EQ(Manager().FreeCount(kKind), 11);
  EXPECT_FALSE(lent[0]->GetObject().Require<ParticleSystem>().IsPlaying());
  EXPECT_EQ(lent[3]->GetObject().Parent(), &Named("Elements"));  // Back under the manager.
  EXPECT_EQ(&Manager().Get_element(kKind, kZero), lent[10]);     // The last back goes out first.

  // No template in this scene has the kind `not_`, so asking for it is an error that names the
  // kind, not a null result.
  EXPECT_NE(ErrorFrom([&] { Manager().Get_element(TypeElement::not_, kZero); }).find("not"),
            std::string::npos);
}

class ElementKinds : public WorldTest {};

TEST_F(ElementKinds, APaintedElementTakesItsCallersMaterialAndAPlainOneComesAndGoes) {
  LoadObjects(R"([
    {"name": "Kinds", "components": {"ElementManager": {}}, "children": [
      {"name": "Painted", "components": {"MeshFilter": {}, "MeshRenderer": {
        "materials": ["materials/sample_red.json"]}, "MaterialElement": {"count": 2}}},
      {"name": "Plain", "components": {
        "OneElement": {"typeElement": "CasinoItemBuyCanvas", "count": 1}}}]}
  ])");
  auto& manager = The<ElementManager>("Kinds");
  auto& painted =
      dynamic_cast<MaterialElement&>(manager.Get_element(TypeElement::not_, Vec3(1, 0, 0)));
  auto& renderer = painted.GetObject().Require<Engine::MeshRenderer>();
  const auto red = renderer.SharedMaterial();
  const auto blue = std::make_shared<Engine::Material>();
  // This swaps the material on the lent copy's renderer and leaves the red material itself alone,
  // which is why the template still has it.
  painted.Set_Material(blue);
  EXPECT_EQ(renderer.SharedMaterial(), blue);
  EXPECT_EQ(Named("Kinds/Painted").Require<Engine::MeshRenderer>().SharedMaterial(), red)
      << "the template keeps its own";

  AbstractElement& plain = manager.Get_element(TypeElement::CasinoItemBuyCanvas, kZero);
  EXPECT_NE(dynamic_cast<OneElement*>(&plain), nullptr);
  EXPECT_TRUE(plain.GetObject().IsActive());
  plain.DoHide();
  EXPECT_FALSE(plain.GetObject().IsActive());
  EXPECT_EQ(manager.FreeCount(TypeElement::CasinoItemBuyCanvas), 1);
  // Two copies were made and `painted` is still out, which leaves one.
  EXPECT_EQ(manager.FreeCount(TypeElement::not_), 1);
}

TEST_F(ElementKinds, TwoTemplatesOfOneKindAreReportedByName) {
  // Neither template names a kind, so both fall under `not_` and clash. The clash is collected as
  // a reported error and does not stop the load.
  LoadObjects(R"([{"name": "Kinds", "components": {"ElementManager": {}}, "children": [
    {"name": "First", "components": {"OneElement": {}}},
    {"name": "Second", "components": {"OneElement": {}}}]}])");
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"First\" and \"Second\" are both templates of the element \"not\""),
            std::string::npos)
      << errors[0];
}

}  // namespace
}  // namespace Tests
