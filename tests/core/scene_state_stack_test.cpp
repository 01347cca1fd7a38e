#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <functional>

#include "tests/core/state_recorder.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A state with a recorder below it, in a context of its own.
std::string StateObject(const std::string& name, bool updateParentState) {
  return fmt::format(R"({{"name": "{0}", "components": {{"ObjectContext": {{}},
      "SceneState": {{"updateParentState": {1}}}}},
      "children": [{{"name": "{0}1", "components": {{"StateRecorder": {{}}}}}}]}})",
                     name, updateParentState ? "true" : "false");
}

class SceneStateStack : public WorldTest {
 protected:
  SceneStateStack() { options.components.Add<StateRecorder, TestCounter>(); }

  /// A stack whose initial states are the first of `states`; every state is `false` unless named
  /// in `passing`.
  void Load(const std::vector<std::string>& initial, const std::vector<std::string>& all,
            const std::vector<std::string>& passing = {}) {
    std::string objects = fmt::format(
        R"([{{"name": "Stack", "components": {{"SceneStateManager": {{"InitialStates": [{}]}}}}}})",
        fmt::join(Refs(initial), ", "));
    for (const std::string& name : all) {
      const bool passes = std::find(passing.begin(), passing.end(), name) != passing.end();
      objects += ", " + StateObject(name, passes);
    }
    LoadObjects(objects + "]");
    loaded = all;
    for (const std::string& name : all) Recorder(name).journal = &journal;
  }

  static std::vector<std::string> Refs(const std::vector<std::string>& names) {
    std::vector<std::string> refs;
    for (const std::string& name : names) refs.push_back("\"@" + name + "\"");
    return refs;
  }

  SceneState& State(const std::string& name) { return The<SceneState>(name); }
  StateRecorder& Recorder(const std::string& name) { return The<StateRecorder>(name + "1"); }
  SceneStateManager& Stack() { return The<SceneStateManager>("Stack"); }

  /// What the journal gathered since the last call.
  std::vector<std::string> Heard() { return std::exchange(journal, {}); }
  /// Only the lines of those kinds of event.
  void Only(const std::vector<std::string>& kinds) {
    for (const std::string& name : loaded) Recorder(name).only = kinds;
  }

  /// A physics step falls due every other one of these.
  void ShortFrame() { Step(1, 0.01f); }

  std::vector<std::string> journal;
  std::vector<std::string> loaded;
};

TEST_F(SceneStateStack, ServicesAreBoundAndInjectedThroughNestedContexts) {
  LoadObjects(R"([
    {"name": "Stack", "components": {"SceneStateManager": {"InitialStates": ["@Game"]}}},
    {"name": "Game", "components": {"ObjectContext": {}, "SceneState": {}}, "children": [
      {"name": "Squad", "components": {"ObjectContext": {}, "TestCounter": {}}, "children": [
        {"name": "Gunner", "components": {"StateRecorder": {}}}]},
      {"name": "Medic", "components": {"StateRecorder": {}}}]},
    {"name": "Menu", "components": {"ObjectContext": {}, "SceneState": {}}, "children": [
      {"name": "Button", "components": {"StateRecorder": {}}}]}])");
  StateRecorder& gunner = The<StateRecorder>("Gunner");
  StateRecorder& medic = The<StateRecorder>("Medic");
  StateRecorder& button = The<StateRecorder>("Button");

  EXPECT_EQ(gunner.state.Get(), &The<SceneState>("Game"));
  EXPECT_EQ(medic.state.Get(), &The<SceneState>("Game"));
  EXPECT_EQ(button.state.Get(), &The<SceneState>("Menu"));
  EXPECT_EQ(gunner.manager.Get(), &The<SceneStateManager>("Stack"));
  EXPECT_EQ(gunner.counter.Get(), &The<TestCounter>("Squad"));
  EXPECT_FALSE(medic.counter);  // Bound in a context it does not belong to.

  Step(3);
  EXPECT_EQ(The<TestCounter>("Squad").updates, 3);
  EXPECT_TRUE(The<SceneState>("Game").IsTopmost());
  EXPECT_FALSE(The<SceneState>("Menu").IsVisible());

  // A state that the scene leaves as it is pauses those below it.
  The<SceneStateManager>("Stack").Push(The<SceneState>("Menu"));
  Step(2);
  EXPECT_EQ(The<TestCounter>("Squad").updates, 3);
}

