// Headless runs: the null video backend's fixed screen and steps, picture
// sizes read from file headers, and whole application runs on it (the game
// entry, the stop time, the settings store, the quit message).
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Application.h"
#include "app/GameEntry.h"
#include "app/SparkleRoomsEntry.h"
#include "platform/backend/null/NullVideoBackend.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/PictureHeader.h"
#include "platform/storage/Settings.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Checks runs without a window from the smallest piece up: the null video backend, the reader of
// picture sizes, then whole calls of RunApplication. Png and Jpeg build just the header bytes the
// reader needs, with no picture data behind them. The HeadlessApp fixture registers a game entry
// that the application calls during the run; since a test holds no pointer to the objects made
// there, they report through g_run. Settings and the log go to a folder named after the process,
// which the fixture removes before and after.
std::string Png(uint32_t w, uint32_t h) {
  // The length is given because a plain literal would end at its first zero byte. The chunk length
  // 0x0d, 13, covers the width and height of four bytes each and the five bytes added last.
  std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // High byte first: 300 becomes 00 00 01 2C.
  for (const uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>(v >> shift & 0xFF);
  return b + std::string("\x08\x06\0\0\0", 5);
}

// Start of image, an APP0 segment of 16 bytes, then a baseline frame header.
std::string Jpeg(uint16_t w, uint16_t h) {
  // The segment length 0x10 counts its own two bytes, which leaves the 14 filler bytes added next.
  std::string b("\xFF\xD8\xFF\xE0\x00\x10", 6);
  b += std::string(14, 'j');
  b += std::string("\xFF\xC0\x00\x11\x08", 5);
  // Height comes before width here, the reverse of PNG: 640 by 480 gives 01 E0 02 80.
  b += {static_cast<char>(h >> 8), static_cast<char>(h & 0xFF), static_cast<char>(w >> 8), static_cast<char>(w & 0xFF)};
  return b + std::string(10, '\0');
}

struct RunRecord {
  int frames = 0;
  bool quitSeen = false;
  std::optional<int> room;
};
RunRecord g_run;

class FrameCounter : public Behaviour {
 public:
  void Update() override { ++g_run.frames; }
  void OnApplicationQuit() override { g_run.quitSeen = true; }
};

class HeadlessApp : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    g_run = {};
    dataDir = std::filesystem::temp_directory_path() / ("sr_headless_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    SetGameEntry([](const Options& options) {
      g_run.room = options.room;
      GameObject::Create("Counter")->AddComponent<FrameCounter>();
      Settings::SetInt("RunsSeen", Settings::GetInt("RunsSeen") + 1);
    });
  }
  void TearDown() override {
    SetGameEntry({});
    std::filesystem::remove_all(dataDir);
  }
  Options Headless() {
    Options o;
    o.headless = true;
    o.dataDir = dataDir.string();
    return o;
  }
  std::filesystem::path dataDir;
};

}  // namespace

TEST(NullVideoBackend, IsAFixedScreenWithFixedStepsAndNoPixels) {
  // Differs from the backend's own values in all three numbers, so the checks prove that Open set
  // them.
  Screen::SetSize(640, 480, 2);
  NullVideoBackend video;
  ASSERT_TRUE(video.Open({}));
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_FLOAT_EQ(Screen::dpiScale(), 1);
  EXPECT_FLOAT_EQ(video.WaitFrame(), 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(video.WaitFrame(), 1.0f / 60.0f);
  const PlatformEvents events = video.PumpEvents();
  EXPECT_FALSE(events.quit);
  EXPECT_TRUE(events.input.empty() && events.window.empty() && !events.screen);
  EXPECT_FALSE(video.Capture(DrawList{}, 0, 0).has_value());
  std::vector<float> progress;
  video.Preload({"A", "B", "C", "D"}, [&](float p) { progress.push_back(p); });
  EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST(NullVideoBackend, KnowsThePixelSizeOfPictureFiles) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("sr_null_picture_" + std::to_string(::getpid()) + ".png");
  std::ofstream(file, std::ios::binary) << Png(300, 200);
  NullVideoBackend video;
  const sr_test::LogCapture logCapture;
  const std::optional<PixelSize> size = video.LoadTextureFromFile("Promo", file);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->width, 300);
  EXPECT_EQ(size->height, 200);
  EXPECT_FALSE(video.LoadTextureFromFile("Gone", file.string() + ".missing").has_value());
  EXPECT_TRUE(Debug::Contains("cannot decode the picture", LogLevel::Warning));
  std::filesystem::remove(file);
}

TEST(PictureHeader, ReadsPngAndJpegSizesAndRefusesTheRest) {
  struct Case {
    std::string bytes;
    std::optional<std::pair<int, int>> size;
  };
  // The cut PNG keeps 20 bytes: the 16 before the sizes and the width, but no height. A zero side
  // and one of 20000 are refused even though the header is whole.
  const Case cases[] = {
      {Png(512, 256), std::pair{512, 256}},
      {Jpeg(640, 480), std::pair{640, 480}},
      {Png(0, 10), std::nullopt},
      {Png(20000, 10), std::nullopt},
      {Png(64, 64).substr(0, 20), std::nullopt},   // cut off inside the header
      {Jpeg(64, 64).substr(0, 22), std::nullopt},  // cut off before the frame header
      {std::string("GIF89a") + std::string(20, '\0'), std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<PixelSize> size = ReadPictureSize(c.bytes);
    // Stops the test on a mismatch, so below, a size that was read always has an expected one to
    // compare with.
    ASSERT_EQ(size.has_value(), c.size.has_value()) << c.bytes.size();
    if (size) {
      EXPECT_EQ(size->width, c.size->first);
      EXPECT_EQ(size->height, c.size->second);
    }
  }
}

TEST_F(HeadlessApp, RunsTheGameEntryForTheGivenGameTimeAndSavesSettings) {
  Options o = Headless();
  o.seconds = 2;
  o.room = 4;
  EXPECT_EQ(RunApplication(o), 0);
  EXPECT_EQ(g_run.room, 4);
  EXPECT_EQ(g_run.frames, 120);  // fixed 1/60 s steps, no sleeping
  EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-3);
  EXPECT_TRUE(g_run.quitSeen);
  ASSERT_TRUE(std::filesystem::exists(dataDir / "settings.db"));
  // A second run sees what the first one stored.
  EXPECT_EQ(RunApplication(o), 0);
  // Opened anew from disk: the first run read 0 for the missing key and stored 1, the second
  // stored 2.
  ASSERT_TRUE(Settings::Open(dataDir / "settings.db"));
  EXPECT_EQ(Settings::GetInt("RunsSeen"), 2);
  Settings::Close();
}

