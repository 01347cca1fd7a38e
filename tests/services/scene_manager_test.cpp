/*
 * Runs the scene service inside a test world and checks the order, timing and error handling of
 * its load phases. The service sits in an application scene that stays while boot gives way to
 * level_01, and recorder components beside it observe the load events. Recorders append lines to
 * one list owned by the fixture, and the tests compare that list or the current scene once enough
 * frames have run. Recorders are registered before a load is requested, so that the log covers it
 * from the first phase.
 */
#include "framework/services/scene/scene_manager.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "framework/core/observer_handle_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

/// Takes part in every phase, and notes each step with the frame and the running scene.
class PhaseRecorder final : public Component,
                            public IOnBeginSceneLoad,
                            public IOnCurrentSceneUnload,
                            public IOnSceneLoadProgress,
                            public IOnEndSceneLoad {
 public:
  Task Do(On<IOnBeginSceneLoad>) override {
    Note("begin {} starts", name);
    co_await Delay(phaseTime);
    // Throws only after the wait, so a failing recorder leaves its "begin A starts" line in the
    // log but no "begin A ends".
    if (fails) throw Error("{} cannot take part", name);
    Note("begin {} ends", name);
  }
  void Do(On<IOnCurrentSceneUnload>) override { Note("unload"); }
  void Do(On<IOnSceneLoadProgress>, float progress) override { Note("progress {}", progress); }
  Task Do(On<IOnEndSceneLoad>) override {
    Note("end {} starts", name);
    co_await Delay(phaseTime);
    Note("end {} ends", name);
  }

  // Reads the frame and scene at the moment of writing, not when the phase began, so a coroutine
  // that resumes after its wait is stamped with the later frame.
  template <class... Args>
  void Note(fmt::format_string<Args...> format, Args&&... args) {
    notes->push_back(fmt::format("{} in {}: {}", GetWorld().GetTime().FrameNumber(),
                                 GetWorld().CurrentScene().Name(),
                                 fmt::format(format, std::forward<Args>(args)...)));
  }

  std::string name;
  float phaseTime = 0.05f;
  bool fails = false;
  // Borrowed from the fixture and shared by its recorders, which is what puts their lines in one
  // sequence. It must be set before the first event arrives; Record does so while adding the
  // component.
  std::vector<std::string>* notes = nullptr;
};

class SceneManagerTest : public WorldTest {
 protected:
  void SetUp() override {
    withApplication = true;
    Assets& assets = GetWorld().GetAssets();
    // The tests find the service as the first root of the application scene, so this JSON has to
    // keep the object that holds it in first place.
    assets.Provide("scenes/application.json",
                   R"({"objects": [{"name": "Scenes", "components": {"SceneManager": {}}}]})");
    for (const char* scene : {"boot", "level_01"}) {
      assets.Provide(fmt::format("scenes/{}.json", scene), R"({"objects": []})");
    }
    GetWorld().LoadScene("boot");
    Object& root = *GetWorld().ApplicationScene().Roots().front();
    scenes = &root.Require<SceneManager>();
  }

  /// A recorder in the application scene, which outlives the load, taking part in every phase.
  PhaseRecorder& Record(std::string name, bool takesPart = true) {
    Object& object = GetWorld().CreateObject(name, GetWorld().ApplicationScene().Roots()[0].get());
    auto& recorder = object.Add<PhaseRecorder>([&](PhaseRecorder& r) {
      r.name = name;
      r.notes = &notes;
    });
    if (takesPart) {
      handles.Observe<IOnBeginSceneLoad>(scenes->OnBeginSceneLoad, recorder);
      handles.Observe<IOnCurrentSceneUnload>(scenes->OnCurrentSceneUnload, recorder);
      handles.Observe<IOnSceneLoadProgress>(scenes->OnSceneLoadProgress, recorder);
      handles.Observe<IOnEndSceneLoad>(scenes->OnEndSceneLoad, recorder);
    }
    // Returned by reference so that a test can still change phaseTime or fails before it starts a
    // load.
    return recorder;
  }

