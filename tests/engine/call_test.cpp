#include "engine/data/calls.h"
#include "tests/engine/probe.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

/// Calls what data bound it to when pressed.
class Button final : public Component {
 public:
  void DeclareFields(Fields& fields) override { fields.Data("onClick", onClick); }
  void Press() const {
    for (const Call& call : onClick) call.Invoke();
  }

  std::vector<Call> onClick;
};

/// Offers two operations to buttons.
class Counter final : public Component {
 public:
  void DeclareFields(Fields& fields) override {
    fields.Operation("Add", &Counter::Add);
    fields.Operation("Reset", &Counter::Reset);
  }
  void Add(int amount, std::string why) {
    total += amount;
    reasons.push_back(std::move(why));
  }
  void Reset() { total = 0; }

  int total = 0;
  std::vector<std::string> reasons;
};

class Calls : public EngineTest {
 protected:
  Calls() { options.components.Add<Button, Counter>(); }
};

TEST_F(Calls, AButtonCallsTheOperationsThatDataBindsWithTheirArguments) {
  LoadObjects(R"([
    {"name": "Panel", "components": {"Counter": {}},
     "children": [{"name": "Plus", "components": {"Button": {"onClick": [
       {"target": "@Panel", "call": "Counter.Add", "arguments": [2, "tap"]},
       {"target": "@Panel", "call": "Counter.Add", "arguments": [3, "again"]}]}}}]},
    {"name": "Clear", "components": {"Button": {"onClick": [{"target": "@Panel", "call": "Counter.Reset"}]}}}
  ])");
  The<Button>("Plus").Press();
  EXPECT_EQ(The<Counter>("Panel").total, 5);
  EXPECT_EQ(The<Counter>("Panel").reasons, (std::vector<std::string>{"tap", "again"}));
  The<Button>("Clear").Press();
  EXPECT_EQ(The<Counter>("Panel").total, 0);

  // A copy of the panel calls its own counter; a target that has gone is not called.
  Object& copy = GetWorld().Instantiate(Named("Panel"));
  copy.Find("Plus")->Require<Button>().Press();
  EXPECT_EQ(copy.Require<Counter>().total, 5);
  EXPECT_EQ(The<Counter>("Panel").total, 0);
  copy.Destroy();
  Step();
  Named("Clear").Require<Button>().Press();
}

TEST_F(Calls, ABadBindingRefusesTheScene) {
  struct Case {
    const char* call;
    const char* error;
  };
  const Case cases[] = {
      {R"({"target": "@Panel", "call": "Counter.Fly"})",
       "\"call\": \"Panel\" has no operation \"Counter.Fly\""},
      {R"({"target": "@Panel", "call": "Counter.Add", "arguments": [1]})",
       "the operation takes 2 argument(s)"},
      {R"({"target": "@Panel", "call": "Counter.Add", "arguments": ["one", "x"]})",
       "expected a number, found text"},
      {R"({"target": "@Nobody", "call": "Counter.Reset"})", "there is no object \"@Nobody\""},
      {R"({"call": "Counter.Reset"})", "\"target\" is missing"},
  };
  for (const Case& bad : cases) {
    const std::string error = ErrorFrom([&] {
      LoadObjects(fmt::format(R"([{{"name": "Panel", "components": {{"Counter": {{}}}}}},
        {{"name": "B", "components": {{"Button": {{"onClick": [{}]}}}}}}])",
                              bad.call));
    });
    EXPECT_NE(error.find(bad.error), std::string::npos) << error;
    EXPECT_TRUE(error.starts_with("scenes/test_")) << error;
  }
}

}  // namespace
}  // namespace Tests
