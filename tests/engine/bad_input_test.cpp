/*
 * Feeds broken scenes to the loader and checks that each is refused with one exact message while
 * the running scene stays as it was. Each row of kBadScenes becomes a test of its own through
 * BadInput, which loads a good scene first, then the bad one, and then lets the good one run a
 * frame. The last test takes the other way in, a requested scene change, where the failure is
 * logged instead of thrown.
 */
#include "tests/engine/probe.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

// One broken scene and the whole message it must cause. The text is compared exactly, so a change
// of wording in the loader means a change here.
struct BadScene {
  // Also gives the test its name once spaces and signs are dropped, so two rows must still differ
  // after that.
  const char* fault;
  const char* scene;
  const char* error;
};

/// Template files that the bad scenes lean on.
constexpr std::pair<const char*, const char*> kTemplates[] = {
    {"templates/loop.json", R"({"name": "Loop", "template": "templates/loop.json"})"},
    {"templates/ping.json",
     R"({"name": "Ping", "children": [{"template": "templates/pong.json"}]})"},
    {"templates/pong.json",
     R"({"name": "Pong", "children": [{"template": "templates/ping.json"}]})"},
    {"templates/broken.json",
     "{\"name\": \"Broken\",\n \"components\": {\"Probe\": {\"number\": true}}}"},
    {"templates/fine.json", R"({"name": "Fine", "children": [{"name": "Part"}]})"},
};

const BadScene kBadScenes[] = {
    {"not JSON", "{\"objects\": [\n{\"name\": \"A\"},\n]}",
     "scenes/bad.json:3: not valid JSON: syntax error while parsing value - unexpected ']'; "
     "expected '[', '{', or a literal"},
    {"a key twice", "{\"objects\": [\n{\"name\": \"A\", \"name\": \"B\"}]}",
     "scenes/bad.json:2: \"name\" is given twice"},
    {"an unknown key of an object", "{\"objects\": [\n{\"name\": \"A\", \"colour\": 1}]}",
     "scenes/bad.json:2: \"colour\": unknown key"},
    {"an unknown component", "{\"objects\": [{\"name\": \"A\",\n \"components\": {\"Nope\": {}}}]}",
     "scenes/bad.json:2: \"Nope\": unknown component"},
    {"an unknown field", "{\"objects\": [{\"components\": {\"Probe\": {\n\"speed\": 1}}}]}",
     "scenes/bad.json:2: \"speed\": unknown field (known: label, number, other, peer, others)"},
    {"a wrong type", "{\"objects\": [{\"components\": {\"Probe\": {\n\"number\": \"ten\"}}}]}",
     "scenes/bad.json:2: \"number\": expected a number, found text"},
    {"a fraction for a whole number",
     "{\"objects\": [{\"components\": {\"Probe\": {\"number\": 1.5}}}]}",
     "scenes/bad.json:1: \"number\": expected a whole number"},
    {"a wrong type of an object key", "{\"objects\": [{\"name\": \"A\",\n\"position\": [1, 2]}]}",
     "scenes/bad.json:2: \"position\": expected a list of 3 numbers"},
    {"an unknown layer", "{\"objects\": [{\"name\": \"A\",\n\"layer\": \"Nowhere\"}]}",
     "scenes/bad.json:2: \"layer\": there is no layer \"Nowhere\""},
    {"a dangling reference",
     "{\"objects\": [{\"name\": \"A\", \"components\": {\"Probe\": {\n\"other\": \"@Ghost\"}}}]}",
     "scenes/bad.json:2: \"other\": there is no object \"@Ghost\""},
    {"a reference to a component that is not there",
     "{\"objects\": [{\"name\": \"A\", \"components\": {\"Probe\": {\n\"peer\": \"@B\"}}}, "
     "{\"name\": \"B\"}]}",
     "scenes/bad.json:2: \"peer\": \"B\" has no Probe"},
    {"a reference that could mean two objects",
     "{\"objects\": [{\"name\": \"A\", \"components\": {\"Probe\": {\n\"other\": \"@X\"}}}, "
     "{\"name\": \"X\"}, {\"name\": \"X\"}]}",
     "scenes/bad.json:2: \"other\": \"@X\" could be \"X\" or \"X\""},
    {"a missing asset",
     "{\"objects\": [{\"components\": {\"PalettePainter\": {\n\"palette\": "
     "\"palettes/none.json\"}}}]}",
     "scenes/bad.json:2: \"palette\": there is no asset \"palettes/none.json\""},
    {"an asset name that leaves the folders",
     "{\"objects\": [{\"components\": {\"PalettePainter\": {\"palette\": \"../../etc/passwd\"}}}]}",
     "scenes/bad.json:1: \"palette\": there is no asset \"../../etc/passwd\""},
    {"a missing template", "{\"objects\": [\n{\"template\": \"templates/none.json\"}]}",
     "scenes/bad.json:2: \"template\": there is no asset \"templates/none.json\""},
    {"a template that includes itself",
     "{\"objects\": [\n{\"template\": \"templates/loop.json\"}]}",
     "templates/loop.json:1: \"template\": \"templates/loop.json\" includes itself"},
    {"templates that include each other",
     "{\"objects\": [\n{\"template\": \"templates/ping.json\"}]}",
     "templates/pong.json:1: \"template\": \"templates/ping.json\" includes itself"},
    {"a fault inside a template", "{\"objects\": [\n{\"template\": \"templates/broken.json\"}]}",
     "templates/broken.json:2: \"number\": expected a number, found true or false"},
    {"an override of a child that is not there",
     "{\"objects\": [{\"template\": \"templates/fine.json\",\n\"overrides\": {\"Lid\": {}}}]}",
     "scenes/bad.json:2: \"Lid\": \"Fine\" has no such child"},
    {"removing a component that is not there",
     "{\"objects\": [{\"template\": \"templates/fine.json\",\n\"components\": {\"Probe\": null}}]}",
     "scenes/bad.json:2: \"Probe\": there is no such component to remove"},
    {"a value that the component refuses",
     "{\"objects\": [{\"name\": \"A\",\n\"components\": {\"CheckedCount\": {\"count\": -1}}}]}",
     "scenes/bad.json:2: A (CheckedCount): the count cannot be -1"},
    {"a missing binding",
     "{\"objects\": [{\"name\": \"A\", \"components\": {\"GreetingReader\": {}}}]}",
     "scenes/bad.json: A (GreetingReader): \"greeter\": nothing is bound as IGreeter"},
    {"no list of objects", "{\"things\": []}", "scenes/bad.json:1: \"things\": unknown key"},
};

