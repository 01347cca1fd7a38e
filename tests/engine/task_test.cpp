/*
 * The tests start coroutines on one component, move the world on by frames or seconds, and read
 * back the lines the coroutines noted to see when each one resumed. The fixture loads a scene with
 * the single object `Gun` before each test, and its `Gunner` is the owner of the tasks. A task
 * runs up to its first wait inside the call that starts it; after that it moves in the world's
 * passes, so a test must step between a cause and the lines it expects. `TakeSteps` empties the
 * list, which makes each expectation cover what came since the last call. Where no lines are
 * noted, `Status` or the use count of a shared pointer held by the coroutine's frame shows how it
 * ended.
 */
#include "engine/async/task_scheduler.h"
#include "engine/tween/tween.h"
#include "tests/engine/probe.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using Lines = std::vector<std::string>;

/// Routines for the tests. Each notes its steps in `steps`.
class Gunner final : public Component {
 public:
  // "aim" is noted before the first wait, so it is in `steps` when the call returns; "fire" marks
  // the resumption.
  Task Reload(float seconds, Clock clock) {
    steps.push_back("aim");
    co_await Delay(seconds, {}, clock);
    steps.push_back("fire");
  }

  // The condition reads `ammo` through `this`, so the wait depends on the component staying alive
  // until it ends.
  Task WaitForAmmo() {
    co_await Until([this] { return ammo > 0; });
    steps.push_back("loaded");
  }

  // Notes first and waits after, so n frames give n + 1 lines, the first of them during the call.
  Task Cycle(CancellationToken token) {
    for (;;) {
      steps.push_back("cycle");
      co_await NextFrame(token);
    }
  }

  // Throws a frame after the call, which leaves the caller time to await the task before it fails.
  Task Jam() {
    co_await NextFrame();
    throw Error("jammed");
  }

  Task JamAtOnce() {
    throw Error("jammed at once");
    // Never reached, but its presence makes this a coroutine. Without a `co_` keyword it would be
    // a plain function, and the throw would leave the call instead of ending up in the returned
    // task.
    co_return;
  }

  // Turns the outcome of `other` into a line: "no error" if it succeeded, the message if it threw.
  Task Rescue(Task other) {
    try {
      co_await other;
      steps.push_back("no error");
    } catch (const std::exception& error) {
      steps.push_back(std::string("caught ") + error.what());
    }
  }

  // Has no handler of its own, so "followed" is noted just when `other` ends normally.
  Task Follow(Task other) {
    co_await other;
    steps.push_back("followed");
  }

  // Waits before it notes, so the number of lines is the number of physics steps run since the
  // call.
  Task Patrol() {
    for (;;) {
      co_await NextPhysicsStep();
      steps.push_back("step");
    }
  }

  // The same loop shape as the tasks, but returned as a `Routine`, whose life also depends on its
  // object being active.
  Routine Watch() {
    for (;;) {
      co_await NextFrame();
      steps.push_back("watch");
    }
  }

  Task AwaitTween(Tween tween) {
    co_await tween;
    steps.push_back("tween over");
  }

  // The frame suspends after its owner was told to go, and the push behind the wait uses a member
  // of that owner.
  Task SelfDestruct() {
    GetObject().Destroy();
    co_await NextFrame();
    steps.push_back("after");
  }

  /// Notes `name` when its delay is over. `held` stays referenced while the frame lives.
  Task Await(std::string name, float seconds, CancellationToken token,
             std::shared_ptr<int> /*held*/) {
    co_await Delay(seconds, token);
    steps.push_back(name);
  }

  // Takes no token, so before its time is up it can be ended through the routine or its object
  // alone.
  Routine AwaitAsRoutine(float seconds, std::shared_ptr<int> /*held*/) {
    co_await Delay(seconds);
    steps.push_back("routine");
  }

  Task AwaitAmmo(std::string name) {
    co_await Until([this] { return ammo > 0; });
    steps.push_back(name);
  }

