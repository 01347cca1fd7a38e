// Every kind of component that ships is made from scene data somewhere that the tests run: a level,
// a sample scene, a template either of them names, or the scene data written in a test.
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/data/data_value.h"
#include "engine/scene/component_registry.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;

/// Kinds that no scene names, because the code that needs them adds them itself. Each says why.
const std::map<std::string, std::string, std::less<>> kMadeInCode = {};

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The sources of the test programs that ctest runs: all below tests/ but the fuzzers.
std::vector<fs::path> TestSources() {
  std::vector<fs::path> sources;
  const fs::path tests = SourceFolder() / "tests";
  for (const auto& entry : fs::recursive_directory_iterator(tests)) {
    const std::string ending = entry.path().extension().string();
    if ((ending == ".cpp" || ending == ".h") &&
        !entry.path().string().starts_with((tests / "fuzz").string())) {
      sources.push_back(entry.path());
    }
  }
  return sources;
}

/// Walks scene and template files as the loader reads them, following every template that an
/// instance or a field names, and gathers the kinds their objects are given.
class DataWalk {
 public:
  explicit DataWalk(std::vector<fs::path> folders) : folders_(std::move(folders)) {}

  void File(const std::string& name) {
    if (!read_.insert(name).second) return;
    for (const fs::path& folder : folders_) {
      if (fs::exists(folder / name)) {
        Value(DataValue::Parse(ReadText(folder / name), name));
        return;
      }
    }
    ADD_FAILURE() << "no such file: " << name;
  }

  std::set<std::string> kinds;

 private:
  void Value(const DataValue& value) {
    if (value.Is(DataValue::Kind::Text)) {
      if (value.AsText().starts_with("templates/") && value.AsText().ends_with(".json")) {
        File(value.AsText());
      }
    } else if (value.Is(DataValue::Kind::List)) {
      for (const DataValue& item : value.AsList()) Value(item);
    } else if (value.Is(DataValue::Kind::Record)) {
      for (const DataValue& member : value.AsRecord()) {
        if (member.Key() == "components" && member.Is(DataValue::Kind::Record)) {
          for (const DataValue& component : member.AsRecord()) {
            // `null` takes a template's component away.
            if (!component.Is(DataValue::Kind::Null)) {
              kinds.insert(component.Key().substr(0, component.Key().find('#')));
            }
          }
        }
        Value(member);
      }
    }
  }

  std::vector<fs::path> folders_;
  std::set<std::string> read_;
};

/// The scene data that tests write in their raw string literals: each member named after a kind
/// whose value is a record, as in `"Rigidbody": {"mass": 2}` (or `{{` in a format string).
std::set<std::string> KindsInTestData(
    const std::map<std::string, const ComponentType*, std::less<>>& registered) {
  static const std::regex kRawString(R"re(R"([^(\s]{0,16})\(([\s\S]*?)\)\1")re");
  static const std::regex kMember(R"re("([A-Za-z_][A-Za-z0-9_]*)(#[^"]*)?"\s*:\s*\{)re");
  std::set<std::string> kinds;
  for (const fs::path& source : TestSources()) {
    const std::string text = ReadText(source);
    for (std::sregex_iterator raw(text.begin(), text.end(), kRawString), end; raw != end; ++raw) {
      const std::string literal = (*raw)[2].str();
      for (std::sregex_iterator m(literal.begin(), literal.end(), kMember); m != end; ++m) {
        if (registered.contains((*m)[1].str())) kinds.insert((*m)[1].str());
      }
    }
  }
  return kinds;
}

std::vector<std::string> JsonFiles(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ComponentsInScenes, EveryRegisteredKindIsMadeBySceneDataThatTheTestsRun) {
  const WorldOptions options = ShippedWorldOptions();
  const auto& registered = options.components.All();

  DataWalk walk({SourceFolder() / "assets", SourceFolder() / "samples" / "assets"});
  for (const std::string& level : JsonFiles(SourceFolder() / "assets" / "scenes")) {
    walk.File("scenes/" + level + ".json");
  }
  for (const std::string& sample : JsonFiles(SourceFolder() / "samples" / "assets" / "scenes")) {
    walk.File("scenes/" + sample + ".json");
  }
  std::set<std::string> made = walk.kinds;
  made.merge(KindsInTestData(registered));

  std::vector<std::string> missing;
  for (const auto& [name, type] : registered) {
    if (!made.contains(name) && !kMadeInCode.contains(name)) missing.push_back(name);
  }
  EXPECT_EQ(missing, std::vector<std::string>()) << "kinds that no scene makes";
  for (const std::string& name : walk.kinds) {
    EXPECT_TRUE(registered.contains(name)) << name << " is named by a scene but not registered";
  }
  for (const auto& [name, reason] : kMadeInCode) {
    EXPECT_TRUE(registered.contains(name)) << name << " is allowed but no longer registered";
    EXPECT_FALSE(walk.kinds.contains(name)) << name << " is allowed but a scene makes it now";
  }
}

// The scenes counted above count only because tests run them: the levels by their build index,
// each sample by its name.
TEST(ComponentsInScenes, EverySampleSceneIsRunByATest) {
  std::string sources;
  for (const fs::path& source : TestSources()) sources += ReadText(source);
  for (const std::string& sample : JsonFiles(SourceFolder() / "samples" / "assets" / "scenes")) {
    EXPECT_NE(sources.find('"' + sample + '"'), std::string::npos) << sample;
  }
}

}  // namespace
}  // namespace Tests
