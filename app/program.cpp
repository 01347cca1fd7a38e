#include "app/program.h"

#include <chrono>
#include <optional>
#include <random>
#include <system_error>

#include "app/catalog.h"
#include "app/folders.h"
#include "app/frame_pacer.h"
#include "app/scene_choice.h"
#include "backends/gles/scene_renderer.h"
#include "backends/gles/ui_renderer.h"
#include "backends/openal/openal_device.h"
#include "backends/sdl/rumble.h"
#include "backends/sdl/window.h"
#include "backends/text/font_face.h"
#include "engine/audio/audio.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/storage/failed_writes.h"
#include "framework/services/data_main/data_main_manager.h"

namespace App {
namespace {

namespace fs = std::filesystem;

/// A minimised window is checked on this often, in seconds: the program all but sleeps.
constexpr float kMinimisedWait = 0.25f;
/// What shows where no camera draws.
constexpr float kBackground[] = {0.53f, 0.74f, 0.9f};

/// The player's data folder, made if need be. One that cannot be made is no reason not to play:
/// `problem` then says why, and the game plays on from memory.
fs::path DataFolder(const Options& options, std::optional<std::string>& problem) {
  fs::path folder =
      options.dataFolder.empty() ? DefaultDataFolder(ProcessEnvironment()) : options.dataFolder;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder)) {
    problem = error ? error.message() : "it is not a folder";
  }
  return folder;
}

/// Everything the window shows, drawn into the default framebuffer: the cameras' view of the
/// world, then the interface over it.
class Picture {
 public:
  Picture(Engine::World& world, Backends::SdlWindow& window, const fs::path& font)
      : world_(world), window_(window), scene_(world), interface_(world, font) {}

  void Draw() {
    const Engine::Vec2i pixels = window_.DrawableSize();
    world_.Draw([&] {
      window_.Clear(kBackground[0], kBackground[1], kBackground[2]);
      scene_.Render(pixels);
      interface_.Render(pixels);
    });
  }

 private:
  Engine::World& world_;
  Backends::SdlWindow& window_;
  Backends::SceneRenderer scene_;
  Backends::UiRenderer interface_;
};

/// `--save-every-frame`: the next level is saved, and told on standard output once it is on disk.
void SaveTheNextLevel(Engine::World& world, bool& hasTold) {
  auto* store = world.Find<Corvane::DataMainManager>();
  if (store == nullptr) return;
  const auto level = Corvane::DataMainPeremen::nLevel;
  if (!std::exchange(hasTold, true)) {
    std::printf("level %d read\n", store->GetDataMainAs<std::int32_t>(level));
  }
  const int failures = world.Get<Engine::FailedWrites>().Count();
  store->PlusDataMain(level, std::int32_t{1}, true);
  if (world.Get<Engine::FailedWrites>().Count() == failures) {
    std::printf("level %d saved\n", store->GetDataMainAs<std::int32_t>(level));
  }
  std::fflush(stdout);
}

/// The interface's font. Without it no text would show, so the program does not start.
fs::path RequireFont() {
  fs::path font = Backends::DefaultFontFile();
  Backends::FontFace check(font);
  return font;
}

}  // namespace

int RunProgram(const Options& options) {
  const fs::path root = FindRoot(ExecutablePath());
  Engine::WorldOptions worldOptions = CatalogOptions(root);
  // A counted run repeats exactly. A player's run draws new numbers and keeps the real time, which
  // touches measure their clicks by.
  const bool isCounted = options.frames.has_value();
  worldOptions.seed = options.seed.value_or(isCounted ? 0 : std::random_device()());
  if (!isCounted) worldOptions.wallClock = [] { return std::chrono::system_clock::now(); };
  std::optional<std::string> folderProblem;
  worldOptions.dataFolder = DataFolder(options, folderProblem);
  const Engine::SceneId scene = ChooseScene(options.scene, worldOptions.assetFolders);

  Backends::WindowSettings settings;
  settings.vsync = !isCounted;  // Counted frames run as fast as they can.
  if (options.window) {
    settings.size = *options.window;
    settings.fitToScreen = false;
  }
  Backends::SdlWindow window(settings);

  worldOptions.screenSize = window.DrawableSize();
  Engine::World world(std::move(worldOptions));
  // Told as every failed save is, so that the player hears of it once.
  if (folderProblem) world.Get<Engine::FailedWrites>().Report(Engine::Error("{}", *folderProblem));
  world.Get<Engine::Audio>().SetDevice(Backends::OpenAudioDevice());
  world.Get<Engine::Haptics>().SetDevice(std::make_unique<Backends::SdlRumble>());
  Engine::Input& input = world.Get<Engine::Input>();
  Picture picture(world, window, RequireFont());
  world.LoadScene(scene);

  FramePacer pacer;
  float frameTime = FramePacer::kPeriod;
  bool hasScreenshot = false;
  bool hasToldLevel = false;
  for (int frame = 0; window.IsOpen() && (!isCounted || frame < *options.frames); ++frame) {
    window.PumpEvents(input);
    if (window.IsMinimised() && !isCounted) {
      // Nothing is seen: no drawing, and the world waits too.
      window.WaitEvents(input, kMinimisedWait);
      pacer.Restart();
      --frame;
      continue;
    }

    world.SetScreenSize(window.DrawableSize());
    world.Step(frameTime);
    if (options.saveEveryFrame) SaveTheNextLevel(world, hasToldLevel);
    picture.Draw();
    if (isCounted && frame + 1 == *options.frames && !options.screenshot.empty()) {
      window.SaveScreenshot(options.screenshot);
      hasScreenshot = true;
    }
    window.Swap();
    frameTime = isCounted ? FramePacer::kPeriod : pacer.Wait();
  }

  if (!options.screenshot.empty() && !hasScreenshot) {
    // Closed by the player: the picture is of the world as it was left.
    picture.Draw();
    window.SaveScreenshot(options.screenshot);
  }
  if (isCounted && Engine::Log::ErrorCount() > 0) {
    Engine::Log::Info("{} error(s) were logged", Engine::Log::ErrorCount());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace App