TEST_F(SceneStateStack, AStatesStatusIsNotForDataToSet) {
  for (const char* field : {"isTopmost", "isVisible", "sortingOrder"}) {
    const std::string error = ErrorFrom([&] {
      LoadObjects(
          fmt::format(R"([{{"name": "A", "components": {{"SceneState": {{"{}": 1}}}}}}])", field));
    });
    EXPECT_THAT(error, testing::HasSubstr("read-only")) << field;
  }
}

TEST_F(SceneStateStack, TheFirstFrameSettlesTheInitialStates) {
  Load({"A", "B"}, {"A", "B"});
  Only({"activate", "top", "resign", "order0", "order1"});
  ShortFrame();
  // Pushed in order, A before B; the walk then settles B on top and gives B its order. A keeps 0,
  // which it had already, so it hears nothing of its order.
  EXPECT_THAT(Heard(), ElementsAre("A1:activate", "B1:activate", "B1:top", "B1:order1"));
  EXPECT_EQ(Stack().CurrentState(), &State("B"));
  EXPECT_EQ(State("B").SortingOrder(), 1);
}

TEST_F(SceneStateStack, APushSettlesTheTopAtTheNextWalk) {
  Load({"A"}, {"A", "B"});
  ShortFrame();
  Only({"activate", "top", "resign", "order1", "update(0.01)"});
  Heard();

  Stack().Push(State("B"));
  EXPECT_THAT(Heard(), ElementsAre("B1:activate"));
  EXPECT_EQ(Stack().CurrentState(), &State("A"));
  ShortFrame();
  EXPECT_THAT(Heard(), ElementsAre("B1:top", "A1:resign", "B1:order1", "B1:update(0.01)"));
}

TEST_F(SceneStateStack, PoppingTheTopResignsAtOnceAndTheNextWalkRaisesTheOneBelow) {
  Load({"A", "B"}, {"A", "B"});
  ShortFrame();
  Only({"activate", "deactivate", "top", "resign", "order0", "order1"});
  Heard();

  Stack().Pop(State("B"));
  EXPECT_THAT(Heard(), ElementsAre("B1:resign", "B1:deactivate"));
  EXPECT_EQ(Stack().CurrentState(), nullptr);
  ShortFrame();
  EXPECT_THAT(Heard(), ElementsAre("A1:top"));

  Stack().Pop(State("A"));  // The last one.
  EXPECT_THAT(Heard(), ElementsAre("A1:resign", "A1:deactivate"));
  ShortFrame();
  EXPECT_THAT(Heard(), IsEmpty());

  Stack().Pop(State("B"));  // Not on the stack: no error, and nothing to announce.
  ShortFrame();
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SceneStateStack, GoTopSwapsAStateWithTheTop) {
  Load({"A", "B", "C", "D"}, {"A", "B", "C", "D", "E"});
  ShortFrame();
  Only({"activate", "top", "resign", "order0", "order1", "order2", "order3"});
  Heard();
  Stack().GoTop(State("D"));  // Already on top: nothing at all.
  Stack().GoTop(State("E"));  // Not on the stack: nothing either.
  ShortFrame();
  EXPECT_THAT(Heard(), IsEmpty());

  Stack().GoTop(State("B"));
  ShortFrame();
  EXPECT_THAT(Heard(), ElementsAre("B1:top", "D1:resign", "D1:order1", "B1:order3"));
  EXPECT_EQ(State("A").SortingOrder(), 0);
  EXPECT_EQ(State("C").SortingOrder(), 2);

  // A push at a height: nothing beyond the top, and the bottom raises every order above it.
  EXPECT_THROW(Stack().Push(State("E"), 5), std::out_of_range);
  EXPECT_THROW(Stack().Push(State("E"), -1), std::out_of_range);
  EXPECT_FALSE(State("E").IsVisible());
  Only({"activate", "top", "resign", "order0", "order1", "order2", "order3", "order4"});
  Stack().Push(State("E"), 0);
  ShortFrame();
  EXPECT_THAT(Heard(),
              ElementsAre("E1:activate", "A1:order1", "D1:order2", "C1:order3", "B1:order4"));
}

