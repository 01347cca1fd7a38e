/*
 * The tests build objects from JSON templates, by naming a template in a scene or by copying an
 * object at run time, and check what ends up in the result. The fixture first registers the
 * template texts under their paths, so that later loads find them by name. Two things are followed
 * throughout: references inside a copied tree must lead to the copy's own objects while those
 * leading out keep their target, and the journal written by the probes shows when their `Created`
 * and `Enabled` steps ran.
 */
#include "tests/engine/probe.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using Lines = std::vector<std::string>;

// Its references run down (`@Lid`, `@Handle`) and back up (`@Crate`), so a copy has links in both
// directions to set right. Three components write to the journal: the root's unlabelled probe as
// "Crate", the others as "extra" and "lid".
constexpr const char* kCrate = R"({
  "name": "Crate",
  "components": {
    "Probe": {"number": 1, "other": "@Lid", "others": ["@Lid", "@Handle"]},
    "OtherProbe#extra": {"label": "extra"}
  },
  "children": [
    {"name": "Lid", "components": {"Probe": {"label": "lid", "peer": "@Crate"}},
     "children": [{"name": "Handle"}]},
    {"name": "Label"}
  ]
})";

class Templates : public EngineTest {
 protected:
  void SetUp() override {
    // The inner template is provided under the path that the outer one names.
    GetWorld().GetAssets().Provide("templates/crate.json", kCrate);
    // A template that is an instance of another, under a name of its own.
    GetWorld().GetAssets().Provide("templates/big_crate.json", R"({
      "template": "templates/crate.json", "name": "BigCrate", "scale": 2,
      "components": {"Probe": {"number": 2}}})");
    GetWorld().GetAssets().Provide("palettes/warm.json", R"({"name": "warm", "shades": [1, 2]})");
  }
};

// Overrides are addressed by path from the instance's root, and null removes: here the component
// `OtherProbe#extra` and the child `Label`. Extra children are added beside the template's own.
// What is not mentioned stays as the template has it.
TEST_F(Templates, AnInstanceLaysItsOverridesOverTheTemplate) {
  LoadObjects(R"([
    {"name": "Outside"},
    {"template": "templates/crate.json", "position": [4, 0, 0],
     "components": {"Probe": {"number": 10}, "OtherProbe#extra": null},
     "overrides": {"Lid/Handle": {"active": false}, "Label": null, "Lid": {"components": {"Probe": {"number": 3}}}},
     "children": [{"name": "Extra"}]}
  ])");
  // The instance gives no name, so it takes the template's.
  Object& crate = Named("Crate");
  EXPECT_EQ(crate.Position(), Vec3(4, 0, 0));
  const Probe& probe = crate.Require<Probe>();
  EXPECT_EQ(probe.number, 10);
  EXPECT_EQ(crate.Get<OtherProbe>(), nullptr);
  EXPECT_EQ(&*probe.other, &Named("Crate/Lid"));
  EXPECT_FALSE(Named("Crate/Lid/Handle").IsActiveSelf());
  EXPECT_EQ(crate.Find("Label"), nullptr);
  EXPECT_NE(crate.Find("Extra"), nullptr);
  const Probe& lid = Named("Crate/Lid").Require<Probe>();
  // Overriding one field leaves its neighbours: the label still comes from the template, while the
  // number is the override's 3.
  EXPECT_EQ(lid.label, "lid");
  EXPECT_EQ(lid.number, 3);
  EXPECT_EQ(&*lid.peer, &probe);
  ASSERT_EQ(probe.others.size(), 2u);
  // The second entry leads to the handle that an override made inactive; being inactive does not
  // break a reference.
  EXPECT_EQ(&*probe.others[1], &Named("Crate/Lid/Handle"));
}

TEST_F(Templates, ATemplateMayBeAnInstanceOfAnother) {
  LoadObjects(R"([{"template": "templates/big_crate.json"}])");
  Object& crate = Named("BigCrate");
  EXPECT_EQ(crate.LocalScale(), Vec3(2));
  // The layers apply from the inside out: the crate's 1 is replaced by the 2 of the template built
  // on it.
  EXPECT_EQ(crate.Require<Probe>().number, 2);
  // The inner template's own references still find the object under its new name.
  EXPECT_EQ(&*Named("BigCrate/Lid").Require<Probe>().peer, &crate.Require<Probe>());
}

