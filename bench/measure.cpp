/*
 * Reads clocks and the Linux /proc files for the benchmarks, and formats the result rows. The time
 * functions return seconds from an arbitrary start, so only the difference of two readings means
 * anything. Nothing is kept between calls: each memory or load reading opens its file afresh.
 */
#include "bench/measure.h"

#include <fmt/core.h>
#include <time.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Bench {

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  // For 1, 2, 3, 4 the middle index is 2, so the result is the mean of the items at 1 and 2, which
  // is 2.5.
  const std::size_t middle = samples.size() / 2;
  return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

double ThreadTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ProcessTime() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  double one = 0;
  double five = 0;
  double fifteen = 0;
  // If the file cannot be read, the three values stay 0 and the text is "0.0 0.0 0.0".
  file >> one >> five >> fifteen;
  return fmt::format("{:.1f} {:.1f} {:.1f}", one, five, fifteen);
}

namespace {

/// A line of /proc/self/status in megabytes, 0 if it has none.
double StatusMegabytes(const std::string& key) {
  std::ifstream file("/proc/self/status");
  std::string line;
  while (std::getline(file, line)) {
    // The key must stand at the start of the line and include its colon, since the number is
    // parsed from right behind it: 51200 kB gives 50.
    if (line.rfind(key, 0) != 0) continue;
    std::istringstream fields(line.substr(key.size()));
    double kilobytes = 0;
    fields >> kilobytes;
    return kilobytes / 1024;
  }
  return 0;
}

}  // namespace

double PeakMemoryMegabytes() { return StatusMegabytes("VmHWM:"); }

double MemoryMegabytes() { return StatusMegabytes("VmRSS:"); }

bool Print(const Row& row) {
  // A value equal to the bound holds, so a bound of 0 can demand exactly none. NaN compares false
  // and fails.
  const bool holds = row.value <= row.bound;
  fmt::print("{:<72} {:>10.3f} {:<6} (at most {:g}) {}\n", row.work, row.value, row.unit, row.bound,
             holds ? "ok" : "FAILS");
  std::fflush(stdout);
  return holds;
}

}  // namespace Bench
