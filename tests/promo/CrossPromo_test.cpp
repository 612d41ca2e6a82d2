// The cross-promotion pop-up against the real promotion server: colours,
// the once-per-run rule, the cached picture and every way the descriptor
// or the picture can fail.
#include <gtest/gtest.h>

#include <string>

#include "platform/storage/DataFolder.h"
#include "platform/ui/Image.h"
#include "promo/CrossPromo/Utils.h"
#include "promo/PromoFixture.h"

using Kip::CrossPromo::CrossPromoController;
using Kip::CrossPromo::Utils;
using engine::LogLevel;

namespace {

// Loads the promotion scene against a test server whose mode decides which descriptor and picture
// it serves, then checks the window, the log, the cached picture and
// CrossPromoController::AdShown. AdShown is static and carries the outcome from one scene load to
// the next. It stays true after a shown, disabled or unparsable descriptor, and goes back to false
// when a download or the picture fails or the scene is left early, so that a later scene can try
// again. NewRun starts each mode afresh, and the colour tests call Utils without a scene.
constexpr const char* kPicture = "Kip_Cross_Promo_Image.png";

class CrossPromoTest : public sr_test::PromoFixture {
 protected:
  // The window may be switched off, so it is reached from its active parent.
  static engine::GameObject* Window() {
    return engine::GameObject::Find("Canvas/CrossPromoCanvas")->transform()->Find("CrossPromoWindow")->gameObject();
  }
  static engine::Image* Part(const std::string& path) {
    // The path is taken below Body and must lead to an object with an Image; each lookup result is
    // used without a check.
    return Window()->transform()->Find("Body/" + path)->gameObject()->GetComponent<engine::Image>();
  }
  static engine::Button* ButtonAt(const std::string& path) {
    return Window()->transform()->Find("Body/" + path)->gameObject()->GetComponent<engine::Button>();
  }
};

TEST(HexStrToColor, ReadsSixOrEightDigitsWithOrWithoutAPrefix) {
  struct Case {
    const char* text;
    bool ok;
    engine::Color color;
  };
  const Case cases[] = {
      {"#FF000080", true, {1, 0, 0, 128 / 255.0f}},
      {"#FF0000", true, {1, 0, 0, 1}},
      {"0x00ff00", true, {0, 1, 0, 1}},
      {"0x0000FFff", true, {0, 0, 1, 1}},
      {"336699", true, {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
      {"#FF00001", true, {1, 0, 0, 1}},  // seven digits: the alpha is not read
      {"#FFF", false, {}},
      {"", false, {}},
      {"0x12", false, {}},
      {"#GG0000", false, {}},
      {"#FF0000ZZ", false, {}},
      {"zz00zz", false, {}},
      {"00xxff0000", false, {}},  // removing one prefix leaves another: it stays
      {"0x0xx#ff0000", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<engine::Color> color = Utils::HexStrToColor(c.text);
    ASSERT_EQ(color.has_value(), c.ok);
    // A refused text yields an empty optional, which must not be read below.
    if (!c.ok) continue;
    // Each pair of digits is divided by 255: in #FF000080 the red FF gives 1 and the alpha 80
    // gives 128 / 255. Six digits leave the alpha at 1.
    EXPECT_FLOAT_EQ(color->r, c.color.r);
    EXPECT_FLOAT_EQ(color->g, c.color.g);
    EXPECT_FLOAT_EQ(color->b, c.color.b);
    EXPECT_FLOAT_EQ(color->a, c.color.a);
  }
}

TEST(HexStrToColor, ReadsAColourBehindAHundredThousandPrefixes) {
  std::string text;
  // Alternating the two prefixes puts 150,000 characters in front of the colour, and all of them
  // must go before ff8000 can be read.
  for (int i = 0; i < 100000; ++i) text += i % 2 == 0 ? "0x" : "#";
  const std::optional<engine::Color> color = Utils::HexStrToColor(text + "ff8000");
  ASSERT_TRUE(color.has_value());
  EXPECT_FLOAT_EQ(color->g, 128 / 255.0f);
}

TEST_F(CrossPromoTest, ShowsTheDownloadedPictureInTheDescriptorsColoursOncePerRun) {
  // Plants other bytes under the same name, so that the comparison with the served picture proves
  // the file was replaced.
  ASSERT_TRUE(engine::DataFolder::WriteFile(kPicture, "an older picture"));
  LoadAndSettle("CrossPromoScene");

  ASSERT_TRUE(Window()->activeSelf());
  EXPECT_EQ(ReadCached(kPicture), Fetch(server.Base() + "/pictures/promo.png"));  // the old one overwritten
  const engine::Sprite picture = Part("PromoImage")->sprite;
  ASSERT_TRUE(picture.valid());
  // The picture is 400 x 240 pixels at 40 pixels to the unit, which makes a sprite of 10 x 6
  // units.
  EXPECT_FLOAT_EQ(picture.size.x, 400 / 40.0f);
  EXPECT_FLOAT_EQ(picture.size.y, 240 / 40.0f);
  EXPECT_EQ(picture.pivot, (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(Part("Frame")->color, (engine::Color{1, 0xD1 / 255.0f, 0x66 / 255.0f, 1}));
  EXPECT_EQ(Part("NewBadge")->color, (engine::Color{0xEF / 255.0f, 0x47 / 255.0f, 0x6F / 255.0f, 1}));
  EXPECT_EQ(Part("PlayBtn")->color, (engine::Color{0x06 / 255.0f, 0xD6 / 255.0f, 0xA0 / 255.0f, 1}));
  EXPECT_EQ(Part("PlayBtn/PlayBtnText")->color, engine::Color::White());
  EXPECT_TRUE(LoggedLine("CrossPromo", LogLevel::Info));

  const std::string store = std::string(engine::StoreLink::kWebPrefix) + "com.sparklestudio.gardentidy";
  ButtonAt("PlayBtn")->onClick.Invoke();
  ButtonAt("OkBtn")->onClick.Invoke();
  // Both buttons open the same store page, hence the address twice.
  EXPECT_EQ(opened->opened(), (std::vector<std::string>{store, store}));
  EXPECT_FALSE(Window()->activeSelf());  // OK closes the window too

  // The next scene load of the same run shows nothing and downloads nothing.
  LoadAndSettle("CrossPromoScene");
  EXPECT_FALSE(Window()->activeSelf());
  EXPECT_EQ(engine::WebDownloads::Pending(), 0u);
  EXPECT_TRUE(CrossPromoController::AdShown);
}

TEST_F(CrossPromoTest, ADisabledDescriptorShowsNothingAndIsNotAskedForAgain) {
  NewRun("disabled");
  LoadAndSettle("CrossPromoScene");
  EXPECT_FALSE(Window()->activeSelf());
  EXPECT_FALSE(Cached(kPicture));  // no picture download
  EXPECT_TRUE(LoggedLine("CrossPromo", LogLevel::Info));
  // A disabled descriptor is a valid answer, so the try counts as used and later scenes of the run
  // do not ask again.
  EXPECT_TRUE(CrossPromoController::AdShown);
}

TEST_F(CrossPromoTest, ADescriptorDownloadErrorLetsTheNextSceneTryAgain) {
  NewRun("404");
  LoadAndSettle("CrossPromoScene");
  EXPECT_FALSE(Window()->activeSelf());
  EXPECT_TRUE(Logged("CrossPromo: WWW error: 127.0.0.1: HTTP status 404", LogLevel::Error));
  EXPECT_FALSE(CrossPromoController::AdShown);

  // Points the same run at a working address. Calling NewRun here would reset AdShown and hide
  // whether the failed try had released it.
  PromoAddresses::SetRunBase(server.Base());
  LoadAndSettle("CrossPromoScene");
  EXPECT_TRUE(Window()->activeSelf());
}

TEST_F(CrossPromoTest, APictureThatFailsLeavesTheCacheAndAllowsAnotherTry) {
  struct Case {
    const char* mode;
    const char* line;
  };
  const Case cases[] = {
      {"no-pictures", "CrossPromo: WWW error: 127.0.0.1: HTTP status 404"},
      {"big-picture",
       "CrossPromo: the downloaded picture is 3000 x 100 pixels, over the 2048 x 2048 limit; the cached one stays "
       "as it was"},
      {"jpeg-scan-bomb", "CrossPromo: the downloaded picture is a JPEG of more than 64 scans; the cached"},
      {"undecodable", "CrossPromo: the downloaded picture does not decode (JPEG loading error); the cached"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Written anew for each mode, so the last check of the round can tell that the failed picture
    // never touched the file.
    ASSERT_TRUE(engine::DataFolder::WriteFile(kPicture, "the cached picture"));
    NewRun(c.mode);
    LoadAndSettle("CrossPromoScene");
    EXPECT_FALSE(Window()->activeSelf());
    // Some of the expected lines stop partway, so this looks for a part of a logged line.
    EXPECT_TRUE(Logged(c.line, LogLevel::Error));
    EXPECT_TRUE(LoggedLine("CrossPromo", LogLevel::Error));
    EXPECT_FALSE(CrossPromoController::AdShown);
    EXPECT_EQ(ReadCached(kPicture), "the cached picture");
  }
}

TEST_F(CrossPromoTest, ADescriptorThatDoesNotParseShowsNothingForTheRestOfTheRun) {
  for (const char* mode : {"bad-json", "short-colour", "not-hex"}) {
    SCOPED_TRACE(mode);
    NewRun(mode);
    LoadAndSettle("CrossPromoScene");
    EXPECT_FALSE(Window()->activeSelf());
    EXPECT_TRUE(Logged("CrossPromo: descriptor parse error", LogLevel::Error));
    // Parsing fails before the picture is asked for, so nothing reaches the cache.
    EXPECT_FALSE(Cached(kPicture));
    // A descriptor that arrived but cannot be read uses up the try, unlike one that failed to
    // download.
    EXPECT_TRUE(CrossPromoController::AdShown);
  }
}

// JSON that is not an object has no keys to read: said so, not taken for a bad colour.
TEST_F(CrossPromoTest, ADescriptorThatIsNotAnObjectIsSaidToBeOne) {
  for (const char* json : {"[]", "[{\"IsEnabled\": true}]", "\"FrameColor\"", "7", "null"}) {
    SCOPED_TRACE(json);
    // Every round expects the same message, so one left from the round before would satisfy the
    // check.
    engine::Debug::ClearLines();
    // Called directly, with no scene or server, so the result depends on the text alone.
    EXPECT_FALSE(CrossPromoController::ParseResponse(json));
    EXPECT_TRUE(LoggedLine("CrossPromo: descriptor parse error: the descriptor is not a JSON object", LogLevel::Error));
    EXPECT_FALSE(Logged("is not a colour", LogLevel::Error));
  }
}

TEST_F(CrossPromoTest, ASceneLeftWhileTheDescriptorIsComingLetsTheNextOneTry) {
  NewRun("silent");
  engine::SceneManager::LoadScene("CrossPromoScene");
  // Stepped by hand instead of with LoadAndSettle, because the download must still be pending when
  // the scene is left.
  for (int i = 0; i < 5; ++i) engine.world.Step(1.0f / 60.0f);
  ASSERT_TRUE(CrossPromoController::AdShown);  // the try is under way
  engine::SceneManager::LoadScene("MoreAppsScene");
  for (int i = 0; i < 5; ++i) engine.world.Step(1.0f / 60.0f);
  // Leaving the scene hands the try back; otherwise an unanswered request would block the pop-up
  // for the rest of the run.
  EXPECT_FALSE(CrossPromoController::AdShown);
}

TEST_F(CrossPromoTest, TransportFaultsEndAsDownloadErrors) {
  for (const char* mode : {"500", "redirect-file", "redirect-loop", "huge", "gzip-bomb", "https"}) {
    SCOPED_TRACE(mode);
    NewRun(mode);
    LoadAndSettle("CrossPromoScene");
    EXPECT_FALSE(Window()->activeSelf());
    // The reason after this prefix differs from mode to mode, so just the common beginning is
    // checked.
    EXPECT_TRUE(Logged("CrossPromo: WWW error: ", LogLevel::Error));
    EXPECT_FALSE(CrossPromoController::AdShown);
  }
}

}  // namespace
