/*
 * Starts a program with posix_spawn and measures it from outside by parsing the kernel's text
 * files under /proc. The constructor sets pid_ and startedAt_, and the later readings build on
 * these two. Those readings fetch their text through ReadFile, so a process or thread that has
 * gone shows up as empty text. Wait reaps the child and keeps the report; Stop and the destructor
 * end in Wait, and done_ stops them from signalling a pid that was already reaped.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace bench {

double NowSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SleepSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Streams to the end instead of asking for the size first, because files under /proc report a size
// of zero. A file that cannot be opened gives an empty string, which callers take as "no data".
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path FreshFolder(const std::string& stem) {
  // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string and
  // afterwards holds the real folder name.
  std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::filesystem::path& output,
                           const std::vector<std::string>& env) {
  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
  environment.insert(environment.end(), env.begin(), env.end());
  std::vector<char*> argv, envp;
  // argv and envp hold bare pointers into command and environment. Neither vector may change
  // between here and the spawn, and both lists must end in a null pointer.
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the child in the order they were added: descriptor 1 is opened on the file
  // first, then copied to 2. Sharing one open file gives both streams one offset, so they do not
  // overwrite each other.
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // Taken before the spawn, so the cost of creating the process counts in the launch and wall
  // times.
  startedAt_ = NowSeconds();
  const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + command.front());
}

ChildProcess::~ChildProcess() { Stop(); }

namespace {

ThreadSample SampleThread(const std::filesystem::path& task) {
  ThreadSample sample;
  // stat: the name may hold spaces, so count fields after its closing ')'.
  const std::string stat = ReadFile(task / "stat");
  if (stat.empty()) return sample;  // it ended meanwhile
  // Skipping ") " lands on field 3, the state: in "7 (a b) S 1" the last ')' is at index 6, so
  // reading starts at index 8, the S. That is why the loop counts from 3.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  // The kernel counts in clock ticks: 150 user and 50 system ticks at 100 per second make 2
  // seconds.
  sample.cpuSeconds = static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
  std::istringstream status(ReadFile(task / "status"));
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
      sample.wakeUps += std::stol(line.substr(line.find(':') + 1));
  }
  return sample;
}

}  // namespace

ThreadSample ChildProcess::SampleAllThreads() const {
  ThreadSample total;
  std::error_code error;
  // With the error code passed in, a task folder that cannot be opened gives an empty loop and a
  // zero total.
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task", error)) {
    const ThreadSample one = SampleThread(task.path());
    total.cpuSeconds += one.cpuSeconds;
    total.wakeUps += one.wakeUps;
  }
  return total;
}

std::map<std::string, double> ChildProcess::ResidentByMapping() const {
  std::map<std::string, double> byName;
  std::istringstream smaps(ReadFile("/proc/" + std::to_string(pid_) + "/smaps"));
  std::string current;
  for (std::string line; std::getline(smaps, line);) {
    // A mapping's header: "start-end perms offset dev inode [name]".
    if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
      // The test for '-' before the first space is needed because field lines such as
      // "AnonHugePages:" also begin with a hex digit.
      std::istringstream header(line);
      std::string range, perms, offset, device, inode, name;
      header >> range >> perms >> offset >> device >> inode;
      std::getline(header >> std::ws, name);
      current = name.empty() ? "[anonymous]" : name;
    } else if (line.rfind("Rss:", 0) == 0) {
      // One file is usually mapped in several pieces, so the sizes of mappings with the same name
      // add up.
      byName[current] += std::stod(line.substr(4)) / 1024.0;  // in kB
    }
  }
  return byName;
}

double ChildProcess::SecondsSinceStart() const { return NowSeconds() - startedAt_; }

double LoadAverage() {
  std::istringstream load(ReadFile("/proc/loadavg"));
  // Stays -1 when the file gave no text; bench-table leaves negative loads out of its range.
  double oneMinute = -1;
  load >> oneMinute;
  return oneMinute;
}

double ChildProcess::ResidentMb() const {
  std::istringstream status(ReadFile("/proc/" + std::to_string(pid_) + "/status"));
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // in kB
  return -1;
}

ExitReport ChildProcess::Wait() {
  // A child can be reaped only once, so later calls return the stored report.
  if (done_) return report_;
  int status = 0;
  rusage usage{};
  wait4(pid_, &status, 0, &usage);
  report_.wallSeconds = NowSeconds() - startedAt_;
  report_.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  // A child ended by a signal, as Stop's SIGTERM may do, reports -1 here.
  report_.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  done_ = true;
  return report_;
}

void ChildProcess::Stop() {
  // Once the child is reaped its pid may belong to another process, so nothing is sent after done_
  // is set.
  if (done_ || pid_ <= 0) return;
  kill(pid_, SIGTERM);
  Wait();
}

}  // namespace bench