TEST_F(Templates, ACopyPointsIntoItselfAndRunsItsStepsBeforeReturning) {
  LoadObjects(R"([{"name": "Outside"}, {"name": "Shelf", "position": [0, 5, 0]},
                  {"template": "templates/crate.json",
                   "children": [{"name": "Pointer", "components": {"Probe": {"other": "@Outside"}}}]}])");
  // Drops what loading wrote, so the next read holds the steps of the copy alone.
  TakeJournal();
  const Object& original = Named("Crate");
  Object& copy =
      GetWorld().Instantiate(original, {.parent = &Named("Shelf"), .position = Vec3(1, 2, 3)});
  // The steps have run when `Instantiate` returns, with no frame between. Each component of the
  // tree is created before the first is enabled, both in tree order, so an `Enabled` step can
  // count on the whole copy being there.
  EXPECT_EQ(TakeJournal(),
            (Lines{"Crate.Created", "extra.Created", "lid.Created", "Pointer.Created",
                   "Crate.Enabled", "extra.Enabled", "lid.Enabled", "Pointer.Enabled"}));
  EXPECT_EQ(copy.Path(), "Shelf/Crate");
  EXPECT_EQ(copy.Position(), Vec3(1, 2, 3));
  // The position asked for is in world space. The shelf stands at y = 5, so y = 2 becomes 2 - 5 =
  // -3 locally.
  EXPECT_EQ(copy.LocalPosition(), Vec3(1, -3, 3));

  const Probe& probe = copy.Require<Probe>();
  EXPECT_EQ(&*probe.other, copy.Find("Lid"));
  EXPECT_EQ(&*probe.others[1], copy.Find("Lid/Handle"));
  // A reference out of the copied tree keeps its target.
  EXPECT_EQ(&*copy.Find("Pointer")->Require<Probe>().other, &Named("Outside"));
  EXPECT_EQ(&*copy.Find("Lid")->Require<Probe>().peer, &probe);
  EXPECT_EQ(probe.number, 1);
}

// A loaded template is an inactive object that runs no steps, and loading the same path again
// gives the same object.
TEST_F(Templates, CopiesOfATemplateFileStartAndTheTemplateDoesNot) {
  LoadObjects("[]");
  const Object& crate = GetWorld().GetAssets().LoadTemplate("templates/crate.json");
  EXPECT_FALSE(crate.IsActive());
  EXPECT_TRUE(TakeJournal().empty());
  EXPECT_EQ(&GetWorld().GetAssets().LoadTemplate("templates/crate.json"), &crate);

  Object& copy = GetWorld().Instantiate(crate, {.isActive = false});
  EXPECT_TRUE(TakeJournal().empty());
  copy.SetActive(true);
  // The steps were held back while the copy was inactive. Activating it runs `Created` and
  // `Enabled` for three components, six lines.
  EXPECT_EQ(TakeJournal().size(), 6u);
  EXPECT_EQ(&copy.GetScene(), &GetWorld().CurrentScene());
  // A copy of a copy inside the original: the copy was listed before it was placed.
  Object& inner = GetWorld().Instantiate(copy, {.parent = &copy});
  EXPECT_EQ(inner.Path(), "Crate/Crate");
  // Just `Lid` and `Label`: the new object, placed under the very one it was copied from, is not
  // copied into itself.
  EXPECT_EQ(inner.ChildCount(), 2);
}

// A string names an asset file and an object in its place defines the asset on the spot. Objects
// that name the same file, and copies of them, end up with equal palettes.
TEST_F(Templates, AssetsLoadOnceAndMayStandInline) {
  LoadObjects(R"([
    {"name": "A", "components": {"PalettePainter": {"palette": "palettes/warm.json"}}},
    {"name": "B", "components": {"PalettePainter": {"palette": "palettes/warm.json"}}},
    {"name": "C", "components": {"PalettePainter": {"palette": {"name": "cold", "shades": [3]}}}}
  ])");
  EXPECT_EQ(The<PalettePainter>("A").palette, The<PalettePainter>("B").palette);
  EXPECT_EQ(The<PalettePainter>("A").palette->shades, (std::vector<float>{1, 2}));
  EXPECT_EQ(The<PalettePainter>("C").palette->name, "cold");
  const Object& copy = GetWorld().Instantiate(Named("A"));
  EXPECT_EQ(copy.Require<PalettePainter>().palette, The<PalettePainter>("A").palette);
}

// Without the leading `@` the string is taken as the path of a template, not as the name of an
// object in the scene. The field then leads to the inactive template itself, and a copy made from
// it is active by default.
TEST_F(Templates, AFieldMayNameATemplateFile) {
  LoadObjects(
      R"([{"name": "Spawner", "components": {"Probe": {"other": "templates/crate.json"}}}])");
  const Object& crate = *The<Probe>("Spawner").other;
  EXPECT_EQ(crate.Name(), "Crate");
  EXPECT_FALSE(crate.IsActive());
  Object& made = GetWorld().Instantiate(crate);
  EXPECT_TRUE(made.IsActive());
  // A copy of the spawner still means the template, which is outside the copied tree.
  EXPECT_EQ(&*GetWorld().Instantiate(Named("Spawner")).Require<Probe>().other, &crate);
}

}  // namespace
}  // namespace Tests
