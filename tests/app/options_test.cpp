/*
 * Checks how a command line turns into the options of a run, or into an exit code when there is
 * nothing to run. The tests hand their arguments to `Parse`, which adds the program's name and
 * holds back both output streams while `App::ParseOptions` works. What was written on standard
 * error comes back through `errors` for the tests that judge the message.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tests {
namespace {

App::Parsed Parse(std::vector<const char*> arguments, std::string* errors = nullptr) {
  // Takes the place of argv[0], so the test's own arguments start at index 1 as they do in main.
  arguments.insert(arguments.begin(), "corvane");
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  App::Parsed parsed = App::ParseOptions(static_cast<int>(arguments.size()), arguments.data());
  // Each capture has to be ended even if its text is unwanted: googletest allows one per stream at
  // a time, and the next `Parse` would abort.
  testing::internal::GetCapturedStdout();
  const std::string written = testing::internal::GetCapturedStderr();
  if (errors != nullptr) *errors = written;
  return parsed;
}

TEST(Options, EveryOptionIsRead) {
  const App::Parsed parsed =
      Parse({"--data-dir", "saves", "--window", "720x1280", "--scene", "level_03", "--seed", "9",
             "--frames", "120", "--screenshot", "out.png"});
  ASSERT_TRUE(parsed.options);
  const App::Options& options = *parsed.options;
  EXPECT_EQ(options.dataFolder, "saves");
  EXPECT_EQ(options.window, Engine::Vec2i(720, 1280));
  EXPECT_EQ(options.scene, "level_03");
  EXPECT_EQ(options.seed, 9u);
  EXPECT_EQ(options.frames, 120);
  EXPECT_EQ(options.screenshot, "out.png");
}

TEST(Options, NoneRunsInAFittedWindowUntilClosed) {
  const App::Parsed parsed = Parse({});
  ASSERT_TRUE(parsed.options);
  EXPECT_FALSE(parsed.options->window);
  EXPECT_FALSE(parsed.options->frames);
  EXPECT_TRUE(parsed.options->scene.empty());
  EXPECT_FALSE(parsed.options->seed);
}

TEST(Options, HelpRunsNothingAndSucceeds) {
  const App::Parsed parsed = Parse({"--help"});
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.exitCode, 0);
}

TEST(Options, ABadLineIsRefusedWithOneMessage) {
  const std::vector<std::vector<const char*>> cases = {
      {"--bogus"},           {"--window", "540"}, {"--window", "0x960"},
      {"--window", "9x9x9"}, {"--frames", "0"},   {"--frames", "ten"},
      {"--seed", "-1"},      {"--scene"},         {"stray"},
  };
  for (const auto& arguments : cases) {
    std::string errors;
    const App::Parsed parsed = Parse(arguments, &errors);
    EXPECT_FALSE(parsed.options) << arguments[0];
    EXPECT_NE(parsed.exitCode, 0) << arguments[0];
    // One line end exactly, so a usage text printed after the message would fail here.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_TRUE(errors.starts_with("corvane: ")) << errors;
  }
}

}  // namespace
}  // namespace Tests
