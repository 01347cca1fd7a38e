/*
 * Pins down the order in which objects and components are created, enabled, stepped, disabled and
 * destroyed. Probes write a line for their steps into a journal kept by the world, and TakeJournal
 * hands over the lines and empties it, so each comparison covers only what happened since the last
 * one. Callbacks on a probe let a test act from inside a step. Destroy takes effect at the end of
 * a frame, so its results are checked after a Step.
 */
#include "engine/async/task.h"
#include "engine/tween/tween.h"
#include "tests/engine/probe.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using Lines = std::vector<std::string>;

class Lifecycle : public EngineTest {};

TEST_F(Lifecycle, EveryoneIsCreatedBeforeAnyoneIsEnabled) {
  LoadObjects(R"([
    {"name": "A", "components": {"Probe": {}}},
    {"name": "B", "components": {"Probe": {}, "OtherProbe": {"label": "B2", "enabled": false}},
     "children": [{"name": "C", "active": false, "components": {"Probe": {}}}]},
    {"name": "D", "components": {"Probe": {}}}
  ])");
  // The whole list is created, in file order, before the first Enabled. B2 is created although
  // disabled, while C, being inactive, gets neither step.
  EXPECT_EQ(TakeJournal(), (Lines{"A.Created", "B.Created", "B2.Created", "D.Created", "A.Enabled",
                                  "B.Enabled", "D.Enabled"}));

  Step();
  EXPECT_EQ(TakeJournal(), (Lines{"A.FirstFrame", "B.FirstFrame", "D.FirstFrame"}));

  // An object that starts inactive gets both steps when it is first switched on.
  Named("C").SetActive(true);
  EXPECT_EQ(TakeJournal(), (Lines{"C.Created", "C.Enabled"}));
  // Switching off a parent disables its children but leaves their own flag alone, so C comes back
  // with B.
  Named("B").SetActive(false);
  EXPECT_EQ(TakeJournal(), (Lines{"B.Disabled", "C.Disabled"}));
  EXPECT_FALSE(Named("C").IsActive());
  EXPECT_TRUE(Named("C").IsActiveSelf());
  Named("B").SetActive(true);
  EXPECT_EQ(TakeJournal(), (Lines{"B.Enabled", "C.Enabled"}));

  // A disabled component was created, and is enabled once it is switched on.
  The<OtherProbe>("B").SetEnabled(true);
  EXPECT_EQ(TakeJournal(), (Lines{"B2.Enabled"}));
  Step();
  // FirstFrame comes once per component: B was disabled and enabled again but gets no second one.
  EXPECT_EQ(TakeJournal(), (Lines{"C.FirstFrame", "B2.FirstFrame"}));
}

