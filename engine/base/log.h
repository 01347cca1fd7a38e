#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

/// The program's log: one line a message, on standard error unless a `Redirect` is alive.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& message);

/// How many errors have been written since the process began.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Takes every message for as long as it lives. Redirects nest.
class Redirect {
 public:
  using Sink = std::function<void(Level, const std::string&)>;

  explicit Redirect(Sink sink);
  ~Redirect();
  Redirect(const Redirect&) = delete;
  Redirect& operator=(const Redirect&) = delete;

 private:
  Sink sink_;
  const Sink* outer_;
};

}  // namespace Engine::Log
