// The game's own costs with no window: a frame of a battle against a bare physics step of the same
// bodies, the same at ten times as many vehicles, the allocations of a frame where nobody fires,
// loading each level, and the memory a level takes. Prints one table; exits 1 if a bound fails.

#include <fmt/core.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/catalog.h"
#include "bench/bare_physics.h"
#include "bench/battlefield.h"
#include "bench/measure.h"
#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "tests/allocations/allocation_count.h"

namespace Bench {
namespace {

/// Front rows this far apart fire from the first frame; this far apart nobody is in range.
constexpr float kEngaged = 20;
constexpr float kOutOfRange = 300;

/// Frames of battles of one size, and bare steps of the same bodies, in seconds of the thread's
/// processor time.
struct FrameCost {
  std::vector<double> frames;
  std::vector<double> bare;
  int mostShots = 0;
  int bodies = 0;
  int errors = 0;

  double Frame() const { return Median(frames); }
  double Bare() const { return Median(bare); }
};

/// `rounds` battles of `count` vehicles, each timed over `frames` frames once the armies engage,
/// and a bare step of the bodies copied from each.
void MeasureFrames(int count, int rounds, int frames, FrameCost& cost) {
  for (int round = 0; round < rounds; ++round) {
    Battlefield field(count, kEngaged);
    for (int i = 0; i < 20; ++i) field.Frame();
    for (int i = 0; i < frames; ++i) {
      const double start = ThreadTime();
      field.Frame();
      cost.frames.push_back(ThreadTime() - start);
      cost.mostShots = std::max(cost.mostShots, field.ShotsInFlight());
    }
    BarePhysics bare(field.GetWorld());
    cost.bodies = bare.Bodies();
    for (int i = 0; i < 10; ++i) bare.Step();
    for (int i = 0; i < frames; ++i) {
      const double start = ThreadTime();
      bare.Step();
      cost.bare.push_back(ThreadTime() - start);
    }
    cost.errors += field.Errors();
  }
}

struct Allocations {
  std::int64_t most = 0;  ///< In one frame.
  std::int64_t all = 0;
  int shots = 0;
};

/// Allocations in each of `frames` frames of 100 vehicles that drive and search, out of range.
Allocations CountAllocations(int frames) {
  Battlefield field(100, kOutOfRange);
  for (int i = 0; i < 60; ++i) field.Frame();
  Allocations result;
  for (int i = 0; i < frames; ++i) {
    std::int64_t made = 0;
    {
      const Tests::AllocationCount count;
      field.Frame();
      made = count.Count();
    }
    result.most = std::max(result.most, made);
    result.all += made;
    result.shots = std::max(result.shots, field.ShotsInFlight());
  }
  return result;
}

/// The level scenes listed after the boot scene in project.json, by build index.
int LevelCount() {
  Engine::World world(App::CatalogOptions(CORVANE_SOURCE_ROOT));
  return static_cast<int>(world.GetProject().scenes.size()) - 1;
}

struct LevelLoad {
  double cold = 0;   ///< Seconds: the first load of the level in a running program.
  double again = 0;  ///< Seconds: loading it once more.
  /// Seconds of the thread's processor time in the first load: steadier on a loaded machine.
  double coldProcessor = 0;
};

/// A world with no window whose application scene has started, on a scene of nothing, as the
/// program stands once it has started and before it loads a level.
std::unique_ptr<Engine::World> StartedWorld() {
  auto world = std::make_unique<Engine::World>(App::CatalogOptions(CORVANE_SOURCE_ROOT));
  world->GetAssets().Provide("scenes/bench_nothing.json", R"({"objects": []})");
  world->LoadScene(std::string("scenes/bench_nothing.json"));
  world->Step(1.0f / 60);
  return world;
}

/// Loads the level and steps its first frame, twice.
LevelLoad MeasureLoad(int level) {
  const Engine::Log::Redirect quiet([](Engine::Log::Level, const std::string&) {});
  const std::unique_ptr<Engine::World> world = StartedWorld();
  LevelLoad load;
  for (double* time : {&load.cold, &load.again}) {
    const double start = Now();
    const double startProcessor = ThreadTime();
    world->LoadScene(level);
    world->Step(1.0f / 60);
    *time = Now() - start;
    if (time == &load.cold) load.coldProcessor = ThreadTime() - startProcessor;
  }
  return load;
}

/// Run in a process of its own: the peak memory, in megabytes, of a world with no window that
/// plays the level for two seconds. Level 0 stands for none: the started program alone.
int PrintLevelMemory(int level) {
  const Engine::Log::Redirect quiet([](Engine::Log::Level, const std::string&) {});
  const std::unique_ptr<Engine::World> world = StartedWorld();
  if (level > 0) world->LoadScene(level);
  for (int i = 0; i < 120; ++i) world->Step(1.0f / 60);
  fmt::print("{} {}\n", MemoryMegabytes(), PeakMemoryMegabytes());
  return 0;
}

struct Memory {
  double playing = 1e9;  ///< Megabytes resident after two seconds of play.
  double peak = 1e9;     ///< Megabytes resident at the most, loading included.
};

Memory LevelMemory(const std::string& program, int level) {
  const std::string command = fmt::format("'{}' --level-memory {}", program, level);
  FILE* pipe = popen(command.c_str(), "r");
  Memory memory;
  if (pipe == nullptr) return memory;
  if (std::fscanf(pipe, "%lf %lf", &memory.playing, &memory.peak) != 2) memory = {};
  if (pclose(pipe) != 0) memory = {};
  return memory;
}

/// For a profiler: a battle of `count` vehicles played for `frames` frames, and nothing else.
int PlayBattle(int count, int frames) {
  Battlefield field(count, kEngaged);
  const double start = ThreadTime();
  for (int i = 0; i < frames; ++i) field.Frame();
  fmt::print("{:.3f} ms a frame, {} units alive\n", (ThreadTime() - start) / frames * 1e3,
             field.UnitsAlive());
  return field.Errors() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(const std::string& program) {
  fmt::print("game_bench: load average {} at the start\n", LoadAverage());
  bool holds = true;

  // The two sizes take turns, so that a change in the machine's load weighs on both.
  FrameCost hundred;
  FrameCost thousand;
  MeasureFrames(100, 2, 150, hundred);
  MeasureFrames(1000, 1, 60, thousand);
  MeasureFrames(100, 2, 150, hundred);
  MeasureFrames(1000, 1, 60, thousand);
  fmt::print(
      "  100 vehicles: frame {:.3f} ms, bare step {:.3f} ms of {} bodies, up to {} shots in "
      "flight\n",
      hundred.Frame() * 1e3, hundred.Bare() * 1e3, hundred.bodies, hundred.mostShots);
  holds &= Print({"frame of 100 vehicles driving and firing / bare step of the same bodies",
                  hundred.Frame() / hundred.Bare(), "x", 3});
  fmt::print(
      "  1000 vehicles: frame {:.3f} ms, bare step {:.3f} ms of {} bodies, up to {} shots in "
      "flight\n",
      thousand.Frame() * 1e3, thousand.Bare() * 1e3, thousand.bodies, thousand.mostShots);
  holds &=
      Print({"frame of 1000 vehicles / frame of 100", thousand.Frame() / hundred.Frame(), "x", 15});

  const Allocations allocations = CountAllocations(60);
  fmt::print("  {} allocations in 60 frames, {} shots in flight at most\n", allocations.all,
             allocations.shots);
  holds &= Print({"allocations in a frame of 100 vehicles driving and searching, none firing",
                  static_cast<double>(allocations.most), "", 0});
  holds &= allocations.shots == 0;

  double slowest = 0;
  double slowestProcessor = 0;
  double slowestAgain = 0;
  int slowestLevel = 0;
  Memory most{0, 0};
  int mostLevel = 0;
  const int levels = LevelCount();
  for (int level = 1; level <= levels; ++level) {
    const LevelLoad load = MeasureLoad(level);
    if (load.cold > slowest) {
      slowest = load.cold;
      slowestProcessor = load.coldProcessor;
      slowestLevel = level;
    }
    slowestAgain = std::max(slowestAgain, load.again);
    const Memory memory = LevelMemory(program, level);
    if (memory.playing > most.playing) mostLevel = level;
    most = {std::max(most.playing, memory.playing), std::max(most.peak, memory.peak)};
  }
  fmt::print(
      "  slowest load: level {} ({:.1f} ms, {:.1f} ms of processor time; any level again {:.1f} "
      "ms at most)\n",
      slowestLevel, slowest * 1e3, slowestProcessor * 1e3, slowestAgain * 1e3);
  holds &= Print({"loading a level and its first frame, without the fades", slowest, "s", 0.1});
  const Memory none = LevelMemory(program, 0);
  fmt::print(
      "  most memory: level {}; {:.1f} MB at the most while loading any level; the started "
      "program with no level {:.1f} MB ({:.1f} at the most)\n",
      mostLevel, most.peak, none.playing, none.peak);
  holds &= Print({"memory of a process playing a level with no window", most.playing, "MB", 50});

  if (hundred.errors + thousand.errors > 0) {
    fmt::print("  {} errors were logged in the battles\n", hundred.errors + thousand.errors);
    holds = false;
  }
  fmt::print("game_bench: load average {} at the end\n", LoadAverage());
  return holds ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
  // As the program does: handing freed memory back after every frame costs more than the frame.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  // Each line as it is measured, also into a file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    if (argc == 3 && std::string(argv[1]) == "--level-memory") {
      return Bench::PrintLevelMemory(std::stoi(argv[2]));
    }
    if (argc == 3 && std::string(argv[1]) == "--allocations") {
      // For a debugger, with a breakpoint on Tests::CountedAllocation.
      const Bench::Allocations made = Bench::CountAllocations(std::stoi(argv[2]));
      fmt::print("{} allocations, {} in one frame at most\n", made.all, made.most);
      return made.all == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (argc == 3 && std::string(argv[1]) == "--load") {
      const Bench::LevelLoad load = Bench::MeasureLoad(std::stoi(argv[2]));
      fmt::print("{:.1f} ms ({:.1f} ms of processor time), again {:.1f} ms\n", load.cold * 1e3,
                 load.coldProcessor * 1e3, load.again * 1e3);
      return EXIT_SUCCESS;
    }
    if (argc == 4 && std::string(argv[1]) == "--battle") {
      return Bench::PlayBattle(std::stoi(argv[2]), std::stoi(argv[3]));
    }
    return Bench::Run(argv[0]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "game_bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