TEST_F(Lifecycle, AFrameRunsItsStepsInOrder) {
  LoadObjects(R"([{"name": "A", "components": {"Probe": {}}}])");
  Probe& probe = The<Probe>("A");
  // Turns on the lines for the repeating steps, which probes otherwise leave out.
  probe.notesFrames = true;
  TakeJournal();

  // Both loops are endless and rely on ending with the probe they are given; the last check of
  // this test would fail if they ran on.
  struct Stepper final {
    static Task Frames(Probe& owner) {
      for (;;) {
        co_await NextFrame();
        owner.GetWorld().Get<Journal>().lines.push_back("task");
      }
    }
    static Task PhysicsSteps(Probe& owner) {
      for (;;) {
        co_await NextPhysicsStep();
        owner.GetWorld().Get<Journal>().lines.push_back("physics task");
      }
    }
  };
  Stepper::Frames(probe);
  Stepper::PhysicsSteps(probe);
  // A length of 10 keeps both tweens from finishing by themselves within the few steps run here.
  TweenValue(probe, 0.0f, 1.0f, 10, [](float) {}).OnUpdate([&] {
    GetJournal().lines.push_back("tween");
  });
  TweenValue(probe, 0.0f, 1.0f, 10, [](float) {}).InPhysicsSteps().OnUpdate([&] {
    GetJournal().lines.push_back("physics tween");
  });
  // Asked for in the last step of the frame, so Disabled and Destroyed close the list.
  probe.onLateFrame = [](Probe& self) { self.GetObject().Destroy(); };

  // Exactly one physics step long, so each physics line appears once.
  Step(1, Time::kPhysicsStep);
  EXPECT_EQ(TakeJournal(),
            (Lines{"A.FirstFrame", "A.PhysicsStep", "physics task", "physics tween", "A.Frame",
                   "task", "tween", "A.LateFrame", "A.Disabled", "A.Destroyed"}));
  // Tasks and tweens have gone with their owner, so nothing writes any more.
  Step(3);
  EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(Lifecycle, PhysicsStepsFollowScaledTime) {
  LoadObjects(R"([{"name": "A", "components": {"Probe": {}}}])");
  Probe& probe = The<Probe>("A");
  int steps = 0;
  probe.onPhysicsStep = [&](Probe&) { ++steps; };

  Step(1, 0.1f);  // Five steps are due.
  EXPECT_EQ(steps, 5);
  // If five steps fill 0.1 s, then 0.05 s of scaled time holds two and a half: two run, and the
  // count goes from 5 to 7.
  GetWorld().GetTime().SetScale(0.5f);
  Step(1, 0.1f);  // Half of that, with what was left over carried.
  EXPECT_EQ(steps, 7);
  GetWorld().GetTime().SetScale(0);
  Step(10, 0.1f);
  EXPECT_EQ(steps, 7);
  // Unscaled time adds up twelve steps of 0.1. Scaled time adds 0.1, then 0.05, then nothing.
  EXPECT_NEAR(GetWorld().GetTime().Now(Clock::Unscaled), 1.2, 1e-5);
  EXPECT_NEAR(GetWorld().GetTime().Now(Clock::Scaled), 0.15, 1e-5);
}

TEST_F(Lifecycle, TheWallClockIsTheOneGivenOrFollowsUnscaledTime) {
  const WallTime start = GetWorld().WallClock();
  GetWorld().GetTime().SetScale(0);
  // 0.5 is exact in binary, so the result can be compared with 500 ms without a tolerance.
  Step(1, 0.5f);
  EXPECT_EQ(GetWorld().WallClock() - start, std::chrono::milliseconds(500));

  // The clock is set through the options, so the world already running is dropped and a new one
  // takes it up.
  DropWorld();
  const WallTime fixed = std::chrono::sys_days(std::chrono::year(2030) / 6 / 1);
  options.wallClock = [fixed] { return fixed; };
  Step(1, 2);
  EXPECT_EQ(GetWorld().WallClock(), fixed);
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrame) {
  LoadObjects(R"([
    {"name": "A", "components": {"Probe": {}}},
    {"name": "B", "components": {"Probe": {}}, "children": [{"name": "C", "components": {"Probe": {}}}]}
  ])");
  Step();
  TakeJournal();
  // Handles, because the test asks about these objects after they are gone, when a plain reference
  // would dangle.
  Handle<Object> b = &Named("B");
  Handle<Probe> c = &The<Probe>("C");
  for (Probe* probe : {&The<Probe>("A"), &The<Probe>("B"), &The<Probe>("C")}) {
    probe->notesFrames = true;
  }
  // A's frame comes before those of B and C, yet both still get their Frame and LateFrame after B
  // is destroyed here.
  The<Probe>("A").onFrame = [&](Probe&) {
    b->Destroy();
    b->Destroy();  // Asking twice is harmless.
    EXPECT_TRUE(c);
  };

  Step(1, 0.001f);  // Too short for a physics step.
  // At the end the whole branch is disabled first and then destroyed, parent before child each
  // time.
  EXPECT_EQ(TakeJournal(),
            (Lines{"A.Frame", "B.Frame", "C.Frame", "A.LateFrame", "B.LateFrame", "C.LateFrame",
                   "B.Disabled", "C.Disabled", "B.Destroyed", "C.Destroyed"}));
  EXPECT_FALSE(b);
  EXPECT_FALSE(c);
  EXPECT_EQ(b.Get(), nullptr);
  EXPECT_EQ(GetWorld().CurrentScene().Roots().size(), 1u);
}

TEST_F(Lifecycle, ALastStepMayDestroyMore) {
  LoadObjects(R"([
    {"name": "A", "components": {"Probe": {"other": "@B"}}},
    {"name": "B", "components": {"Probe": {}}}
  ])");
  // The "@B" in the JSON makes other refer to object B, so the destruction of A asks for that of B
  // while it is under way.
  The<Probe>("A").onDestroyed = [](Probe& self) { self.other->Destroy(); };
  Step();
  The<Probe>("B").onDestroyed = [](Probe& self) {
    // Made during destruction, and gone with the frame.
    self.GetWorld().CreateObject("Late").Add<Probe>();
  };
  TakeJournal();
  Named("A").Destroy();
  Step();
  // One step works through the whole chain: A, then B, then the object B makes. Late is created
  // and enabled at once and is the one root left.
  EXPECT_EQ(TakeJournal(), (Lines{"A.Disabled", "A.Destroyed", "B.Disabled", "B.Destroyed",
                                  "Late.Created", "Late.Enabled"}));
  EXPECT_EQ(GetWorld().CurrentScene().Roots().size(), 1u);
  EXPECT_EQ(GetWorld().CurrentScene().Roots()[0]->Name(), "Late");
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
  LoadObjects(R"([{"name": "A", "components": {"Probe": {}, "OtherProbe": {"label": "A2"}}}])");
  TakeJournal();
  Handle<OtherProbe> second = &The<OtherProbe>("A");
  second->Destroy();
  EXPECT_TRUE(second);
  Step();
  EXPECT_FALSE(second);
  // A2 still gets its first frame, since the component lives until the end of the frame in which
  // it goes.
  EXPECT_EQ(TakeJournal(), (Lines{"A.FirstFrame", "A2.FirstFrame", "A2.Disabled", "A2.Destroyed"}));
  EXPECT_EQ(Named("A").Components().size(), 1u);
}