TEST_F(SceneStateStack, AStateThatDoesNotPassPausesEveryStateBelow) {
  // C pauses B, and A too, although B would let A run.
  Load({"A", "B", "C", "D"}, {"A", "B", "C", "D"}, {"A", "B", "D"});
  ShortFrame();
  Only({"update(0.01)", "paused(0.01)", "late(0.01)", "fixed"});
  Heard();

  ShortFrame();  // With a physics step.
  EXPECT_THAT(Heard(),
              ElementsAre("D1:fixed", "C1:fixed", "D1:update(0.01)", "C1:update(0.01)",
                          "B1:paused(0.01)", "A1:paused(0.01)", "D1:late(0.01)", "C1:late(0.01)"));
  Only({"rare(0.1)"});
  Step(1, 0.1f);
  EXPECT_THAT(Heard(), ElementsAre("D1:rare(0.1)", "C1:rare(0.1)"));
}

TEST_F(SceneStateStack, TheRareUpdateComesAtMostOnceAFrameAndCarriesTheExcessOver) {
  Load({"A", "B"}, {"A", "B"}, {"B"});
  Only({"rare(0.1)", "update(0.05)"});
  Step(1, 0.05f);
  Step(1, 0.05f);
  // In the frame's own order: the update walk, then the rare one.
  EXPECT_THAT(Heard(), ElementsAre("B1:update(0.05)", "A1:update(0.05)", "B1:update(0.05)",
                                   "A1:update(0.05)", "B1:rare(0.1)", "A1:rare(0.1)"));

  Recorder("A").only = {"none"};
  Step(1, 0.35f);
  EXPECT_THAT(Heard(), ElementsAre("B1:rare(0.1)"));
  Step(1, 0.001f);  // 0.251 gathered
  Step(1, 0.001f);  // 0.152
  Step(1, 0.001f);  // 0.053: the backlog is spent
  EXPECT_THAT(Heard(), ElementsAre("B1:rare(0.1)", "B1:rare(0.1)"));

  GetWorld().GetTime().SetScale(0);
  Recorder("B").only = {"rare(0.1)", "update(0)", "late(0)"};
  Step(10, 0.1f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "B1:update(0)"), 10);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "B1:late(0)"), 10);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "B1:rare(0.1)"), 0);
}

TEST_F(SceneStateStack, ChangesDuringAWalkWaitForTheNextWalk) {
  Load({"A"}, {"A", "B"});
  ShortFrame();
  Only({"update(0.01)", "activate", "top"});
  Heard();

  /// Runs its action on the first update it hears.
  struct OnceOnUpdate : IOnUpdate {
    void Do(On<IOnUpdate>, float) override {
      if (action) std::exchange(action, nullptr)();
    }
    std::function<void()> action;
  } first, second;
  ObserverHandlePtr firstHandle, secondHandle;
  State("A").OnUpdate.Add(firstHandle, first);

  // A's update pushes B: B is active at once, but the walk in progress does not visit it.
  first.action = [&] { Stack().Push(State("B")); };
  // The walk of the late step, in the same frame, is the next one: it settles B on top.
  ShortFrame();
  EXPECT_THAT(Heard(), ElementsAre("A1:update(0.01)", "B1:activate", "B1:top"));

  // B's update pops A, below it: the walk in progress still visits A.
  Only({"update(0.01)", "paused(0.01)", "deactivate"});
  State("B").OnUpdate.Add(secondHandle, second);
  second.action = [&] { Stack().Pop(State("A")); };
  ShortFrame();
  EXPECT_THAT(Heard(), ElementsAre("B1:update(0.01)", "A1:deactivate", "A1:paused(0.01)"));
  ShortFrame();
  EXPECT_THAT(Heard(), ElementsAre("B1:update(0.01)"));
  firstHandle->Dispose();
  secondHandle->Dispose();
}

