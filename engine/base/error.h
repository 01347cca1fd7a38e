#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

/// An error whose message is fit to show as it stands: `throw Error("no layer \"{}\"", name)`.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace Engine