  ISceneManager* scenes = nullptr;
  std::vector<std::string> notes;
  ObserverHandleManager handles;
};

TEST_F(SceneManagerTest, WithNoObserversTheEngineLoadsAtTheEndOfTheFrame) {
  EXPECT_EQ(scenes->GetCountScenes(), 21);
  scenes->LoadSceneAsync(1);
  EXPECT_EQ(GetWorld().CurrentScene().Name(), "boot");
  Step();
  EXPECT_EQ(GetWorld().CurrentScene().Name(), "level_01");
}

TEST_F(SceneManagerTest, RunsItsFourPhasesInOrderAwaitingEachObserver) {
  Record("A");
  // A longer wait than A's shows that observers are awaited one after another: side by side, B
  // would start in frame 1 and end in frame 7, not run from 4 to 10.
  Record("B").phaseTime = 0.1f;
  Step();
  scenes->LoadSceneAsync("level_01");
  Run(1);
  // Frames of 1/60 s: a wait of 0.05 s ends in the third frame after it began, one of 0.1 s in
  // the sixth.
  EXPECT_EQ(notes, std::vector<std::string>({
                       "1 in boot: begin A starts",
                       "4 in boot: begin A ends",
                       "4 in boot: begin B starts",
                       "10 in boot: begin B ends",
                       "10 in boot: unload",
                       "10 in boot: unload",
                       "11 in level_01: progress 1",
                       "11 in level_01: progress 1",
                       "11 in level_01: end A starts",
                       "14 in level_01: end A ends",
                       "14 in level_01: end B starts",
                       "20 in level_01: end B ends",
                   }));
}

TEST_F(SceneManagerTest, ALoadAskedForDuringAnotherRunsBesideIt) {
  Record("A");
  scenes->LoadSceneAsync(1);
  // A waits three frames in its begin phase, so after this single frame the first load is still
  // under way when the second is requested.
  Step();
  scenes->LoadSceneAsync("level_01");
  Run(1);
  // One recorder notes one unload per load, so the count equals the number of loads that reached
  // that phase. Matching the end of the line ignores the frame stamp.
  const auto unloads = std::count_if(notes.begin(), notes.end(), [](const std::string& note) {
    return note.ends_with(": unload");
  });
  EXPECT_EQ(unloads, 2) << "each goes through every phase";
  EXPECT_EQ(GetWorld().CurrentScene().Name(), "level_01");
}

TEST_F(SceneManagerTest, APhaseThatFailsIsOverAndTheLoadGoesOn) {
  Record("A").fails = true;
  Record("B");
  scenes->LoadSceneAsync("level_01");
  Run(1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("A cannot take part")));
  EXPECT_THAT(notes, testing::Contains(testing::EndsWith("in boot: begin B starts")));
  EXPECT_EQ(GetWorld().CurrentScene().Name(), "level_01");
}

// The failed load leaves boot running and surfaces as a recorded error. The end phase still
// matters, because an observer that started something in the begin phase is given its chance to
// finish it.
TEST_F(SceneManagerTest, AMissingSceneIsReportedAndTheEndPhaseStillRuns) {
  Record("A");
  scenes->LoadSceneAsync("nowhere");
  Run(1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no scene \"nowhere\"")));
  EXPECT_EQ(GetWorld().CurrentScene().Name(), "boot");
  EXPECT_THAT(notes, testing::Contains(testing::EndsWith("end A ends")));
}

// Uses no fixture, so the service cannot come from the JSON provided in SetUp. It is resolved
// through the container of boot, an ordinary scene, not through the application scene.
TEST(ShippedApplicationTest, ServesTheSceneServiceToEveryScene) {
  World world(ShippedWorldOptions());
  world.LoadScene("boot");
  EXPECT_NE(world.CurrentScene().GetContainer().Resolve<ISceneManager>(), nullptr);
}

}  // namespace
}  // namespace Tests
