// A save that returned survives the process being killed right after it,
// and a kill in the middle of a save leaves the previous save whole: a child
// saves in a loop and reports each finished save through a pipe, the parent
// kills it at a random moment and checks what the store holds.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "ScratchFolder.h"
#include "platform/core/Random.h"
#include "support/LogCapture.h"

using engine::Settings;

namespace {

constexpr int kSlots = 20;

// Long enough to span several pages, and its length changes with i, so a
// save torn between pages would not match.
std::string TextFor(int i) {
  return "save " + std::to_string(i) + " " + std::string(1000 + (i % 5) * 3000, static_cast<char>('a' + i % 26));
}

[[noreturn]] void SaveForever(const std::filesystem::path& file, int reportFd) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a crashed test run
  const sr_test::LogCapture logCapture;
  Settings::Open(file);
  for (int i = Settings::GetInt("counter") + 1; i < 1000000; ++i) {
    Settings::SetInt("counter", i);
    Settings::SetString("text", TextFor(i));
    for (int slot = 0; slot < kSlots; ++slot) Settings::SetInt("slot" + std::to_string(slot), i * 31 + slot);
    if (!Settings::Save()) _exit(2);
    if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
  }
  _exit(0);
}

class SettingsKillTest : public ScratchFolder {};

TEST_F(SettingsKillTest, SavesSurviveSigkill) {
  const auto file = folder / "settings.db";
  engine::Random::Seed(20261223);
  int lastSeen = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SaveForever(file, fds[1]);
    }
    close(fds[1]);

    // Let it finish a few saves, then kill it somewhere inside the next ones.
    const int savesBeforeKill = engine::Random::Range(1, 25);
    int reported = lastSeen, value = 0, seen = 0;
    while (seen < savesBeforeKill && read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
      reported = value;
      ++seen;
    }
    usleep(static_cast<useconds_t>(engine::Random::Range(0, 3000)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own with " << WEXITSTATUS(status);
    while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) reported = value;
    close(fds[0]);
    ASSERT_GE(seen, 1);

    ASSERT_TRUE(Settings::Open(file)) << "a killed save must never look like a damaged store";
    const int counter = Settings::GetInt("counter");
    EXPECT_GE(counter, reported);
    EXPECT_LE(counter, reported + 1);  // at most the one save it had no time to report
    EXPECT_EQ(Settings::GetString("text"), TextFor(counter));
    for (int slot = 0; slot < kSlots; ++slot)
      EXPECT_EQ(Settings::GetInt("slot" + std::to_string(slot)), counter * 31 + slot) << "slot " << slot;
    Settings::Close();
    lastSeen = counter;
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
}

}  // namespace
