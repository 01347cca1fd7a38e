/*
 * Damages a scene or the template it uses, loads the result into a fresh world, and expects one of
 * two outcomes. Either a DataError names one of the two files and leaves no objects behind, or the
 * scene loads and can run. Trials draw from one seeded random sequence, so adding or removing a
 * draw changes the input of each later trial. Counting both outcomes at the end keeps the test
 * from passing on one kind alone.
 */
#include <regex>

#include "engine/base/random.h"
#include "tests/engine/probe.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

/// A scene that uses every kind of key, reference and template the reader knows.
constexpr std::string_view kScene = R"({"objects": [
  {"name": "Services", "components": {"Greeter": {"text": "hi", "id": ""}}},
  {"template": "templates/box.json", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
   "components": {"Probe": {"number": 4, "other": "@Lid", "others": ["@Lid", "@."]}},
   "overrides": {"Lid": {"active": false, "tag": "Top"}},
   "children": [{"name": "Extra", "layer": "GameElement",
                 "components": {"GreetingReader": {}, "PalettePainter": {"palette": {"shades": [1]}}}}]},
  {"name": "Room", "components": {"ObjectContext": {}, "CheckedCount": {"count": 1}},
   "children": [{"name": "Host", "components": {"Greeter": {"text": "room"}, "Probe#b": {"peer": "@Box"}}}]}
]})";

constexpr std::string_view kBox =
    R"({"name": "Box", "components": {"Probe": {"label": "box"}}, "children": [{"name": "Lid"}]})";

/// Cuts or adds a few characters of the text, which mostly breaks its form.
std::string MangleCharacters(std::string_view text, Random& random) {
  // The size is read again for each edit, so the position stays within the text as it shrinks or
  // grows. A position equal to the size is valid: erase then removes nothing and insert appends.
  // An erase that reaches past the end stops there.
  std::string mangled(text);
  constexpr std::string_view kInserts = "{}[]\":,@#0-. ntf";
  for (int edits = random.Int(1, 3); edits > 0; --edits) {
    const int at = random.Int(0, static_cast<int>(mangled.size()));
    if (random.Int(0, 2) == 0) {
      mangled.erase(at, random.Int(1, 8));
    } else {
      mangled.insert(at, 1, kInserts[random.Int(0, static_cast<int>(kInserts.size()))]);
    }
  }
  return mangled;
}

/// Puts another value in place of one of the text's values or keys, which keeps its form.
std::string MangleValue(std::string_view text, Random& random) {
  // The quoted form comes first and takes a string whole, keys included, so the digits in
  // "templates/box.json" or "Probe#b" would not be matched apart from their string.
  static const std::regex kValue(R"("[^"]*"|-?[0-9.]+|true|false|null)");
  constexpr std::string_view kValues[] = {
      "1",         "-3",        "2.5",    "\"@Lid\"",  "\"@Nowhere\"", "true",
      "null",      "[]",        "{}",     "[1, 2, 3]", "\"\"",         "\"templates/box.json\"",
      "\"Probe\"", "\"label\"", "\"@.\"", "{\"a\": 1}"};
  std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> places;
  // The regex iterators point into this copy, which must outlive the loop.
  const std::string original(text);
  for (auto match = std::sregex_iterator(original.begin(), original.end(), kValue);
       match != std::sregex_iterator(); ++match) {
    places.emplace_back(match->position(), match->length());
  }
  const auto [at, length] = places[random.Int(0, static_cast<int>(places.size()))];
  // Both picks use a size as the upper bound, so they need Int to leave that bound out. Swapping
  // the 2 in "scale": 2 for [] gives "scale": [], still well formed but of the wrong type.
  const std::string_view value = kValues[random.Int(0, static_cast<int>(std::size(kValues)))];
  return original.substr(0, at) + std::string(value) + original.substr(at + length);
}

std::string Mangle(std::string_view text, Random& random) {
  return random.Int(0, 2) == 0 ? MangleCharacters(text, random) : MangleValue(text, random);
}

class MangledScenes : public EngineTest {};

TEST_F(MangledScenes, EitherLoadWholeOrFailWithOneErrorThatNamesTheFile) {
  Random random(7);
  int refused = 0;
  int loaded = 0;
  for (int trial = 0; trial < 400; ++trial) {
    DropWorld();
    Assets& assets = GetWorld().GetAssets();
    // One trial in four, 100 of 400, damages the template and leaves the scene whole; the others
    // do the reverse.
    const bool mangleTemplate = trial % 4 == 0;
    assets.Provide("templates/box.json", mangleTemplate ? Mangle(kBox, random) : std::string(kBox));
    assets.Provide("scenes/mangled.json",
                   mangleTemplate ? std::string(kScene) : Mangle(kScene, random));
    try {
      GetWorld().LoadScene(std::string("mangled"));
    } catch (const DataError& error) {
      ++refused;
      const std::string message = error.what();
      EXPECT_TRUE(message.starts_with("scenes/mangled.json") ||
                  message.starts_with("templates/box.json"))
          << message;
      // A refused load must not leave half a scene in the world.
      EXPECT_TRUE(GetWorld().CurrentScene().Roots().empty());
      continue;
    }
    // What loads, runs.
    ++loaded;
    Step(2);
    TakeJournal();
  }
  // Both ways are taken often, or the mangling would prove little.
  EXPECT_GT(refused, 100) << loaded;
  EXPECT_GT(loaded, 20) << refused;
}

}  // namespace
}  // namespace Tests
