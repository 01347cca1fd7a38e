#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Bench {

/// Seconds on the steady clock.
double Now();
/// Seconds of processor time that this thread has spent: on a loaded machine, unlike the clock,
/// it leaves out the time that other programs took the processor for.
double ThreadTime();
/// Seconds of processor time that all of this process's threads have spent.
double ProcessTime();

/// The middle of the samples (the mean of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> samples);

/// The machine's load averages over 1, 5 and 15 minutes, as /proc/loadavg has them.
std::string LoadAverage();

/// The peak resident memory of this process so far, in megabytes (VmHWM).
double PeakMemoryMegabytes();
/// The resident memory of this process now, in megabytes (VmRSS).
double MemoryMegabytes();

/// One line of the table that `make bench` prints: what was measured, the value, the bound it
/// must stay within, and whether it does. A value above the bound fails.
struct Row {
  std::string work;
  double value = 0;
  std::string unit;
  double bound = 0;
};

/// Prints the row and returns whether it holds.
bool Print(const Row& row);

}  // namespace Bench
