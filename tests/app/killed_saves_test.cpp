// The real program in a real folder, killed at random moments while it saves: every start reads at
// least the progress it last said it saved, and nothing in the data folder holds a start up.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "tests/support/world_test.h"

extern char** environ;

namespace Tests {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// How long a start may take before it counts as hanging.
constexpr auto kStartLimit = std::chrono::seconds(20);

/// The program, running, with its standard output in a pipe read line by line.
class Running {
 public:
  Running(const std::vector<std::string>& arguments, const fs::path& errors) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::vector<std::string> environment = {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};
    for (char** variable = environ; *variable != nullptr; ++variable) {
      const std::string_view entry(*variable);
      if (!entry.starts_with("SDL_VIDEODRIVER=") && !entry.starts_with("ALSOFT_DRIVERS=")) {
        environment.emplace_back(entry);
      }
    }
    std::vector<char*> argv = {const_cast<char*>(CORVANE_PROGRAM)};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    const int status =
        posix_spawn(&pid_, CORVANE_PROGRAM, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    output_ = ends[0];
    if (status != 0) throw std::runtime_error("cannot start the program");
  }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
  ~Running() {
    Kill();
    ::close(output_);
  }

  /// The next line, or none if the output ended or nothing came by `deadline`.
  std::optional<std::string> Line(Clock::time_point deadline) {
    while (true) {
      if (const auto end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd ready{output_, POLLIN, 0};
      if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
      char chunk[4096];
      const ssize_t got = ::read(output_, chunk, sizeof chunk);
      if (got <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
  }

  /// Kills it at once, as a crash or a power cut would stop it, and waits for it to end.
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    Wait();
  }
  /// Its exit status; -1 if a signal ended it.
  int Wait() {
    int status = 0;
    ::waitpid(std::exchange(pid_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = 0;
  int output_ = -1;
  std::string buffer_;
};

/// The level in a line "level N read" or "level N saved", if it is that line.
std::optional<int> LevelIn(const std::string& line, std::string_view what) {
  int level = 0;
  char word[8] = {};
  if (std::sscanf(line.c_str(), "level %d %7s", &level, word) != 2 || word != what) {
    return std::nullopt;
  }
  return level;
}

TEST(KilledSaves, NeverCostProgressAndNothingInTheFolderHoldsAStartUp) {
  const fs::path folder = fs::temp_directory_path() / fmt::format("killed-saves-{}", ::getpid());
  fs::remove_all(folder);
  const fs::path data = folder / "data";
  const fs::path errors = folder / "errors.txt";
  fs::create_directories(data);
  const std::vector<std::string> arguments = {
      "--data-dir",
      data.string(),
      "--scene",
      (SourceFolder() / "tests" / "app" / "fixtures" / "saved_data.json").string(),
      "--frames",
      "1000000",
      "--save-every-frame"};

  // Before some starts, something that is not a regular file takes one of the names the game
  // opens at start: a pipe would hold a plain open for ever.
  const auto pipeAt = [](const fs::path& path) {
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  };
  // None of them takes the place of the newest store: a new file beside a current one was never
  // said to be saved.
  const fs::path current = data / "DataMain.bin";
  const fs::path fresh = data / "DataMain_new.bin";
  const fs::path old = data / "DataMain_old.bin";
  const std::map<int, std::function<void()>> faults = {
      {3,
       [&] {
         // The newest store waits in the new file's name, as after a kill between the moves.
         if (fs::exists(current)) fs::rename(current, fresh);
         pipeAt(current);
       }},
      {5, [&] { pipeAt(data / "preferences.json"); }},
      {7,
       [&] {
         fs::remove(old);
         fs::create_directories(old / "inside");
       }},
      {9,
       [&] {
         if (fs::exists(current)) fs::remove(fresh);
         if (!fs::exists(fs::symlink_status(fresh))) fs::create_symlink(fresh, fresh);
       }},
      {11, [&] { fs::remove(data / "preferences.json"); }},
  };

  std::mt19937 random(16);
  int saved = 1;
  int read = 1;
  constexpr int kRuns = 16;
  for (int run = 0; run < kRuns; ++run) {
    if (faults.contains(run)) faults.at(run)();
    Running program(arguments, errors);
    const auto first = program.Line(Clock::now() + kStartLimit);
    ASSERT_TRUE(first) << "run " << run << " did not start in time";
    const std::optional<int> level = LevelIn(*first, "read");
    ASSERT_TRUE(level) << *first;
    EXPECT_GE(*level, saved) << "run " << run << " read less than was saved";
    EXPECT_GE(*level, read) << "run " << run << " read less than the start before it";
    read = *level;

    // A few saves, then a kill at a random moment of one. Right after a start that read the new
    // file the kill comes at once, most likely in the first save, which must not cost what the
    // start read.
    const int saves = faults.contains(run) ? 0 : std::uniform_int_distribution(1, 30)(random);
    for (int n = 0; n < saves; ++n) {
      const auto line = program.Line(Clock::now() + kStartLimit);
      ASSERT_TRUE(line) << "run " << run << " stopped saving";
      if (const auto next = LevelIn(*line, "saved")) saved = *next;
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
    program.Kill();
    // What it said before it died was on disk when it said it.
    while (const auto line = program.Line(Clock::now() + std::chrono::seconds(1))) {
      if (const auto next = LevelIn(*line, "saved")) saved = *next;
    }
  }
  EXPECT_GT(saved, kRuns) << "every run saved";

  // The moved pipes, folder and link are told, by path.
  std::ifstream told(errors);
  const std::string log(std::istreambuf_iterator<char>(told), {});
  for (const char* name : {"DataMain.bin\" is not a regular file", "DataMain_old.bin\" is a folder",
                           "DataMain_new.bin\" is not a regular file", "preferences.json.broken"}) {
    EXPECT_NE(log.find(name), std::string::npos) << name << " in:\n" << log;
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace Tests