TEST_F(Lifecycle, AddedComponentsStartAtOnceOnActiveObjects) {
  LoadObjects(R"([{"name": "A"}, {"name": "Off", "active": false}])");
  // The callback runs before Created, which is why even that line carries the new label.
  Named("A").Add<Probe>([](Probe& probe) { probe.label = "added"; });
  EXPECT_EQ(TakeJournal(), (Lines{"added.Created", "added.Enabled"}));
  // On an inactive object the component is added, but Created waits until the object is switched
  // on.
  Named("Off").Add<Probe>();
  EXPECT_TRUE(TakeJournal().empty());
  Named("Off").SetActive(true);
  EXPECT_EQ(TakeJournal(), (Lines{"Off.Created", "Off.Enabled"}));
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveObjectDisables) {
  LoadObjects(R"([{"name": "A", "components": {"Probe": {}}}, {"name": "Off", "active": false}])");
  TakeJournal();
  // Works at once, without a step. Only Disabled is written, and later only Enabled, because the
  // probe is not created anew.
  Named("A").SetParent(&Named("Off"));
  EXPECT_EQ(TakeJournal(), (Lines{"A.Disabled"}));
  EXPECT_EQ(Named("A").Path(), "Off/A");
  // A is already a child of Off, so this would close a loop and must throw.
  EXPECT_ANY_THROW(Named("Off").SetParent(&Named("A")));
  Named("A").SetParent(nullptr);
  EXPECT_EQ(TakeJournal(), (Lines{"A.Enabled"}));
}

TEST_F(Lifecycle, AnErrorInAStepIsLoggedOnceWithThePathAndTheFrameGoesOn) {
  LoadObjects(R"([{"name": "Hull", "children": [{"name": "Gun", "components": {"Probe": {}}}]},
                  {"name": "B", "components": {"Probe": {}}}])");
  Probe& gun = The<Probe>("Gun");
  gun.notesFrames = true;
  The<Probe>("B").notesFrames = true;
  // Thrown in a callback while three frames run, but a single error is expected, led by the
  // object's path and the component's type. B's three Frame lines show that the others kept
  // running.
  gun.onFrame = [](Probe&) { throw Error("jammed"); };
  Step(3);
  EXPECT_EQ(TakeErrors(), (Lines{"Hull/Gun (Probe): jammed"}));
  EXPECT_EQ(std::count(GetJournal().lines.begin(), GetJournal().lines.end(), "B.Frame"), 3);
}

TEST_F(Lifecycle, TagsAndFindingSkipInactiveObjects) {
  LoadObjects(R"([
    {"name": "A", "tag": "Cube", "components": {"Probe": {"label": "a"}}},
    {"name": "B", "tag": "Cube", "active": false, "components": {"Probe": {"label": "b"}}},
    {"name": "C", "children": [{"name": "D", "tag": "Cube", "layer": "GameElement"}]}
  ])");
  // B has the tag but is inactive, so it is left out. D is found although it is a child, so the
  // search covers more than roots.
  const auto tagged = GetWorld().FindAllTagged("Cube");
  ASSERT_EQ(tagged.size(), 2u);
  EXPECT_EQ(tagged[0]->Name(), "A");
  EXPECT_EQ(tagged[1]->Name(), "D");
  // The layer was given by name in the JSON and is read back as its number.
  EXPECT_EQ(Named("D").Layer(), 6);
  EXPECT_EQ(GetWorld().FindAll<Probe>().size(), 1u);
  EXPECT_EQ(GetWorld().Find<Probe>()->label, "a");
  // B was inactive from the start, so now no active probe is left to find.
  Named("A").SetActive(false);
  EXPECT_EQ(GetWorld().Find<Probe>(), nullptr);
  EXPECT_EQ(Named("C").GetAllInChildren<Probe>(Among::All).size(), 0u);
}

}  // namespace
}  // namespace Tests