TEST_F(HeadlessApp, StopsOnItsOwnWithoutASecondsMarkAndEvenWhenGameTimeIsFrozen) {
  SetGameEntry([](const Options&) {
    GameObject::Create("Counter")->AddComponent<FrameCounter>();
    Time::SetTimeScale(0);  // a paused game must not keep a headless run alive
  });
  EXPECT_EQ(RunApplication(Headless()), 0);
  Time::SetTimeScale(1);
  // With the scale at 0 game time never advances, so the end of the run must be measured in
  // unscaled time, at 60 frames a second.
  EXPECT_EQ(g_run.frames, static_cast<int>(Options::kDefaultHeadlessSeconds * 60));
}

TEST_F(HeadlessApp, RunsWithoutAGameEntry) {
  SetGameEntry({});
  Options o = Headless();
  o.seconds = 0.5;
  EXPECT_EQ(RunApplication(o), 0);
  EXPECT_TRUE(Debug::Contains("no game is registered", LogLevel::Warning));
}

TEST_F(HeadlessApp, ANamedDataFolderThatCannotBeUsedIsOneLineAndExitTwo) {
  std::ofstream(dataDir.string() + "-file") << "not a folder";
  // /proc is a folder that even root may "write" by its permissions, yet no
  // file can be made in it.
  for (const std::string& folder : {std::string("/proc/nope"), std::string("/proc"), dataDir.string() + "-file"}) {
    SCOPED_TRACE(folder);
    g_run = {};
    Options o = Headless();
    o.dataDir = folder;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunApplication(o), 2);
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(terminal.begin(), terminal.end(), '\n'), 1) << terminal;
    EXPECT_NE(terminal.find("--data-dir cannot be used"), std::string::npos) << terminal;
    EXPECT_EQ(g_run.frames, 0);
  }
  std::filesystem::remove(dataDir.string() + "-file");
}

TEST_F(HeadlessApp, TheTerminalShowsWarningsUnlessVerboseAndTheLogFileHoldsEverything) {
  SetGameEntry([](const Options&) {
    Debug::Log("entry information");
    Debug::LogWarning("entry warning");
  });
  // SetUp turned the echo off, which would hide what the run prints.
  Debug::SetEcho(true);
  for (const bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "verbose" : "quiet");
    Options o = Headless();
    o.seconds = 0.1;
    o.verbose = verbose;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunApplication(o), 0);
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_NE(terminal.find("WARNING: entry warning"), std::string::npos);
    // Compares found with verbose, so one line checks both that the information shows and that it
    // is held back.
    EXPECT_EQ(terminal.find("INFO: entry information") != std::string::npos, verbose) << terminal;

    std::ifstream in(dataDir / "sparkle-rooms.log");
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(file.find("INFO: DataFolder: using"), std::string::npos);  // logged before the file opened
    EXPECT_NE(file.find("INFO: entry information"), std::string::npos);
    EXPECT_NE(file.find("WARNING: entry warning"), std::string::npos);
  }
  Debug::SetMinimumEcho(LogLevel::Info);
}

namespace {

// Sends the process a signal once the game has run a while, as a terminal's
// Ctrl-C or a service manager's stop would.
int g_signal = 0;
class SignalAtFrame : public Behaviour {
 public:
  void Update() override {
    if (++frames_ == 600) std::raise(g_signal);
  }

 private:
  int frames_ = 0;
};

}  // namespace

// A window run hears SIGTERM and SIGINT as the window closing and ends the
// game as a quit; a headless one does the same, so the daily reward's quit
// time is stored rather than lost with the process.
TEST_F(HeadlessApp, SigtermAndSigintEndTheGameAsAQuitThatSavesTheQuitTime) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
    std::filesystem::remove_all(dataDir);
    g_signal = signal;
    SetGameEntry([](const Options& options) {
      SparkleRoomsEntry()(options);
      GameObject* sender = GameObject::Create("SignalSender");
      GameObject::DontDestroyOnLoad(sender);
      sender->AddComponent<SignalAtFrame>();
    });
    Options o = Headless();
    o.seconds = 3600;
    EXPECT_EQ(RunApplication(o), 0);
    EXPECT_LT(Time::unscaledTime(), 60.0);  // ended by the signal, not the clock
    EXPECT_TRUE(Debug::Contains(std::string("App: ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT") +
                                    " received; ending the game",
                                LogLevel::Info));
    ASSERT_TRUE(Settings::Open(dataDir / "settings.db"));
    EXPECT_TRUE(Settings::HasKey("VremeQuit"));
    Settings::Close();
  }
}
