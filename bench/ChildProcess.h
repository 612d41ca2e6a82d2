// ChildProcess: starts a program as the benchmarks' subject and watches it
// from outside, the way a player's system would: wall time to its exit, its
// peak resident memory, the CPU time and wake-ups (context switches) of all
// its threads between two moments, and its resident memory per mapping.
// Linux only; benchmark support code.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct ThreadSample {
  double cpuSeconds = 0;  // user + system
  long wakeUps = 0;       // voluntary + involuntary context switches
};

struct ExitReport {
  double wallSeconds = 0;
  double peakRssMb = 0;
  int status = -1;  // the exit code, or -1 when it did not exit normally
};

class ChildProcess {
 public:
  // Output (stdout and stderr) goes to output; env entries are NAME=VALUE
  // added to this process's own environment.
  ChildProcess(const std::vector<std::string>& command, const std::filesystem::path& output,
               const std::vector<std::string>& env = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  [[nodiscard]] pid_t pid() const { return pid_; }
  // Summed over every thread alive now; threads that ended are not counted,
  // so sample twice while the program is steady.
  [[nodiscard]] ThreadSample SampleAllThreads() const;
  [[nodiscard]] double ResidentMb() const;  // resident memory now (VmRSS)
  // Resident MiB per mapping name from smaps: a file's path, "[heap]",
  // "[stack]", or "[anonymous]" for the nameless ones.
  [[nodiscard]] std::map<std::string, double> ResidentByMapping() const;
  [[nodiscard]] double SecondsSinceStart() const;
  ExitReport Wait();  // until it exits by itself
  void Stop();        // ends it now (SIGTERM), then waits

 private:
  pid_t pid_ = -1;
  double startedAt_ = 0;
  ExitReport report_;
  bool done_ = false;
};

double NowSeconds();  // a monotonic clock
double LoadAverage();  // the machine's one-minute load
void SleepSeconds(double seconds);
std::string ReadFile(const std::filesystem::path& file);
// A fresh empty folder under the system's temporary folder.
std::filesystem::path FreshFolder(const std::string& stem);

}  // namespace bench
