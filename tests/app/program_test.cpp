// Runs the real program as a player or CI would: another process, another working directory.
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/support/world_test.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  // Stays -1 if the pipe could not be opened or the shell did not exit normally, so it matches no
  // real exit code.
  int status = -1;
  std::string errors;  ///< What it wrote on standard error.
};

// Gives each test an empty folder of its own and removes it afterwards. `Run` makes it the working
// directory, so the relative names in the arguments, such as shot.png, are found under `folder`.
class ProgramTest : public testing::Test {
 protected:
  // `folder` is already set here, though declared further down: members are initialised before the
  // constructor's body runs.
  ProgramTest() {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~ProgramTest() override { fs::remove_all(folder); }

  /// Runs the program from the test's own folder with `environment` ("NAME=value ...", or "-u
  /// NAME" to unset one) in front of its arguments. Its data goes to "data" unless they say.
  Outcome Run(const std::string& environment, std::string arguments,
              const fs::path& program = CORVANE_PROGRAM) const {
    if (arguments.find("--data-dir") == std::string::npos) arguments += " --data-dir data";
    // `environment` and `arguments` go in without quotes so that the shell splits them into words;
    // a path inside them needs quotes of its own. Standard error takes the pipe before standard
    // output is dropped, so only errors are read.
    const std::string command =
        fmt::format("cd '{}' && env {} '{}' {} 2>&1 >/dev/null", folder.string(), environment,
                    program.string(), arguments);
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) outcome.errors += buffer;
    // Called once the pipe has been read to its end, so a program with much to say is not stuck on
    // a full pipe. The result is a wait status, not an exit code: on Linux an exit with 1 arrives
    // as 256.
    const int status = ::pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
  }

  // googletest sets the current test before it builds the fixture, so the name can be read here.
  const fs::path folder =
      fs::temp_directory_path() /
      fmt::format("program-{}-{}", ::getpid(),
                  testing::UnitTest::GetInstance()->current_test_info()->name());
};

// SDL's offscreen driver needs no display, and OpenAL Soft's null driver needs no sound card.
constexpr const char* kOffscreen = "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null";

/// A pixel of a picture, counted from the top left.
SDL_Color PixelAt(SDL_Surface& surface, int x, int y) {
  SDL_Color colour{};
  Uint32 value = 0;
  // A pixel may take fewer than four bytes and need not be aligned for a Uint32, so just its own
  // bytes are copied into the zeroed value. Rows are `pitch` bytes apart, which can be more than
  // width times pixel size. Neither x nor y is checked, so the caller must stay inside the
  // picture.
  std::memcpy(&value,
              static_cast<const Uint8*>(surface.pixels) + y * surface.pitch +
                  x * surface.format->BytesPerPixel,
              surface.format->BytesPerPixel);
  SDL_GetRGBA(value, surface.format, &colour.r, &colour.g, &colour.b, &colour.a);
  return colour;
}

TEST_F(ProgramTest, DrawsTheSampleSceneWithoutADisplay) {
  const Outcome outcome = Run(kOffscreen, "--scene sample --frames 90 --screenshot shot.png");
  ASSERT_EQ(outcome.status, 0) << outcome.errors;

  // The deleter frees the picture on every way out, including the early returns of the ASSERT
  // lines and of the loop below.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      IMG_Load((folder / "shot.png").c_str()), &SDL_FreeSurface);
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  // The points below are chosen for a picture of 540 by 960, so a wrong size ends the test before
  // any pixel is read.
  ASSERT_EQ(picture->w, 540);
  ASSERT_EQ(picture->h, 960);

  // Sky above, the lit ground below, and the red crate somewhere on it, with its shaded sides.
  const SDL_Color sky = PixelAt(*picture, 270, 20);
  EXPECT_TRUE(sky.b > sky.g && sky.g > sky.r)
      << int(sky.r) << " " << int(sky.g) << " " << int(sky.b);
  const SDL_Color ground = PixelAt(*picture, 270, 900);
  EXPECT_TRUE(ground.g > ground.r && ground.g > ground.b);
  int crate = 0;
  int shadedCrate = 0;
  for (int y = 0; y < picture->h; ++y) {
    for (int x = 0; x < picture->w; ++x) {
      const SDL_Color c = PixelAt(*picture, x, y);
      // Leaves at the first hole; going on could report up to 540 * 960 = 518400 of them.
      if (c.a != 255) return ADD_FAILURE() << "a hole at " << x << ", " << y;
      // Red must be over twice both other channels: (200, 60, 50) counts, since 200 > 120 and 200
      // > 100, while an orange (230, 150, 50) does not, since 230 < 300.
      if (c.r > 2 * c.g && c.r > 2 * c.b) {
        ++crate;
        if (c.r < 170) ++shadedCrate;
      }
    }
  }
  // The orange button, beside its text.
  const SDL_Color button = PixelAt(*picture, 130, 760);
  EXPECT_TRUE(button.r > 220 && button.g > 120 && button.g < 190 && button.b < 80)
      << int(button.r) << " " << int(button.g) << " " << int(button.b);
  EXPECT_GT(crate, 1000);
  EXPECT_GT(shadedCrate, 100);
  // The run was given the relative path "data", so the folder must appear under its working
  // directory.
  EXPECT_TRUE(fs::is_directory(folder / "data"));
}

