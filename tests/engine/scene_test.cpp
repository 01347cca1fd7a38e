/*
 * Checks how scenes are loaded, replaced and ended, and what outlives them. The probes write each
 * lifecycle step into the world's journal, so most tests compare whole lists of lines and thereby
 * fix the order of steps as well as their presence. An application scene is loaded along with the
 * first scene and stays while the others come and go. Changes are made at once with LoadScene, or
 * asked for with RequestScene and carried out at the end of a frame.
 */
#include "engine/async/task.h"
#include "engine/tween/object_tweens.h"
#include "tests/engine/probe.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using Lines = std::vector<std::string>;

class Scenes : public EngineTest {
 protected:
  /// Two scenes by build index, and an application scene that serves a greeter.
  void MakeProject() {
    // The scenes are given to the assets as text, so no files are needed. This has to come before
    // the first load, which also starts the application scene.
    Assets& assets = GetWorld().GetAssets();
    assets.Provide(
        "scenes/first.json",
        R"({"objects": [{"name": "One", "components": {"Probe": {}, "GreetingReader": {}}}]})");
    assets.Provide(
        "scenes/second.json",
        R"({"objects": [{"name": "Two", "components": {"Probe": {}, "GreetingReader": {}}}]})");
    assets.Provide("scenes/app.json", R"({"objects": [
      {"name": "Services", "components": {"Greeter": {"text": "hello"}, "Probe": {}}}]})");
    // A scene's build index is its place in this list: "first" is 0 and "second" is 1.
    GetWorld().GetProject().scenes = {"first", "second"};
    GetWorld().GetProject().application = "app";
  }
};

TEST_F(Scenes, LoadByBuildIndexAndByName) {
  MakeProject();
  Scene& first = GetWorld().LoadScene(0);
  EXPECT_EQ(first.Name(), "first");
  EXPECT_EQ(first.BuildIndex(), 0);
  // The application comes up first, so the greeter exists when the scene's reader has it injected.
  // All components of One are created before its probe is enabled.
  EXPECT_EQ(TakeJournal(), (Lines{"Services.Created", "Services.Enabled", "One.Created",
                                  "GreetingReader hears hello", "One.Enabled"}));

  // A handle turns false once its object is destroyed; a plain reference would dangle after the
  // second load.
  Handle<Object> one = &Named("One");
  Scene& second = GetWorld().LoadScene(std::string("second"));
  EXPECT_EQ(second.BuildIndex(), 1);
  EXPECT_FALSE(one);
  // The application's services are started once and outlive both scenes.
  EXPECT_EQ(TakeJournal(), (Lines{"One.Disabled", "One.Destroyed", "Two.Created",
                                  "GreetingReader hears hello", "Two.Enabled"}));
  EXPECT_TRUE(Named("Services").IsActive());
  EXPECT_EQ(GetWorld().Find<Greeter>()->text, "hello");
}

TEST_F(Scenes, AnUnknownSceneChangesNothing) {
  MakeProject();
  GetWorld().LoadScene(0);
  // The project has indices 0 and 1 only. The current scene must not be unloaded until the new one
  // is known to exist.
  EXPECT_EQ(ErrorFrom([&] { GetWorld().LoadScene(2); }), "there is no scene with build index 2");
  EXPECT_EQ(ErrorFrom([&] { GetWorld().LoadScene(std::string("third")); }),
            "there is no scene \"third\"");
  EXPECT_EQ(GetWorld().CurrentScene().Name(), "first");
  EXPECT_TRUE(Named("One").IsActive());
}

TEST_F(Scenes, ARequestedChangeComesAtTheEndOfTheFrame) {
  MakeProject();
  GetWorld().LoadScene(0);
  // Throws away the lines from loading, so the list below starts with the frame.
  TakeJournal();
  std::shared_ptr<const SceneChange> change;
  std::shared_ptr<const SceneChange> failed;
  // Only this probe notes its per-frame steps, which is why Services shows its first frame and no
  // others.
  The<Probe>("One").notesFrames = true;
  The<Probe>("One").onFrame = [&](Probe& self) {
    change = self.GetWorld().RequestScene(1);
    // An immediate load inside a frame would destroy objects that are still being updated, so it
    // throws.
    EXPECT_ANY_THROW(self.GetWorld().LoadScene(1));
  };
  Step();
  EXPECT_TRUE(change->IsOver());
  EXPECT_EQ(change->status, SceneChange::Status::Done);
  // One still gets its late frame after the request; only then is it disabled and destroyed.
  EXPECT_EQ(TakeJournal(), (Lines{"Services.FirstFrame", "One.FirstFrame", "One.Frame",
                                  "One.LateFrame", "One.Disabled", "One.Destroyed", "Two.Created",
                                  "GreetingReader hears hello", "Two.Enabled"}));

  failed = GetWorld().RequestScene(std::string("nowhere"));
  // Even an unknown name is only turned down when the change is carried out, so the request is
  // still open here.
  EXPECT_FALSE(failed->IsOver());
  Step();
  EXPECT_EQ(failed->status, SceneChange::Status::Failed);
  EXPECT_EQ(TakeErrors(), (Lines{"there is no scene \"nowhere\""}));
  EXPECT_EQ(GetWorld().CurrentScene().Name(), "second");
}