// Joins the engine fixture with one row of the table, which the test reads through GetParam().
class BadInput : public EngineTest, public testing::WithParamInterface<BadScene> {};

TEST_P(BadInput, RefusesTheSceneWithOneErrorThatNamesTheFileAndThePlace) {
  // As the first scene loaded here it gets the name scenes/test_1.json, which is checked below.
  LoadObjects(R"([{"name": "Kept", "components": {"Probe": {}}}])");
  // Every row gets all the templates, though few use them. Ping and pong include each other, so
  // the circle is noticed in pong, where ping is asked for a second time, and the error names
  // pong.
  for (const auto& [name, text] : kTemplates) GetWorld().GetAssets().Provide(name, text);
  GetWorld().GetAssets().Provide("scenes/bad.json", GetParam().scene);
  // Empties the journal of what loading Kept wrote, so that anything found after the bad load must
  // come from that load.
  TakeJournal();

  EXPECT_EQ(ErrorFrom([&] { GetWorld().LoadScene(std::string("bad")); }), GetParam().error);
  // Nothing of the bad scene started, and the running one goes on.
  EXPECT_TRUE(TakeJournal().empty());
  EXPECT_EQ(GetWorld().CurrentScene().Name(), "scenes/test_1.json");
  EXPECT_TRUE(Named("Kept").IsActive());
  // Kept has not run a frame yet. Its FirstFrame entry, alone in the journal, shows that the
  // failed load neither used up that first frame nor left a Probe of its own running.
  Step();
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Kept.FirstFrame"}));
}

INSTANTIATE_TEST_SUITE_P(Scenes, BadInput, testing::ValuesIn(kBadScenes),
                         [](const testing::TestParamInfo<BadScene>& info) {
                           // Test names may hold only letters, digits and underscores, so the rest
                           // is left out: "a key twice" becomes "akeytwice".
                           std::string name;
                           for (const char c : std::string_view(info.param.fault)) {
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can have.
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

TEST_F(EngineTest, ARequestedBadSceneIsLoggedAndChangesNothing) {
  LoadObjects(R"([{"name": "Kept"}])");
  GetWorld().GetAssets().Provide("scenes/bad.json",
                                 R"({"objects": [{"components": {"Nope": {}}}]})");
  // The request itself does not throw. The scene is tried during the next Step, so the status and
  // the logged errors are read after it.
  const auto change = GetWorld().RequestScene(std::string("bad"));
  Step();
  EXPECT_EQ(change->status, SceneChange::Status::Failed);
  EXPECT_EQ(TakeErrors(),
            (std::vector<std::string>{"scenes/bad.json:1: \"Nope\": unknown component"}));
  // The object of the old scene is still there and active, as after a direct load that fails.
  EXPECT_TRUE(Named("Kept").IsActive());
}

}  // namespace
}  // namespace Tests
