// The drawing's costs, on whatever OpenGL ES the machine has (the software rasteriser with
// SDL_VIDEODRIVER=offscreen): each level's frame at 540x960 with its shadows, as what the game
// spends preparing and submitting it and as the whole frame once the rasteriser has finished, and
// the program's launch to its first picture. Prints one table; exits 1 if a bound fails.

#include <fmt/core.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/catalog.h"
#include "backends/gles/gl.h"
#include "backends/gles/scene_renderer.h"
#include "backends/gles/ui_renderer.h"
#include "backends/sdl/window.h"
#include "backends/text/font_face.h"
#include "bench/measure.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace Bench {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;
/// What shows where no camera draws, as in the program.
constexpr float kBackground[] = {0.53f, 0.74f, 0.9f};

struct LevelFrame {
  /// Seconds of this thread's processor time drawing the frame: the world's step is not in it,
  /// and neither is the rasteriser's work on its own threads, nor the waits for it.
  double submit = 0;
  double whole = 0;  ///< Seconds: the same frame drawn to its last pixel.
  /// Seconds of processor time of all threads, the rasteriser's included, for the drawing.
  double work = 0;
  double step = 0;  ///< Seconds: the world's step before it.
};

/// The level played for a second, then `frames` frames each stepped, drawn as the program draws,
/// and waited for.
LevelFrame MeasureLevel(Backends::SdlWindow& window, int level, int frames) {
  const Engine::Log::Redirect quiet([](Engine::Log::Level, const std::string&) {});
  Engine::WorldOptions options = App::CatalogOptions(CORVANE_SOURCE_ROOT);
  options.screenSize = window.DrawableSize();
  Engine::World world(std::move(options));
  Backends::SceneRenderer scene(world);
  Backends::UiRenderer interface(world, Backends::DefaultFontFile());
  const Engine::Vec2i pixels = window.DrawableSize();
  const auto draw = [&] {
    world.Draw([&] {
      window.Clear(kBackground[0], kBackground[1], kBackground[2]);
      scene.Render(pixels);
      interface.Render(pixels);
    });
  };
  world.LoadScene(level);
  for (int i = 0; i < 60; ++i) {
    world.Step(kFrame);
    draw();
    window.Swap();
  }

  std::vector<double> steps;
  std::vector<double> submits;
  std::vector<double> wholes;
  std::vector<double> works;
  for (int i = 0; i < frames; ++i) {
    glFinish();
    const double start = Now();
    world.Step(kFrame);
    const double drawn = Now();
    const double busy = ThreadTime();
    const double worked = ProcessTime();
    draw();
    const double submitted = ThreadTime();
    glFinish();
    const double finished = Now();
    works.push_back(ProcessTime() - worked);
    window.Swap();
    steps.push_back(drawn - start);
    submits.push_back(submitted - busy);
    wholes.push_back(finished - drawn);
  }
  return {Median(submits), Median(wholes), Median(works), Median(steps)};
}

/// Seconds from starting the program to its exit after drawing and showing one frame.
double Launch(const fs::path& program, const std::string& scene) {
  const double start = Now();
  const pid_t child = fork();
  if (child == 0) {
    const std::string path = program.string();
    execl(path.c_str(), path.c_str(), "--scene", scene.c_str(), "--frames", "1",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  const double seconds = Now() - start;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : 1e9;
}

/// For a profiler: one level's frames, and nothing else.
int DrawLevel(int level, int frames) {
  Backends::WindowSettings settings;
  settings.size = {540, 960};
  settings.fitToScreen = false;
  settings.vsync = false;
  Backends::SdlWindow window(settings);
  const LevelFrame frame = MeasureLevel(window, level, frames);
  fmt::print(
      "level {}: step {:.2f} ms, prepare and submit {:.2f} ms, whole frame {:.2f} ms, {:.0f} ms "
      "of processor time\n",
      level, frame.step * 1e3, frame.submit * 1e3, frame.whole * 1e3, frame.work * 1e3);
  return EXIT_SUCCESS;
}

/// The median seconds that a level's frame takes to prepare and submit when the driver throws every
/// command away: the game's own work and the driver's checks, without any rasterising. Measured in
/// a process of its own, since the driver is chosen when the window opens.
double SubmitWithoutRasteriser(const fs::path& self, int level, int frames) {
  const std::string command =
      fmt::format("GALLIUM_NOOP=1 '{}' --level {} {}", self.string(), level, frames);
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return 1e9;
  double step = 0;
  double submit = 1e9;
  double whole = 0;
  if (std::fscanf(pipe, "level %*d: step %lf ms, prepare and submit %lf ms, whole frame %lf ms",
                  &step, &submit, &whole) != 3) {
    submit = 1e9;
  }
  if (pclose(pipe) != 0) submit = 1e9;
  return submit / 1e3;
}

int Run(const fs::path& self) {
  fmt::print("draw_bench: load average {} at the start\n", LoadAverage());
  bool holds = true;

  const fs::path program = fs::path(CORVANE_BUILD_ROOT) / "corvane";
  std::vector<double> launches;
  for (int i = 0; i < 5; ++i) launches.push_back(Launch(program, "boot"));
  holds &=
      Print({"launch to the first picture, and the exit after it", Median(launches), "s", 0.5});

  Backends::WindowSettings settings;
  settings.size = {540, 960};
  settings.fitToScreen = false;
  settings.vsync = false;
  Backends::SdlWindow window(settings);
  const Engine::Vec2i pixels = window.DrawableSize();
  fmt::print("  drawing into {}x{} pixels with {}\n", pixels.x, pixels.y,
             reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

  int heaviest = 0;
  LevelFrame worst;
  const int levels = [] {
    Engine::World world(App::CatalogOptions(CORVANE_SOURCE_ROOT));
    return static_cast<int>(world.GetProject().scenes.size()) - 1;
  }();
  double mostSubmit = 0;
  for (int level = 1; level <= levels; ++level) {
    LevelFrame frame = MeasureLevel(window, level, 30);
    frame.submit = SubmitWithoutRasteriser(self, level, 30);
    fmt::print(
        "  level {:2}: step {:.2f} ms, prepare and submit {:.2f} ms (with a driver that draws "
        "nothing), whole frame {:.2f} ms, {:.0f} ms of processor time\n",
        level, frame.step * 1e3, frame.submit * 1e3, frame.whole * 1e3, frame.work * 1e3);
    mostSubmit = std::max(mostSubmit, frame.submit);
    if (frame.whole > worst.whole) {
      worst = frame;
      heaviest = level;
    }
  }
  fmt::print("  the heaviest frame is level {}'s; the longest to prepare and submit {:.2f} ms\n",
             heaviest, mostSubmit * 1e3);
  holds &=
      Print({"preparing and submitting the heaviest level's frame", worst.submit * 1e3, "ms", 2});
  holds &=
      Print({"that frame at 540x960 on the rasteriser, with shadows", worst.whole * 1e3, "ms", 25});
  fmt::print("draw_bench: load average {} at the end\n", LoadAverage());
  return holds ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  // As the program does: handing freed memory back after every frame costs more than the frame.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  // Each line as it is measured, also into a file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  try {
    if (argc == 4 && std::string(argv[1]) == "--level") {
      return Bench::DrawLevel(std::stoi(argv[2]), std::stoi(argv[3]));
    }
    return Bench::Run(fs::canonical("/proc/self/exe"));
  } catch (const std::exception& error) {
    fmt::print(stderr, "draw_bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