TEST_F(Scenes, UnloadingEndsTheScenesTasksButNotTheApplications) {
  MakeProject();
  GetWorld().LoadScene(0);
  struct Counting final {
    // The component passed in owns the task: when it is destroyed, the endless loop is cancelled
    // at its wait.
    static Task Count(Component& /*owner*/, int& frames) {
      for (;;) {
        co_await NextFrame();
        ++frames;
      }
    }
  };
  int sceneFrames = 0;
  int applicationFrames = 0;
  const Task inScene = Counting::Count(The<Probe>("One"), sceneFrames);
  const Task inApplication = Counting::Count(The<Probe>("Services"), applicationFrames);
  Step(2);
  GetWorld().LoadScene(1);
  Step(3);
  // Two steps ran before the change and three after it, so the scene's task counts 2 and the
  // application's 2 + 3 = 5.
  EXPECT_EQ(sceneFrames, 2);
  EXPECT_EQ(inScene.Status(), TaskStatus::Cancelled);
  EXPECT_EQ(applicationFrames, 5);
  EXPECT_EQ(inApplication.Status(), TaskStatus::Running);
}

TEST_F(Scenes, UnloadingFromTweenAndSequenceCallbacksIsClean) {
  MakeProject();
  for (const bool fromSequence : {false, true}) {
    GetWorld().LoadScene(0);
    Probe& probe = The<Probe>("One");
    Object& one = Named("One");
    bool hasLeft = false;
    int late = 0;  // Updates after the frame in which the scene was left.
    // Asks for the change and destroys the tween's own target from inside its callback, so the
    // tween code has to cope with losing the object it is working on.
    const auto leave = [&probe, &hasLeft] {
      probe.GetWorld().RequestScene(1);
      probe.GetObject().Destroy();
      hasLeft = true;
    };
    // Tweens of the same object that would run after the change, in this frame and later.
    if (fromSequence) {
      // The callback runs between two tweens. The second must never complete, as its target is
      // gone.
      Sequence(probe)
          .Append(TweenPosition(probe, one, Vec3(1), 0.1f))
          .AppendCallback(leave)
          .Append(TweenPosition(probe, one, Vec3(2), 0.1f).OnComplete([&] { ++late; }));
    } else {
      TweenPosition(probe, one, Vec3(1), 0.1f).OnComplete(leave);
    }
    std::int64_t leavingFrame = 0;
    // Lasts 0.5 seconds while the scene is left after about 0.1, so it would still be running if
    // it were not stopped.
    TweenScale(probe, one, Vec3(3), 0.5f).OnUpdate([&] {
      if (!hasLeft) return;
      // The first update seen after leaving sets the frame number. Others in that same frame are
      // allowed; each one in a later frame adds 1 to the count.
      if (leavingFrame == 0) leavingFrame = GetWorld().GetTime().FrameNumber();
      late += GetWorld().GetTime().FrameNumber() > leavingFrame;
    });
    Run(1);
    EXPECT_TRUE(hasLeft);
    EXPECT_EQ(GetWorld().CurrentScene().Name(), "second");
    EXPECT_EQ(late, 0);
  }
}

TEST_F(Scenes, ObjectsMadeBeforeAnySceneGoWithTheFirstLoad) {
  MakeProject();
  // There is no scene yet to hold this object, but it must not stay behind as if it belonged to
  // the application.
  Handle<Object> early = &GetWorld().CreateObject("Early");
  GetWorld().LoadScene(0);
  EXPECT_FALSE(early);
}

TEST_F(Scenes, DroppingTheWorldEndsEverything) {
  MakeProject();
  GetWorld().LoadScene(0);
  TakeJournal();
  std::vector<std::string> lines;
  // The journal goes with the world, so its lines are copied out in the last hook that runs. The
  // probe notes its step before it calls the hook, so "Services.Destroyed" is already in the copy.
  The<Probe>("Services").onDestroyed = [&](Probe& self) {
    lines = self.GetWorld().Get<Journal>().lines;
  };
  DropWorld();
  EXPECT_EQ(lines,
            (Lines{"One.Disabled", "One.Destroyed", "Services.Disabled", "Services.Destroyed"}));
}

}  // namespace
}  // namespace Tests
