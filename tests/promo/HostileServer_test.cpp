// The download path against a hostile promotion server, through the real
// cross-promotion and more-apps controllers and the game's own picture
// decoder: a progressive JPEG of endless scans, pictures that pass a header
// check and do not decode, and a list of 87,000 empty entries. While each
// is handled the game answers every tap in the frame it comes, the good
// cached pictures stay as they were, a few lines say what happened, and the
// next start is a normal one.
#include <gtest/gtest.h>

#include <time.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "platform/backend/sdl/SdlPictureDecoder.h"
#include "platform/render/PictureDecoding.h"
#include "platform/ui/Image.h"
#include "promo/PromoFixture.h"
#include "support/InputDriver.h"

using engine::LogLevel;
using Kip::CrossPromo::CrossPromoController;

namespace {

const std::vector<std::string> kFive = {"Garden Tidy", "Kitchen Shine", "Toy Box Sort", "Laundry Day",
                                        "Attic Treasures"};
const engine::Vector2 kMiddle{640, 360};
// No frame of the game may stall while a picture is handled: the scan bomb
// held the main thread for minutes, and even stopped at its one-second
// budget a decode there would hold it for a second. What is measured is the
// main thread's own processor time for a tap's two frames, which a loaded
// test machine does not stretch; the bound leaves the sanitizer build room.
constexpr double kSlowestTapSeconds = 0.5;

// Processor time this thread has used, in seconds.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class HostileServerTest : public sr_test::PromoFixture {
 protected:
  void SetUp() override {
    PromoFixture::SetUp();
    // The game under the promotion: a button over the whole screen.
    engine::SceneManager::RegisterScene("PromoScene", [this] {
      engine::GameObject* canvas = UiFactory::RootCanvas("Canvas", "PopUp", 0);
      engine::GameObject* play = UiFactory::Stretched(canvas->transform(), "Play")->gameObject();
      play->AddComponent<engine::Image>();
      play->AddComponent<engine::Button>()->onClick.AddListener([this] { ++presses; });
      AddCrossPromoPopUp(*canvas);
      AddMoreAppsPage(*canvas);
    });
  }

  static engine::GameObject* Window() {
    return engine::GameObject::Find("Canvas/CrossPromoCanvas")->transform()->Find("CrossPromoWindow")->gameObject();
  }

  // The pictures in the data folder, by name.
  [[nodiscard]] std::map<std::string, std::string> CachedPictures() const {
    std::map<std::string, std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().extension() == ".png") pictures[entry.path().filename().string()] = ReadCached(entry.path().filename().string());
    return pictures;
  }

  // A first run against the normal server: the pop-up and five icons cached.
  void StoreGoodPictures() {
    LoadAndSettle("PromoScene");
    ASSERT_TRUE(Window()->activeSelf());
    ASSERT_EQ(Entries(), kFive);
    ASSERT_EQ(CachedPictures().size(), 6u);
  }

  // Loads the scene and taps the game until the promotion has settled;
  // every tap must be answered at once. The main thread's processor time
  // for the slowest tap.
  double TapUntilSettled() {
    engine::SceneManager::LoadScene("PromoScene");
    input.step();
    double slowest = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int taps = 1; !Settled() && std::chrono::steady_clock::now() < until; ++taps) {
      const double start = ThreadSeconds();
      input.tapScreen(kMiddle);
      slowest = std::max(slowest, ThreadSeconds() - start);
      EXPECT_EQ(presses, taps) << "a tap went unanswered";
      if (presses != taps) break;
    }
    EXPECT_TRUE(Settled()) << "the promotion did not settle";
    input.step(10);
    return slowest;
  }

  // The next start against the normal server: the pop-up with the good
  // picture, the list with its icons, no error.
  void ExpectANormalNextStart(const std::vector<std::string>& entries) {
    NewRun("");
    LoadAndSettle("PromoScene");
    EXPECT_TRUE(Window()->activeSelf());
    EXPECT_EQ(Entries(), entries);
  }

  // Every line logged since the last clear, for a failure's message.
  [[nodiscard]] static std::string AllLines() {
    std::string all;
    for (const engine::LogLine& line : engine::Debug::Lines()) all += "\n  " + line.text;
    return all;
  }
  [[nodiscard]] static int LinesAtLeast(LogLevel level) {
    int count = 0;
    for (const engine::LogLine& line : engine::Debug::Lines()) count += line.level >= level;
    return count;
  }

  sr_test::InputDriver input{engine.world};
  int presses = 0;
};