TEST_F(ProgramTest, TheWindowTakesTheAskedSize) {
  const Outcome outcome = Run(kOffscreen, "--frames 1 --window 300x400 --screenshot shot.png");
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      IMG_Load((folder / "shot.png").c_str()), &SDL_FreeSurface);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 300);
  EXPECT_EQ(picture->h, 400);
}

TEST_F(ProgramTest, AnErrorDuringCountedFramesFailsTheRunButNotTheScene) {
  // A full path, because the program runs in another working directory.
  const fs::path scene = SourceFolder() / "tests" / "app" / "fixtures" / "failed_load.json";
  const Outcome outcome = Run(kOffscreen, fmt::format("--frames 5 --scene '{}'", scene.string()));
  // Exactly 1, so that a program the shell could not start, which gives 126 or 127, does not pass
  // as the expected failure.
  EXPECT_EQ(outcome.status, 1) << outcome.errors;
  EXPECT_NE(outcome.errors.find("there is no scene \"missing\""), std::string::npos)
      << outcome.errors;
}

TEST_F(ProgramTest, ADataFolderThatCannotBeMadeIsToldInOneLineAndTheGamePlays) {
  // A plain file sits where the data folder should go: "file" exists but is no folder, and
  // "file/below" would need a folder inside a file. The unnamed stream closes at the end of this
  // statement, so the file is on disk before the program starts.
  std::ofstream(folder / "file") << "in the way";
  for (const char* dataFolder : {"file", "file/below"}) {
    const Outcome outcome =
        Run(kOffscreen, fmt::format("--frames 30 --data-dir {}", dataFolder), CORVANE_PROGRAM);
    EXPECT_EQ(outcome.status, 0) << dataFolder << ": " << outcome.errors;
    // One warning, however many saves fail after it.
    EXPECT_NE(outcome.errors.find("warning: the game cannot save in"), std::string::npos)
        << outcome.errors;
    // The first and the last match are at the same place only if there is one; the check above has
    // shown that there is at least one.
    EXPECT_EQ(outcome.errors.find("warning:"), outcome.errors.rfind("warning:")) << outcome.errors;
  }
}

TEST_F(ProgramTest, ThatCannotStartSaysWhyInOneLine) {
  std::ofstream(folder / "file") << "in the way";
  // A copy of the program far from any assets.
  const fs::path lone = folder / "bin" / "corvane";
  fs::create_directories(lone.parent_path());
  fs::copy_file(CORVANE_PROGRAM, lone);
  const std::string missingAsset =
      fmt::format("--frames 1 --scene '{}'",
                  (SourceFolder() / "tests/app/fixtures/missing_asset.json").string());
  struct Case {
    std::string environment;
    std::string arguments;
    std::string reason;
    // Lets the cases leave the program out; just the one about missing assets names the lone copy.
    fs::path program = CORVANE_PROGRAM;
  };
  // `env` wants its `-u` options ahead of the NAME=value pairs, hence the order in the last case.
  // That case also needs display :93 to be unused on the machine, while the one before it names no
  // display at all.
  const std::vector<Case> cases = {
      {kOffscreen, "--frames 1", "cannot find the game's assets", lone},
      {kOffscreen, missingAsset, "there is no asset \"meshes/no_such_rock.json\""},
      {kOffscreen, "--frames 1 --window huge", "--window"},
      {kOffscreen, "--frames 1 --scene nowhere", "there is no scene \"nowhere\""},
      {kOffscreen, "--frames 1 --scene 99", "build index 99"},
      {"-u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY", "--frames 1", "display"},
      {"-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:93", "--frames 1", "display"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Run(c.environment, c.arguments, c.program);
    EXPECT_NE(outcome.status, 0) << c.arguments;
    // Counted over all of standard error, so a log line or warning beside the reason fails the
    // case too.
    EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
    EXPECT_TRUE(outcome.errors.starts_with("corvane: ")) << outcome.errors;
    EXPECT_NE(outcome.errors.find(c.reason), std::string::npos) << outcome.errors;
  }
}

}  // namespace
}  // namespace Tests