  // Unlike `Cycle` it waits first, so its first line comes a frame after the call and n frames
  // give n lines.
  Task EachFrame(std::string name, CancellationToken token) {
    for (;;) {
      co_await NextFrame(token);
      steps.push_back(name);
    }
  }

  // Keeps a reference to the source across the wait, so the caller's source must live until the
  // next frame.
  Task CancelNextFrame(CancellationSource& source) {
    co_await NextFrame();
    source.Cancel();
  }

  int ammo = 0;
  Lines steps;
};

class Tasks : public EngineTest {
 protected:
  Tasks() { options.components.Add<Gunner>(); }
  void SetUp() override { LoadObjects(R"([{"name": "Gun", "components": {"Gunner": {}}}])"); }

  Gunner& Gun() { return The<Gunner>("Gun"); }
  // `exchange` moves the lines out and leaves an empty list in the component.
  Lines TakeSteps() { return std::exchange(Gun().steps, {}); }
};

// An empty handle has a status of its own, `None`. The two runs split the 0.5 s: after 0.45 s
// nothing may have fired, and the last 0.05 s must bring it.
TEST_F(Tasks, RunToTheFirstWaitAtOnceAndReportTheirStatus) {
  EXPECT_EQ(Task().Status(), TaskStatus::None);
  const Task task = Gun().Reload(0.5f, Clock::Scaled);
  EXPECT_EQ(TakeSteps(), (Lines{"aim"}));
  EXPECT_EQ(task.Status(), TaskStatus::Running);
  Run(0.45f);
  EXPECT_TRUE(TakeSteps().empty());
  Run(0.05f);
  EXPECT_EQ(TakeSteps(), (Lines{"fire"}));
  EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

// With a time scale of 0 the scaled clock stands still, so the scaled 0.1 s delay is still running
// after 0.1 s of real time while the unscaled one has ended. A delay of zero length needs no
// clock, but still gives up one frame.
TEST_F(Tasks, DelaysCountTheirOwnClockAndWaitAtLeastAFrame) {
  GetWorld().GetTime().SetScale(0);
  const Task scaled = Gun().Reload(0.1f, Clock::Scaled);
  const Task unscaled = Gun().Reload(0.1f, Clock::Unscaled);
  const Task none = Gun().Reload(0, Clock::Scaled);
  // Drops the three "aim" lines noted by the calls above.
  TakeSteps();
  Step();
  EXPECT_EQ(TakeSteps(), (Lines{"fire"}));  // The one of no length, a frame later.
  Run(0.1f);
  EXPECT_EQ(TakeSteps(), (Lines{"fire"}));
  EXPECT_EQ(scaled.Status(), TaskStatus::Running);
  EXPECT_EQ(unscaled.Status(), TaskStatus::Succeeded);
}

// With ammo there at the start, "loaded" is noted inside the call, with no step between. Otherwise
// the condition is looked at again in later frames and passes in the first one that finds it true.
TEST_F(Tasks, UntilTestsAtOnceAndThenEveryFrame) {
  Gun().ammo = 1;
  Gun().WaitForAmmo();
  EXPECT_EQ(TakeSteps(), (Lines{"loaded"}));
  Gun().ammo = 0;
  Gun().WaitForAmmo();
  Step(3);
  EXPECT_TRUE(TakeSteps().empty());
  Gun().ammo = 2;
  Step();
  EXPECT_EQ(TakeSteps(), (Lines{"loaded"}));
}

// One frame of 0.1 s holds five physics steps, and the wait resumes in each of them, not once a
// frame. At a time scale of 0 no physics step runs, so the loop stays suspended.
TEST_F(Tasks, PhysicsStepWaitsResumeInEachStep) {
  Gun().Patrol();
  Step(1, 0.1f);
  EXPECT_EQ(TakeSteps().size(), 5u);
  GetWorld().GetTime().SetScale(0);
  Step(1, 0.1f);
  EXPECT_TRUE(TakeSteps().empty());
}

TEST_F(Tasks, ACancelledTaskRunsNoneOfItsRemainingSteps) {
  CancellationSource source;
  const Task byToken = Gun().Cycle(source.Token());
  Step(2);
  // One line from the call and one from each of the two frames.
  EXPECT_EQ(TakeSteps().size(), 3u);
  source.Cancel();
  // The status changes inside `Cancel`, before another frame has run.
  EXPECT_EQ(byToken.Status(), TaskStatus::Cancelled);
  Step(2);
  EXPECT_TRUE(TakeSteps().empty());

  // Renewing cancels what the old tokens covered, and not what the new one does.
  const Task old = Gun().Cycle(source.Renew());
  // The source was cancelled above. The first `Renew` gives it a working token again; this second
  // one ends `old` and hands out the token for `renewed`.
  const Task renewed = Gun().Cycle(source.Renew());
  EXPECT_EQ(old.Status(), TaskStatus::Cancelled);
  EXPECT_EQ(renewed.Status(), TaskStatus::Running);
  renewed.Cancel();
  EXPECT_EQ(renewed.Status(), TaskStatus::Cancelled);

  // The optional lets the test end the source's life at a chosen point.
  std::optional<CancellationSource> scoped(std::in_place);
  const Task scopedTask = Gun().Cycle(scoped->Token());
  scoped.reset();  // A source that goes cancels its tokens.
  EXPECT_EQ(scopedTask.Status(), TaskStatus::Cancelled);
  // Drops the "cycle" lines that the three loops noted when they were called.
  TakeSteps();
  Step(2);
  EXPECT_TRUE(TakeSteps().empty());
}

// Nobody awaits either task, and holding a handle or reading its status does not count as
// observing the error. The one that failed inside its call is reported first, the other after the
// frame in which it throws. The three further steps show that neither error is reported twice.
TEST_F(Tasks, AnUnobservedErrorReachesTheHandlerWithTheOwner) {
  Lines heard;
  GetWorld().GetTasks().SetUnobservedErrorHandler(
      [&](const std::string& owner, const std::exception& error) {
        heard.push_back(owner + ": " + error.what());
      });
  const Task later = Gun().Jam();
  const Task atOnce = Gun().JamAtOnce();
  EXPECT_EQ(atOnce.Status(), TaskStatus::Failed);
  Step();
  EXPECT_EQ(later.Status(), TaskStatus::Failed);
  EXPECT_EQ(heard, (Lines{"Gun (Gunner): jammed at once", "Gun (Gunner): jammed"}));
  Step(3);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Tasks, AnUnobservedErrorIsLoggedByDefault) {
  Gun().JamAtOnce();
  Step();
  EXPECT_EQ(TakeErrors(), (Lines{"Gun (Gunner): jammed at once"}));
}

// `Rescue` is already waiting when `jam` throws, so the error goes to its `catch` and no further.
TEST_F(Tasks, AnAwaitedErrorIsThrownInTheAwaiterAndNotReported) {
  const Task jam = Gun().Jam();
  Gun().Rescue(jam);
  Step(3);
  EXPECT_EQ(TakeSteps(), (Lines{"caught jammed"}));
  const Task done = Gun().Reload(0, Clock::Scaled);
  Step();
  // `done` has already succeeded, so awaiting it goes straight on: "no error" is there without a
  // step in between.
  Gun().Rescue(done);
  EXPECT_EQ(TakeSteps(), (Lines{"aim", "fire", "no error"}));
}

// Cancellation is passed on without an exception reaching the follower's body: it becomes
// cancelled too, and "followed" is never noted. The one "cycle" comes from the call.
TEST_F(Tasks, AwaitingACancelledTaskCancelsTheAwaiter) {
  CancellationSource source;
  const Task cycle = Gun().Cycle(source.Token());
  const Task follower = Gun().Follow(cycle);
  source.Cancel();
  Step(2);
  EXPECT_EQ(follower.Status(), TaskStatus::Cancelled);
  EXPECT_EQ(TakeSteps(), (Lines{"cycle"}));
}

// Both waits would go on for long: one needs 10 s, the other ammo that never comes. They stay
// alive while the object is inactive and the component disabled, and are cancelled once the
// destruction has been carried out by a step.
TEST_F(Tasks, TheOwnersDestructionEndsAWaitThatNoTokenCovers) {
  const Task task = Gun().Reload(10, Clock::Scaled);
  const Task waiting = Gun().WaitForAmmo();
  Step();
  Named("Gun").SetActive(false);  // Neither disabling nor deactivating ends a task.
  Gun().SetEnabled(false);
  Step();
  EXPECT_EQ(task.Status(), TaskStatus::Running);
  Named("Gun").Destroy();
  Step();
  EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
  EXPECT_EQ(waiting.Status(), TaskStatus::Cancelled);
}

TEST_F(Tasks, ATaskThatDestroysItsOwnerEndsCleanly) {
  Gun().SelfDestruct();
  Step(3);
  EXPECT_EQ(GetWorld().CurrentScene().Roots().size(), 0u);
}

// `Watch` waits before it notes, hence two lines for two frames. Deactivating cancels it at once,
// and activating the object again does not bring it back.
TEST_F(Tasks, ARoutineEndsWhenItsObjectIsDeactivated) {
  const Routine routine = Gun().Watch();
  Step(2);
  EXPECT_EQ(TakeSteps().size(), 2u);
  Named("Gun").SetActive(false);
  EXPECT_EQ(routine.Status(), TaskStatus::Cancelled);
  Named("Gun").SetActive(true);
  Step(2);
  EXPECT_TRUE(TakeSteps().empty());
}

// Five frames leave both 0.1 s delays waiting, while each of the two loops notes a line per frame,
// ten in all. The sixth frame ends the delays, and ammo set just before it ends the condition in
// the same frame, so all five wake together and their order can be compared.
TEST_F(Tasks, TasksThatWakeInOneFrameResumeInTheOrderTheyBeganToWait) {
  CancellationSource source;
  Gun().Await("first delay", 0.1f, {}, nullptr);
  Gun().EachFrame("frame", source.Token());
  Gun().AwaitAmmo("ammo");
  Gun().Await("second delay", 0.1f, {}, nullptr);
  Gun().EachFrame("other frame", source.Token());
  // The loops wait again in each frame, each in its turn among the delays that wait on.
  Step(5);
  EXPECT_EQ(TakeSteps().size(), 10u);
  Gun().ammo = 1;
  Step();
  EXPECT_EQ(TakeSteps(), (Lines{"first delay", "frame", "ammo", "second delay", "other frame"}));
}

// The shared pointer is a parameter of the coroutine, so its copy lives in the frame: a count of 2
// means the frame exists, 1 that it was freed. With 10 s to wait, a freed frame after a single
// step cannot be due to the delay running out.
TEST_F(Tasks, AnEndedDelayIsFreedByTheNextPassLongBeforeItsTime) {
  struct Case {
    const char* name;
    std::function<void(CancellationSource&, const Task&)> end;
  };
  const std::vector<Case> cases = {
      {"its token is cancelled", [](CancellationSource& source, const Task&) { source.Cancel(); }},
      {"it is cancelled", [](CancellationSource&, const Task& task) { task.Cancel(); }},
      {"its token is renewed", [](CancellationSource& source, const Task&) { source.Renew(); }},
      {"its owner is destroyed",
       [this](CancellationSource&, const Task&) { Named("Gun").Destroy(); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Loads a fresh `Gun` for each case, since one of them destroys it.
    SetUp();
    CancellationSource source;
    const auto held = std::make_shared<int>();
    const Task task = Gun().Await("late", 10, source.Token(), held);
    const Task other = Gun().Await("other", 10, {}, nullptr);
    Step(2);
    EXPECT_EQ(held.use_count(), 2);
    test.end(source, task);
    Step();
    EXPECT_EQ(held.use_count(), 1) << "the frame is freed";
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
    // Where the owner was destroyed, `other` went with it and there is no `Gun` left to ask for
    // its lines.
    if (GetWorld().CurrentScene().Roots().empty()) continue;
    EXPECT_EQ(other.Status(), TaskStatus::Running);
    // Reaches the end of both delays; only "other" appears, so the ended one does not wake late.
    Run(10);
    EXPECT_EQ(TakeSteps(), (Lines{"other"}));
  }

  const auto held = std::make_shared<int>();
  SetUp();
  const Routine routine = Gun().AwaitAsRoutine(10, held);
  Step(2);
  Named("Gun").SetActive(false);
  Step();
  EXPECT_EQ(held.use_count(), 1) << "a routine's frame, when its object was deactivated";
  EXPECT_EQ(routine.Status(), TaskStatus::Cancelled);
}

TEST_F(Tasks, ADelayEndedInAPassIsDroppedThereIfItComesLater) {
  // As in one list of every wait: what began to wait before the task that ends it is looked at
  // first, and dropped only in the next pass.
  CancellationSource source;
  const auto before = std::make_shared<int>();
  const auto after = std::make_shared<int>();
  Gun().Await("before", 10, source.Token(), before);
  // Its place between the two delays is what the test rests on, as waits are looked at in the
  // order they began. In the first step "before" has been passed when the source is cancelled, and
  // "after" is still to come.
  Gun().CancelNextFrame(source);
  Gun().Await("after", 10, source.Token(), after);
  Step();
  EXPECT_EQ(before.use_count(), 2);
  EXPECT_EQ(after.use_count(), 1);
  Step();
  EXPECT_EQ(before.use_count(), 1);
  EXPECT_TRUE(TakeSteps().empty());
}

// The two calls add 1 and 10, so the sum tells which has come. At half speed 0.5 s of real time is
// 0.25 s on the scaled clock: the unscaled call comes first (10), the scaled one after a full
// second (11).
TEST_F(Tasks, ADelayedCallComesOnTimeUnlessItsOwnerHasGone) {
  int calls = 0;
  CallLater(Gun(), 0.5f, [&] { ++calls; });
  const Task unscaled = CallLater(
      Gun(), 0.5f, [&] { calls += 10; }, Clock::Unscaled);
  GetWorld().GetTime().SetScale(0.5f);
  Run(0.5f);
  EXPECT_EQ(calls, 10);
  Run(0.5f);
  EXPECT_EQ(calls, 11);

  CallLater(Gun(), 0.5f, [&] { ++calls; });
  Named("Gun").Destroy();
  Run(2);
  EXPECT_EQ(calls, 11);
}

// Either way of ending lets the awaiter go on normally: a killed tween does not cancel it as a
// cancelled task would.
TEST_F(Tasks, AwaitingATweenEndsWhenItCompletesOrIsKilled) {
  const Tween completes = TweenValue(Gun(), 0.0f, 1.0f, 0.2f, [](float) {});
  const Tween killed = TweenValue(Gun(), 0.0f, 1.0f, 5, [](float) {});
  Gun().AwaitTween(completes);
  Gun().AwaitTween(killed);
  Run(0.3f);
  EXPECT_EQ(TakeSteps(), (Lines{"tween over"}));
  killed.Kill();
  Step();
  EXPECT_EQ(TakeSteps(), (Lines{"tween over"}));
}

TEST_F(Tasks, UnloadingTheSceneDuringWaitsIsClean) {
  CancellationSource source;
  Gun().Cycle(source.Token());
  Gun().Reload(5, Clock::Scaled);
  Gun().AwaitTween(TweenValue(Gun(), 0.0f, 1.0f, 5, [](float) {}));
  Step();
  // Loading an empty list takes `Gun` away while a frame wait, a delay and a tween wait are open.
  // The source outlives the task it covers and is cancelled afterwards, so the cancel meets a task
  // whose owner has gone.
  LoadObjects("[]");
  Step(2);
  source.Cancel();
  Step();
  EXPECT_EQ(GetWorld().CurrentScene().Roots().size(), 0u);
}

}  // namespace
}  // namespace Tests
