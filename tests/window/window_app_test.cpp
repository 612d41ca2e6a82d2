// Whole application runs in a window: --screenshot writes the frame at its
// time, the window loop runs on real time, --memory-report tells what the
// textures held, --gallery writes the contact sheets, and a machine without
// a display gets one line and exit code 1.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "WindowTestSupport.h"
#include "app/Application.h"
#include "app/Gallery.h"
#include "app/GameEntry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class WindowApp : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    window_test::UseOffscreenUnlessTold();
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // a silent card: no sound system's complaints in the log
    folder = std::filesystem::temp_directory_path() / ("sr_window_app_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    options.artDir = window_test::TestArt();
    options.dataDir = (folder / "data").string();
    // The red square, sliding right by one unit a second.
    SetGameEntry([](const Options&) {
      GameObject* eye = GameObject::Create("Main Camera");
      eye->tag = "MainCamera";
      eye->transform()->SetPosition({0, 0, -10});
      eye->AddComponent<Camera>();
      GameObject* square = GameObject::Create("Square");
      square->AddComponent<SpriteRenderer>()->sprite = Sprite::FromArt("RedSquare", 1);
      square->AddComponent<Slider>();
    });
  }
  void TearDown() override {
    SetGameEntry({});
    std::filesystem::remove_all(folder);
  }

  class Slider : public Behaviour {
   public:
    void Update() override { transform()->SetPosition({static_cast<float>(Time::time()), 0, 0}); }
  };

  std::filesystem::path folder;
  Options options;
};

SDL_Surface* LoadRgba(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (loaded == nullptr) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

bool RedAt(SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return p[0] > 200 && p[1] < 60 && p[2] < 60;
}

}  // namespace

TEST_F(WindowApp, ScreenshotIsTheFrameAtTheAskedTime) {
  options.screenshot = folder / "frame.png";
  options.seconds = 2;
  ASSERT_EQ(RunApplication(options), 0);
  SDL_Surface* shot = LoadRgba(options.screenshot);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 1280);
  EXPECT_EQ(shot->h, 720);
  EXPECT_TRUE(RedAt(shot, 640 + 144, 360));  // two seconds in: two units right
  EXPECT_FALSE(RedAt(shot, 640, 360));
  SDL_FreeSurface(shot);
  EXPECT_GE(Time::unscaledTime(), 2.0);
}

// The memory benchmark's figure from inside: the red square's texture, at least.
TEST_F(WindowApp, TheMemoryReportSaysWhatTheArtTexturesHeld) {
  options.seconds = 0.2;
  options.memoryReport = folder / "memory.txt";
  ASSERT_EQ(RunApplication(options), 0);
  std::ifstream in(options.memoryReport);
  std::string key;
  uint64_t bytes = 0;
  ASSERT_TRUE(in >> key >> bytes);
  EXPECT_EQ(key, "texture_bytes");
  EXPECT_GE(bytes, 4u * 64 * 64) << "a 1-unit square is 72 pixels high on a 720-pixel screen";
}

TEST_F(WindowApp, TheWindowLoopRunsOnRealTime) {
  options.seconds = 0.3;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(RunApplication(options), 0);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(wall, 0.25);  // paced frames, not a headless sprint
  EXPECT_LT(Time::frameCount(), 60);
}

TEST_F(WindowApp, WithoutADisplayItSaysSoInOneLineAndExitsWithOne) {
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
    unsetenv(name);
  }
  Debug::SetEcho(true);  // the one line must be the only line, echo or not
  testing::internal::CaptureStderr();
  const int code = RunApplication(options);
  const std::string err = testing::internal::GetCapturedStderr();
  for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

TEST_F(WindowApp, GalleryWritesASheetPerRoomAndOneForTheRest) {
  options.gallery = folder / "gallery";
  testing::internal::CaptureStdout();
  ASSERT_EQ(RunApplication(options), 0);
  testing::internal::GetCapturedStdout();
  for (int room = 1; room <= 8; ++room)
    EXPECT_TRUE(std::filesystem::exists(options.gallery / ("room" + std::to_string(room) + ".png")));
  SDL_Surface* rest = LoadRgba(options.gallery / "tools-ui.png");
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(rest->w, 1960);
  // The test art no room shows: Broken, RedSquare, SplitSquare, in the first row.
  bool red = false;
  for (int y = 70; y < 270 && !red; ++y)
    for (int x = 260; x < 500 && !red; ++x) red = RedAt(rest, x, y);
  EXPECT_TRUE(red);
  SDL_FreeSurface(rest);
}

TEST(Gallery, SheetsFollowTheCatalogueWithTidyPicturesBesideUntidyOnes) {
  const std::vector<GallerySheet> sheets = GallerySheets({"Cobweb", "Pillow_B", "DusterTool", "ZzUnused"});
  ASSERT_EQ(sheets.size(), 9u);
  EXPECT_EQ(sheets[0].file, "room1.png");
  EXPECT_EQ(sheets[8].file, "tools-ui.png");
  const auto has = [](const GallerySheet& sheet, std::vector<std::string> art) {
    return std::any_of(sheet.cells.begin(), sheet.cells.end(), [&](const GalleryCell& c) { return c.art == art; });
  };
  EXPECT_EQ(sheets[0].cells.front().art, std::vector<std::string>{"Cobweb"});  // "Cobweb*1" and "*2" are one picture
  EXPECT_TRUE(has(sheets[0], {"Pillow_A", "Pillow_B"}));
  EXPECT_TRUE(has(sheets[0], {"Candle"}));
  EXPECT_EQ(sheets[0].cells.size(), 21u);  // 24 entries, 3 of them second instances
  EXPECT_TRUE(has(sheets[2], {"Cactus"}));
  // Only pictures no room shows make the last sheet, in the art folder's order.
  ASSERT_EQ(sheets[8].cells.size(), 2u);
  EXPECT_EQ(sheets[8].cells[0].art, std::vector<std::string>{"DusterTool"});
  EXPECT_EQ(sheets[8].cells[1].art, std::vector<std::string>{"ZzUnused"});

  int width = 0, height = 0;
  const DrawList frame = GalleryFrame(
      sheets[0], [](const std::string& name) { return name != "Candle"; }, width, height);
  EXPECT_EQ(width, 1960);
  EXPECT_EQ(height, 70 + 3 * 200 + 20);
  const auto caption = std::find_if(frame.items.begin(), frame.items.end(),
                                    [](const DrawItem& i) { return i.text.find("Candle") != std::string::npos; });
  ASSERT_NE(caption, frame.items.end());
  EXPECT_EQ(caption->text, "Candle (missing)");
  EXPECT_GT(caption->color.r, 0.8f);  // missing pictures are named in red
}
