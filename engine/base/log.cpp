/*
 * Sends each message to the sink of the newest redirect, or to standard error with a prefix for
 * its level, and counts errors on both routes.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace Engine::Log {
namespace {

const Redirect::Sink* currentSink = nullptr;
int errorCount = 0;

const char* Prefix(Level level) {
  if (level == Level::Error) return "error: ";
  return level == Level::Warning ? "warning: " : "";
}

}  // namespace

void Write(Level level, const std::string& message) {
  if (level == Level::Error) ++errorCount;
  if (currentSink != nullptr) {
    (*currentSink)(level, message);
  } else {
    std::fprintf(stderr, "%s%s\n", Prefix(level), message.c_str());
  }
}

int ErrorCount() { return errorCount; }

Redirect::Redirect(Sink sink)
    : sink_(std::move(sink)), outer_(std::exchange(currentSink, &sink_)) {}

// Redirects must end in the reverse order of their making, or this would put back a sink that is
// gone.
Redirect::~Redirect() { currentSink = outer_; }

}  // namespace Engine::Log