TEST_F(SceneStateStack, AStatePushedTwiceIsVisitedTwice) {
  Load({"A", "B", "A"}, {"A", "B"}, {"A", "B"});
  Only({"update(0.01)", "order0", "order1", "order2", "deactivate", "resign", "top"});
  ShortFrame();
  // Its order is set once for each place, from the bottom.
  EXPECT_THAT(Heard(), ElementsAre("A1:top", "B1:order1", "A1:order2", "A1:update(0.01)",
                                   "B1:update(0.01)", "A1:update(0.01)"));

  Stack().Pop(State("A"));  // The lower one goes; A is inactive though it still stands on top.
  EXPECT_THAT(Heard(), ElementsAre("A1:resign", "A1:deactivate"));
  EXPECT_FALSE(State("A").IsVisible());
  ShortFrame();
  EXPECT_THAT(Heard(), ElementsAre("A1:top", "B1:order0", "A1:order1", "A1:update(0.01)",
                                   "B1:update(0.01)"));

  Only({"activate"});
  Stack().GoTop(State("A"));  // Raising a state makes it active again.
  EXPECT_THAT(Heard(), ElementsAre("A1:activate"));
}

class ComponentBases : public SceneStateStack {};

TEST_F(ComponentBases, DisablingEndsEverySubscriptionAndEnablingRenewsThem) {
  Load({"A"}, {"A"});
  SceneState& state = State("A");
  StateRecorder& recorder = Recorder("A");
  EXPECT_EQ(state.OnUpdate.ObserverCount(), 1);

  recorder.SetEnabled(false);
  EXPECT_EQ(state.OnUpdate.ObserverCount(), 0);
  EXPECT_EQ(state.OnSortingOrderChanged.ObserverCount(), 0);
  ASSERT_NE(recorder.updateHandle, nullptr);  // The caller's variable keeps the ended handle.
  EXPECT_EQ(recorder.updateHandle->List, nullptr);

  recorder.SetEnabled(true);
  EXPECT_EQ(state.OnUpdate.ObserverCount(), 1);
  EXPECT_EQ(recorder.updateHandle->List, &state.OnUpdate);  // Reused.

  recorder.EndUpdateEarly();
  EXPECT_EQ(state.OnUpdate.ObserverCount(), 0);
  EXPECT_EQ(state.OnFixedUpdate.ObserverCount(), 1);
  recorder.SetEnabled(false);
  EXPECT_EQ(state.OnFixedUpdate.ObserverCount(), 0);

  recorder.SetEnabled(true);
  Named("A1").Destroy();
  Step();
  EXPECT_EQ(state.OnUpdate.ObserverCount(), 0);
  EXPECT_EQ(state.OnActivate.ObserverCount(), 0);
}

/// Opens the protected `Observe` to the check below.
struct OpenBehaviour : AbstractBehaviour, IOnUpdate {
  using AbstractBehaviour::Observe;
  void Do(On<IOnUpdate>, float) override {}
};

template <class List>
concept CanObserve = requires(OpenBehaviour& self, List& list) {
  self.Observe(self, list);
};

static_assert(CanObserve<ObserverList<IOnUpdate>>);
// Observing a list whose events the component cannot take is refused when it is compiled.
static_assert(!CanObserve<ObserverList<IOnFixedUpdate>>);

}  // namespace
}  // namespace Tests