TEST_F(HostileServerTest, PicturesThatDoNotDecodeLeaveTheGoodOnesCachedWhileTheGameGoesOn) {
  struct Case {
    const char* mode;
    std::vector<std::string> refusals;  // one line each, of the pop-up's picture or an icon
  };
  const Case cases[] = {
      {"jpeg-scan-bomb",
       {"CrossPromo: the downloaded picture is a JPEG of more than 64 scans; the cached one stays as it was",
        "MoreAppsPage: the downloaded picture is a JPEG of more than 64 scans; the cached one stays as it was",
        "MoreAppsPage: 4 more icons failed as logged above"}},
      // Some are told from their bytes, the others only by decoding them.
      {"undecodable",
       {"CrossPromo: the downloaded picture does not decode (JPEG loading error); the cached one stays as it was",
        "MoreAppsPage: the downloaded picture has PNG chunks that run past its end; the cached one stays as it was",
        "MoreAppsPage: the downloaded picture ends before its picture does; the cached one stays as it was",
        "MoreAppsPage: the downloaded picture does not decode (JPEG loading error); the cached one stays as it was",
        "MoreAppsPage: 2 more icons failed as logged above"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    for (const auto& file : std::filesystem::directory_iterator(folder)) std::filesystem::remove(file.path());
    NewRun("");
    StoreGoodPictures();
    const std::map<std::string, std::string> good = CachedPictures();

    NewRun(c.mode);
    presses = 0;
    EXPECT_LT(TapUntilSettled(), kSlowestTapSeconds);
    EXPECT_FALSE(Window()->activeSelf());
    EXPECT_FALSE(CrossPromoController::AdShown);  // a later scene may try again
    EXPECT_EQ(CachedPictures(), good);
    EXPECT_EQ(Entries(), kFive);  // the newer list's icons all failed: the page keeps what it showed
    for (const std::string& refusal : c.refusals) EXPECT_TRUE(LoggedLine(refusal, LogLevel::Error)) << refusal << AllLines();

    ExpectANormalNextStart(kFive);
    EXPECT_EQ(LinesAtLeast(LogLevel::Error), 0) << AllLines();
  }
}

TEST_F(HostileServerTest, AListOfEightySevenThousandEntriesIsCutAndSaysSoInAFewLines) {
  StoreGoodPictures();
  const std::map<std::string, std::string> good = CachedPictures();

  NewRun("many");
  CrossPromoController::AdShown = true;  // shown earlier in the run: the pop-up stays out of the way
  presses = 0;
  EXPECT_LT(TapUntilSettled(), kSlowestTapSeconds);
  EXPECT_TRUE(LoggedLine("MoreAppsPage: the descriptor lists 87000 apps; only the first 64 are shown", LogLevel::Warning));
  EXPECT_TRUE(LoggedLine("MoreAppsPage: 63 more icons failed as logged above", LogLevel::Error));
  EXPECT_EQ(LinesAtLeast(LogLevel::Warning), 4) << AllLines();
  EXPECT_EQ(CachedPictures(), good);
  EXPECT_EQ(Entries(), kFive);

  // The stored list is the long one now: cut again, its first five icons
  // cached, the rest refused at once, in as few lines.
  ExpectANormalNextStart({"", "", "", "", ""});
  EXPECT_TRUE(LoggedLine("MoreAppsPage: 58 more icons failed as logged above", LogLevel::Error));
  EXPECT_EQ(LinesAtLeast(LogLevel::Error), 3) << AllLines();
}

// A scan bomb an older build cached is decoded at start, off the main
// thread like every picture: refused with one line, and the game goes on.
TEST_F(HostileServerTest, ACachedScanBombIsRefusedAtStartWithoutHoldingAFrame) {
  StoreGoodPictures();
  const std::string bomb = Fetch(server.Base("jpeg-scan-bomb") + "/pictures/icon-0.png");
  ASSERT_TRUE(engine::DataFolder::WriteFile("MoreAppIcon_0.png", bomb));
  NewRun("404");  // offline, as far as the promotion goes
  presses = 0;
  EXPECT_LT(TapUntilSettled(), kSlowestTapSeconds);
  EXPECT_TRUE(LoggedLine("Promo: the cached picture MoreAppIcon_0.png is a JPEG of more than 64 scans; it is not shown",
                         LogLevel::Warning))
      << AllLines();
  EXPECT_EQ(Entries(), kFive);
}

// The full decode itself: the game's pictures pass, every kind of broken
// one fails with its reason, and a decode past its budget is stopped.
TEST_F(HostileServerTest, TheFullDecodeTellsEachBrokenPictureAndKeepsItsBudget) {
  const engine::DecodedPicture icon = engine::DecodePictureInFull(Fetch(server.Base() + "/pictures/icon-0.png"), 1);
  EXPECT_EQ(icon.refusal, "");
  EXPECT_EQ(icon.size.width, 128);
  EXPECT_EQ(icon.rgba.size(), 128u * 128u * 4u);
  EXPECT_EQ(icon.rgba[(64 * 128 + 64) * 4 + 3], 255) << "the middle of the icon is opaque";
  EXPECT_EQ(icon.rgba[3], 0) << "its rounded corner is clear";
  EXPECT_EQ(engine::DecodePictureInFull(Fetch(server.Base() + "/pictures/promo.png"), 1).refusal, "");
  for (int i = 0; i < 5; ++i) {
    const std::string url = server.Base("undecodable") + "/pictures/icon-" + std::to_string(i) + ".png";
    SCOPED_TRACE(url);
    EXPECT_NE(engine::DecodePictureInFull(Fetch(url), 1).refusal, "");
  }
  const std::string bomb = Fetch(server.Base("jpeg-scan-bomb") + "/pictures/promo.png");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(engine::DecodePictureInFull(bomb, 0.05).refusal, "took longer than 50 ms to decode");
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10);

  // Through the worker, the scan count refuses it before any decoding.
  const auto job = engine::PictureDecoding::Start(bomb);
  EXPECT_TRUE(sr_test::PumpUntil(engine.world, [&] { return job->isDone(); }, 10));
  EXPECT_EQ(job->refusal(), "is a JPEG of more than 64 scans");
}

}  // namespace
