// MenuManager and Menu: pop-ups opening and closing through their
// animations with the input blocker, activeMenu, the back-key entries
// outside the room, the message pop-up's texts and scene loading by name.
#include <gtest/gtest.h>

#include <string>

#include "frontend/EscapeButtonManager.h"
#include "frontend/Menu.h"
#include "frontend/MenuManager.h"
#include "frontend/PopUpAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"
#include "support/game/GameWorld.h"

using namespace engine;

namespace {

// One frame at 60 frames a second. Animation lengths are divided by it to get the number of frames
// to run.
constexpr float kStep = 1.0f / 60.0f;

// Matches the whole text of a line, not a part of it, and returns how often it was logged since
// SetUp cleared the lines. The count is what tells a callback that fired twice from one that fired
// once.
int CountLines(const std::string& text) {
  int n = 0;
  for (const auto& line : Debug::Lines())
    if (line.text == text) ++n;
  return n;
}

GameObject* UiChild(const std::string& name, GameObject* parent) {
  GameObject* object = GameObject::Create(name, parent->transform());
  object->AddComponent<RectTransform>();
  return object;
}

// A panel under "PopUps" as the scenes make them: off, with an
// "AnimationHolder", the pop-up animator and a Menu.
GameObject* Panel(const std::string& name, GameObject* popUps, bool animated = true) {
  GameObject* panel = UiChild(name, popUps);
  panel->AddComponent<CanvasGroup>();
  // The holder starts at a fifth of its size, so a scale of 1 later on proves that the open
  // animation really drove it.
  UiChild("AnimationHolder", panel)->transform()->SetLocalScale({0.2f, 0.2f, 1});
  // Without the animator nothing calls back when an opening or closing ends; one test asks for
  // such a panel on purpose.
  if (animated) PopUpAnimation::Attach(panel);
  panel->AddComponent<Menu>();
  panel->SetActive(false);
  return panel;
}

// "Canvas" with the blocker, the manager, two panels and the message pop-up,
// built as the scene called `scene`.
class MenuManagerTest : public ::testing::Test {
 protected:
  // Declared ahead of the world, so it is built before it and destroyed after it.
  sr_test::LogCapture logCapture;
  void SetUp() override {
    Debug::ClearLines();
    // The back-key stack and activeMenu are static and outlive a test, so both are set anew here.
    // "stale" is a value that Start has to clear; an empty string would let the first test pass
    // without Start doing anything.
    EscapeButtonManager::EscapeButonFunctionStack = {};
    MenuManager::activeMenu = "stale";
    // Both scenes are built by the same function, so whatever differs between them in a test comes
    // from the scene's name alone.
    for (const char* scene : {"Map", "Room"})
      world.RegisterScene(scene, [this] { Build(); });
    world.RegisterScene("Broken", [] { throw std::runtime_error("no art"); });
  }

  // LoadScene only asks for the scene; the one frame run after it carries the load out. Build then
  // replaces the object pointers below, so a pointer copied before a second Load must not be used
  // after it.
  void Load(const std::string& scene) {
    SceneManager::LoadScene(scene);
    Run(1);
  }

  void Build() {
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* blocker = UiChild("BlockAll", canvas);
    blockAll = blocker->AddComponent<CanvasGroup>();
    // Starts open to input, so a blocker found on later was switched on by the manager or a menu.
    blockAll->blocksRaycasts = false;
    blocker->AddComponent<Image>();
    GameObject* popUps = UiChild("PopUps", canvas);
    quit = Panel("PopUpQuit", popUps);
    help = Panel("PopUpHelp", popUps);
    message = Panel("PopUpMessage", popUps);
    // Neither of these texts is handed to the manager, nor are the blocker and the pop-ups. The
    // names and the nesting built here are what the code under test has to go by, so they must
    // stay as they are.
    GameObject* body = UiChild("Body", message->transform()->Find("AnimationHolder")->gameObject());
    title = UiChild("TextHeader", UiChild("HeaderHolder", body))->AddComponent<Text>();
    text = UiChild("TextMessage", UiChild("TextBG", UiChild("ContentHolder", body)))->AddComponent<Text>();
    hud = GameObject::Create("Hud");
    // Added last, when the blocker, the panels and the texts already stand under the canvas.
    manager = canvas->AddComponent<MenuManager>();
    // The null entry checks that Start passes over a missing object instead of failing on it.
    manager->disabledObjects = {hud, nullptr};
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kStep);
  }
  [[nodiscard]] size_t StackSize() const { return EscapeButtonManager::EscapeButonFunctionStack.size(); }
  // An empty stack has no top that may be read, so it is reported as an empty string.
  [[nodiscard]] std::string StackTop() const {
    return StackSize() ? EscapeButtonManager::EscapeButonFunctionStack.top() : "";
  }

