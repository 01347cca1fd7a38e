/*
 * Exercises calls that scene data binds from one component to named operations on another. Each
 * test loads objects from JSON, where "@Panel" picks the target object and "Tally.Add" the
 * component and operation. Loading checks the binding against the declared operations; pressing
 * then runs the bound calls, and their effect is read from the target's fields. A binding that
 * does not fit makes the load itself fail.
 */
#include "engine/data/calls.h"
#include "tests/engine/probe.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

/// Calls what data bound it to when pressed.
class Clicker final : public Component {
 public:
  // Fills the list in the order of the JSON array, and Press runs it in that order, which is why
  // the reasons come out as "tap", then "again".
  void DeclareFields(Fields& fields) override { fields.Data("onClick", onClick); }
  void Press() const {
    for (const Call& call : onClick) call.Invoke();
  }

  std::vector<Call> onClick;
};

/// Offers two operations to buttons.
class Tally final : public Component {
 public:
  void DeclareFields(Fields& fields) override {
    // The operation's signature sets what data may pass: Add takes a number and a text, so one
    // argument, or a text in place of the number, refuses the scene.
    fields.Operation("Add", &Tally::Add);
    fields.Operation("Reset", &Tally::Reset);
  }
  void Add(int amount, std::string why) {
    total += amount;
    reasons.push_back(std::move(why));
  }
  // Clears the sum alone; the reasons gathered so far stay.
  void Reset() { total = 0; }

  int total = 0;
  std::vector<std::string> reasons;
};

class Calls : public EngineTest {
 protected:
  // Registers both types, so that the JSON can name them as components.
  Calls() { options.components.Add<Clicker, Tally>(); }
};

TEST_F(Calls, AButtonCallsTheOperationsThatDataBindsWithTheirArguments) {
  LoadObjects(R"([
    {"name": "Panel", "components": {"Tally": {}},
     "children": [{"name": "Plus", "components": {"Clicker": {"onClick": [
       {"target": "@Panel", "call": "Tally.Add", "arguments": [2, "tap"]},
       {"target": "@Panel", "call": "Tally.Add", "arguments": [3, "again"]}]}}}]},
    {"name": "Clear", "components": {"Clicker": {"onClick": [{"target": "@Panel", "call": "Tally.Reset"}]}}}
  ])");
  The<Clicker>("Plus").Press();
  EXPECT_EQ(The<Tally>("Panel").total, 5);
  EXPECT_EQ(The<Tally>("Panel").reasons, (std::vector<std::string>{"tap", "again"}));
  The<Clicker>("Clear").Press();
  EXPECT_EQ(The<Tally>("Panel").total, 0);

  // A copy of the panel calls its own counter; a target that has gone is not called.
  Object& copy = GetWorld().Instantiate(Named("Panel"));
  // Plus was copied along with its panel, so its two calls, 2 + 3, must land in the copy's Tally.
  // The original was reset to 0 and must still read 0.
  copy.Find("Plus")->Require<Clicker>().Press();
  EXPECT_EQ(copy.Require<Tally>().total, 5);
  EXPECT_EQ(The<Tally>("Panel").total, 0);
  copy.Destroy();
  Step();
  Named("Clear").Require<Clicker>().Press();
}

TEST_F(Calls, ABadBindingRefusesTheScene) {
  struct Case {
    const char* call;
    const char* error;
  };
  const Case cases[] = {
      {R"({"target": "@Panel", "call": "Tally.Fly"})",
       "\"call\": \"Panel\" has no operation \"Tally.Fly\""},
      {R"({"target": "@Panel", "call": "Tally.Add", "arguments": [1]})",
       "the operation takes 2 argument(s)"},
      {R"({"target": "@Panel", "call": "Tally.Add", "arguments": ["one", "x"]})",
       "expected a number, found text"},
      {R"({"target": "@Nobody", "call": "Tally.Reset"})", "there is no object \"@Nobody\""},
      {R"({"call": "Tally.Reset"})", "\"target\" is missing"},
  };
  for (const Case& bad : cases) {
    const std::string error = ErrorFrom([&] {
      // Doubled braces are how fmt writes a literal brace; the one single pair takes the case's
      // binding.
      LoadObjects(fmt::format(R"([{{"name": "Panel", "components": {{"Tally": {{}}}}}},
        {{"name": "B", "components": {{"Clicker": {{"onClick": [{}]}}}}}}])",
                              bad.call));
    });
    // Looks for the expected text anywhere in the message, because the message starts with the
    // scene's name.
    EXPECT_NE(error.find(bad.error), std::string::npos) << error;
    EXPECT_TRUE(error.starts_with("scenes/test_")) << error;
  }
}

}  // namespace
}  // namespace Tests
