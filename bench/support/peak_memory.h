// The most memory that this process has held, as the kernel counts it, for the programs that weigh
// the game against the bare window.
#pragma once

#include <fstream>
#include <string>

namespace ember {

// In megabytes, since the process began or since the last `ForgetPeakMemory`.
inline double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes * 1024 / 1e6;
}

// So that the peak of each part of a run can be told apart. The kernel then counts from what the
// process holds now.
inline void ForgetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace ember