  sr_test::GameWorld engineWorld;
  // Refers into engineWorld and so must stay declared after it, since members are initialised in
  // the order of their declaration.
  World& world = engineWorld.world;
  GameObject* canvas = nullptr;
  CanvasGroup* blockAll = nullptr;
  GameObject *quit = nullptr, *help = nullptr, *message = nullptr, *hud = nullptr;
  Text *title = nullptr, *text = nullptr;
  MenuManager* manager = nullptr;
};

TEST_F(MenuManagerTest, StartClearsTheActiveMenuAndSwitchesTheListedObjectsOff) {
  Load("Map");
  EXPECT_EQ(MenuManager::activeMenu, "");
  EXPECT_FALSE(hud->activeSelf());
}

TEST_F(MenuManagerTest, APopUpOpensAndClosesThroughItsAnimationsWithTheBlockerOnMeanwhile) {
  Load("Map");
  manager->ShowPopUpMenu(quit);
  EXPECT_TRUE(quit->activeSelf());
  EXPECT_TRUE(blockAll->blocksRaycasts);
  EXPECT_EQ(MenuManager::activeMenu, "PopUpQuit");
  // The cast drops a part frame. Stopping two frames short of the open animation's length must
  // find the blocker still on; the four frames after that carry the time past the end, where the
  // callback lifts it.
  Run(static_cast<int>(PopUpAnimation::kOpenSeconds / kStep) - 2);
  EXPECT_TRUE(blockAll->blocksRaycasts);
  Run(4);
  EXPECT_FALSE(blockAll->blocksRaycasts);
  EXPECT_EQ(CountLines("Menu opened"), 1);
  EXPECT_FLOAT_EQ(quit->transform()->Find("AnimationHolder")->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(quit->GetComponent<CanvasGroup>()->alpha, 1.0f);

  manager->ClosePopUpMenu(quit);
  // Closing does its bookkeeping in the call itself: the blocker goes on and activeMenu is cleared
  // before a frame has run, while the panel stays on so that it can be seen fading.
  EXPECT_TRUE(blockAll->blocksRaycasts);
  EXPECT_EQ(MenuManager::activeMenu, "");
  EXPECT_TRUE(quit->activeSelf());  // until the close animation ends
  Run(5);
  EXPECT_LT(quit->GetComponent<CanvasGroup>()->alpha, 1.0f);  // fading out
  // With the 5 frames above this makes the close length plus 2, just past the end of the
  // animation.
  Run(static_cast<int>(PopUpAnimation::kCloseSeconds / kStep) - 3);
  EXPECT_FALSE(quit->activeSelf());
  EXPECT_FALSE(blockAll->blocksRaycasts);
  EXPECT_EQ(CountLines("Menu closed"), 1);
  // Half a second with nothing asked for, in which an animation that looped or called back again
  // would add a second line.
  Run(30);
  EXPECT_EQ(CountLines("Menu opened"), 1);  // each animation calls back once
  EXPECT_FALSE(Debug::Contains("Animator on", LogLevel::Warning));  // every curve found its target

  manager->ShowPopUpMenu(quit);  // a second opening plays from the start
  Run(static_cast<int>(PopUpAnimation::kOpenSeconds / kStep) + 2);
  EXPECT_EQ(CountLines("Menu opened"), 2);
  EXPECT_TRUE(quit->activeSelf());
}

TEST_F(MenuManagerTest, PopUpsPushAndPopTheirBackEntryEverywhereButTheRoom) {
  // An entry is a function name and its argument joined by a star, as in `top` for the map. With
  // an empty argument, as for "base", the name stands alone.
  struct Case {
    const char* scene;
    size_t whileOpen;
    std::string top;
  };
  // On the map the stack holds "base" and the pop-up's entry, 2 in all. In the room the pop-up
  // adds none, so "base" stays on top with a size of 1.
  for (const Case& c : {Case{"Map", 2, "ClosePopUpMenuEsc*PopUpQuit"}, Case{"Room", 1, "base"}}) {
    SCOPED_TRACE(c.scene);
    Load(c.scene);
    // The stack is not tied to a scene, so it is emptied after the load to give each case the same
    // start.
    EscapeButtonManager::EscapeButonFunctionStack = {};
    EscapeButtonManager::AddEscapeButonFunction("base", "");
    manager->ShowPopUpMenu(quit);
    EXPECT_EQ(StackSize(), c.whileOpen);
    EXPECT_EQ(StackTop(), c.top);
    manager->ClosePopUpMenu(quit);
    // In the room this also shows that closing pops nothing, for a pop without a matching push
    // would take "base" away.
    EXPECT_EQ(StackSize(), 1u);
    EXPECT_EQ(StackTop(), "base");
  }
}

// The more-apps pop-up closed with its own button, then the back key: its
// entry closes the panel a second time, which must not block input for good.
TEST_F(MenuManagerTest, ClosingAPanelThatIsOffAlreadyDoesNothing) {
  Load("Map");
  manager->ShowPopUpMenu(help);
  Run(static_cast<int>((PopUpAnimation::kOpenSeconds + PopUpAnimation::kCloseSeconds) / kStep) + 10);
  manager->ClosePopUpMenu(help);
  Run(static_cast<int>(PopUpAnimation::kCloseSeconds / kStep) + 10);
  // The panel must be off and input free before the second close, or the checks after it would
  // prove nothing.
  ASSERT_FALSE(help->activeSelf());
  ASSERT_FALSE(blockAll->blocksRaycasts);

  // Closes the panel both ways, through its Menu and through the manager. With the panel off no
  // close animation can run to its end, so a blocker switched on here would never be lifted. The
  // count of "Menu closed" staying at 1 shows that no second close ran.
  help->GetComponent<Menu>()->CloseMenu();
  manager->ClosePopUpMenu(help);
  Run(static_cast<int>(PopUpAnimation::kCloseSeconds / kStep) + 10);
  EXPECT_FALSE(blockAll->blocksRaycasts);
  EXPECT_FALSE(help->activeSelf());
  EXPECT_EQ(CountLines("Menu closed"), 1);
}

// The panel was never opened and SetUp left the stack empty, so there is no entry to pop; the size
// must stay 0.
TEST_F(MenuManagerTest, ClosingOnAnEmptyStackIsHarmless) {
  Load("Map");
  manager->ClosePopUpMenu(quit);
  EXPECT_EQ(StackSize(), 0u);
}

TEST_F(MenuManagerTest, ClosingAPopUpThatIsNotTheActiveOneLeavesActiveMenu) {
  Load("Map");
  manager->ShowPopUpMenu(quit);
  // Opened while the first is still opening: activeMenu holds one name only, that of the latest
  // pop-up. Closing clears it only when the name is that of the closed panel, so "PopUpHelp"
  // outlasts the close of PopUpQuit.
  manager->ShowPopUpMenu(help);
  EXPECT_EQ(MenuManager::activeMenu, "PopUpHelp");
  manager->ClosePopUpMenu(quit);
  EXPECT_EQ(MenuManager::activeMenu, "PopUpHelp");
  manager->ClosePopUpMenu(help);
  EXPECT_EQ(MenuManager::activeMenu, "");
}

TEST_F(MenuManagerTest, TheBackKeyMessageClosesThePopUpOfThatNameOnly) {
  Load("Map");
  manager->ShowPopUpMenu(quit);
  Run(30);
  // An unknown name must leave both activeMenu and the stack alone; popping first and looking for
  // the panel afterwards would lose the entry of the pop-up that is still open.
  canvas->SendMessage("ClosePopUpMenuEsc", std::string("NoSuchPopUp"));
  EXPECT_EQ(MenuManager::activeMenu, "PopUpQuit");
  EXPECT_EQ(StackSize(), 1u);
  canvas->SendMessage("ClosePopUpMenuEsc", std::string("PopUpQuit"));
  EXPECT_EQ(MenuManager::activeMenu, "");
  EXPECT_EQ(StackSize(), 0u);
  Run(30);
  EXPECT_FALSE(quit->activeSelf());
}

TEST_F(MenuManagerTest, TitleAloneLeavesTheMessageHiddenAndTheMessageShowsIt) {
  Load("Room");
  // The title is stored without opening anything, so it has to be set before the message text,
  // which is the call that shows the panel.
  manager->ShowPopUpMessageTitleText("X");
  EXPECT_FALSE(message->activeSelf());
  EXPECT_EQ(title->text, "X");
  manager->ShowPopUpMessageCustomMessageText("Y");
  EXPECT_TRUE(message->activeSelf());
  EXPECT_EQ(title->text, "X");
  EXPECT_EQ(text->text, "Y");
  EXPECT_EQ(MenuManager::activeMenu, "PopUpMessage");

  // The pop-up is still open from above. An empty title replaces the "X" instead of leaving it
  // standing.
  manager->ShowPopUpDialog("", "Video not available at the moment");
  EXPECT_EQ(title->text, "");
  EXPECT_EQ(text->text, "Video not available at the moment");
}

TEST_F(MenuManagerTest, HidePopUpClosesOneFrameLaterWithoutTheBookkeeping) {
  Load("Map");
  manager->ShowPopUpMenu(quit);
  Run(30);
  // The close starts in the next frame, so the blocker is still off right after the call.
  // activeMenu and the back entry keep naming the hidden panel; a caller who needs them cleared
  // has to use ClosePopUpMenu.
  manager->HidePopUp(quit);
  EXPECT_FALSE(blockAll->blocksRaycasts);
  Run(1);
  EXPECT_TRUE(blockAll->blocksRaycasts);
  Run(30);
  EXPECT_FALSE(quit->activeSelf());
  EXPECT_EQ(MenuManager::activeMenu, "PopUpQuit");
  EXPECT_EQ(StackSize(), 1u);
}

TEST_F(MenuManagerTest, APanelWithoutAnAnimatorDoesNotLeaveInputBlocked) {
  Load("Map");
  GameObject* bare = Panel("PopUpBare", quit->transform()->parent()->gameObject(), false);
  manager->ShowPopUpMenu(bare);
  // With no animation end to wait for, the blocker has to be off when the call returns, and the
  // panel is switched off within the close call too.
  EXPECT_FALSE(blockAll->blocksRaycasts);
  manager->ClosePopUpMenu(bare);
  EXPECT_FALSE(blockAll->blocksRaycasts);
  EXPECT_FALSE(bare->activeSelf());
  EXPECT_TRUE(Debug::Contains("Menu PopUpBare: no animator", LogLevel::Warning)) << "it was meant to animate";

  GameObject* plain = Panel("PopUpPlain", quit->transform()->parent()->gameObject(), false);
  // Must be set before the panel is shown. It marks the missing animator as intended, which keeps
  // the warning out of the log.
  plain->GetComponent<Menu>()->opensAtOnce = true;
  manager->ShowPopUpMenu(plain);
  Run(1);
  EXPECT_FALSE(Debug::Contains("Menu PopUpPlain", LogLevel::Warning)) << "built so on purpose";
}

TEST_F(MenuManagerTest, ScenesLoadByNameAndBadNamesAreLoggedWithTheSceneKept) {
  Load("Map");
  // Empty and unknown names are refused within the call, the asynchronous one too, so the errors
  // are there before a frame has run. The frame afterwards shows that no load was left waiting.
  manager->LoadScene("");
  EXPECT_TRUE(Debug::Contains("Can't load scene: Level name to set", LogLevel::Error));
  manager->LoadSceneAsync("Nowhere");
  EXPECT_TRUE(Debug::Contains("Can't load scene: Nowhere", LogLevel::Error));
  Run(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Map");
  manager->LoadSceneAsync("Room");
  Run(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Room");
  // This name is registered, so the failure comes from building the scene, and the log line
  // carries the text of the exception.
  manager->LoadScene("Broken");
  Run(1);
  EXPECT_TRUE(Debug::Contains("Can't load scene: no art", LogLevel::Error));
}

TEST_F(MenuManagerTest, EnableAndDisableObjectIgnoreAMissingObject) {
  Load("Map");
  manager->EnableObject(hud);
  EXPECT_TRUE(hud->activeSelf());
  manager->DisableObject(hud);
  EXPECT_FALSE(hud->activeSelf());
  manager->EnableObject(nullptr);
  manager->DisableObject(nullptr);
  quit->SetActive(true);
  // The Menu's version takes a name instead of an object. Both objects named here are off already,
  // and the call must not switch them over.
  quit->GetComponent<Menu>()->DisableObject("Hud");  // already off: stays off
  quit->GetComponent<Menu>()->DisableObject("PopUpHelp");
  EXPECT_FALSE(hud->activeSelf());
}

}  // namespace
