// EscapeButtonManager: the base entry of each scene, the order in which
// presses act on the stack, where each entry's message goes, and the 2 s
// lock after a press. Presses come through the engine's input queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/EscapeButtonManager.h"
#include "frontend/Menu.h"
#include "frontend/MenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/InputDriver.h"
#include "support/LogCapture.h"
#include "support/game/GameWorld.h"

using namespace engine;

namespace {

// The scene controllers' side: records every back action it is sent. Its
// btnBackClick opens the leave-the-map question, as the map's does.
class Controller : public Behaviour {
 public:
  // Stack entries are message names, so each back action has to be registered under exactly the
  // text that is pushed for it.
  Controller() {
    OnMessage("ExitGame", &Controller::ExitGame);
    OnMessage("btnBackClick", &Controller::btnBackClick);
    OnMessage("btnPauseClick", &Controller::btnPauseClick);
    OnMessage("btnCloseMoreAppsClick", &Controller::btnCloseMoreAppsClick);
  }
  void ExitGame() { heard.push_back("ExitGame"); }
  void btnBackClick() {
    heard.push_back("btnBackClick");
    // Showing the question also pushes its own closing entry on the stack, which the next accepted
    // press uses. Without a menu manager and a panel the call is only recorded.
    if (menus && question) menus->ShowPopUpMenu(question);
  }
  void btnPauseClick() { heard.push_back("btnPauseClick"); }
  void btnCloseMoreAppsClick() { heard.push_back("btnCloseMoreAppsClick"); }

  // Static because every scene load builds a new Controller, while the record has to run on across
  // loads. SetUp empties it.
  static inline std::vector<std::string> heard;
  MenuManager* menus = nullptr;
  GameObject* question = nullptr;
};

using Heard = std::vector<std::string>;

class EscapeButtonManagerTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    Debug::ClearLines();
    Controller::heard.clear();
    // All four scenes are built alike, so a difference in their base entries can come only from
    // the scene's name.
    for (const char* scene : {"Home", "Map", "Room", "Splash"})
      world.RegisterScene(scene, [this] { BuildScene(); });
    // The stack is static and would otherwise carry entries over from the previous test.
    EscapeButtonManager::EscapeButonFunctionStack = {};
    GameObject* keeper = GameObject::Create("EscapeButtonManager");
    manager = keeper->AddComponent<EscapeButtonManager>();
    input.step();  // it starts, as in the scene before "Home"
  }

  // Every scene: the camera object with its controller and "Canvas" with
  // the menu manager and one panel without animation.
  void BuildScene() {
    // Builds the objects the entries are sent to. The controller and question pointers are
    // replaced on each load, so they always refer to the scene loaded last.
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>();
    controller = camera->AddComponent<Controller>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    question = GameObject::Create("PopUpQuestion", canvas->transform());
    question->AddComponent<RectTransform>();
    question->AddComponent<Menu>();
    // Starts hidden, so a test that finds it active knows that a press opened it.
    question->SetActive(false);
    controller->menus = canvas->AddComponent<MenuManager>();
    controller->question = question;
  }

  // The step after the request lets the load take place, so callers can look at the new scene
  // straight away.
  void Load(const std::string& scene) {
    SceneManager::LoadScene(scene);
    input.step();
  }
  // Turns seconds into frames at 60 a second: 2.5 gives 150. Adding a half rounds to the nearest
  // frame, so a product slightly below a whole number does not lose one.
  void Wait(float seconds) { input.step(static_cast<int>(seconds * 60 + 0.5f)); }
  // Empties a copy, so the real stack is untouched. Inserting at the front puts the base entry
  // first and the top entry last.
  [[nodiscard]] static std::vector<std::string> Stack() {
    auto copy = EscapeButtonManager::EscapeButonFunctionStack;
    std::vector<std::string> out;
    for (; !copy.empty(); copy.pop()) out.insert(out.begin(), copy.top());
    return out;
  }

  sr_test::GameWorld engineWorld;
  // Bound to the world inside engineWorld, which therefore has to be declared first; the input
  // driver below needs this reference in turn.
  World& world = engineWorld.world;
  sr_test::InputDriver input{world};
  EscapeButtonManager* manager = nullptr;
  Controller* controller = nullptr;
  GameObject* question = nullptr;
};

TEST_F(EscapeButtonManagerTest, EachSceneLoadResetsTheStackToItsBaseEntry) {
  struct Case {
    const char* scene;
    std::vector<std::string> stack;
  };
  for (const Case& c : {Case{"Home", {"ExitGame"}}, Case{"Map", {"btnBackClick"}}, Case{"Room", {"btnPauseClick"}},
                        Case{"Splash", {}}}) {
    SCOPED_TRACE(c.scene);
    // A leftover entry and a set lock are put in place before each load, so the checks show that
    // the load clears both. "Splash" has no base entry and ends up with an empty stack.
    EscapeButtonManager::AddEscapeButonFunction("left", "over");
    manager->bDisableEsc = true;
    Load(c.scene);
    EXPECT_EQ(Stack(), c.stack);
    EXPECT_FALSE(manager->bDisableEsc);
  }
  EXPECT_EQ(GameObject::FindAllByName("EscapeButtonManager").size(), 1u);  // it survived every load
}

TEST_F(EscapeButtonManagerTest, OnHomeTheBaseEntryIsUsedUpByTheFirstPress) {
  Load("Home");
  input.back();
  EXPECT_EQ(Controller::heard, Heard{"ExitGame"});
  EXPECT_TRUE(Stack().empty());
  // Longer than the 2 second lock, so the later presses are accepted and do nothing only because
  // the stack is empty.
  Wait(2.5f);
  input.back();
  Wait(2.5f);
  input.back();
  EXPECT_EQ(Controller::heard, Heard{"ExitGame"});
}

TEST_F(EscapeButtonManagerTest, OnTheMapAPressWithinTwoSecondsIsIgnoredAndTheNextClosesTheQuestion) {
  Load("Map");
  input.back();
  EXPECT_EQ(Controller::heard, Heard{"btnBackClick"});
  // The press used up "btnBackClick", and opening the question pushed its closing entry. The part
  // after the star is the argument sent along with the message.
  EXPECT_EQ(Stack(), std::vector<std::string>{"ClosePopUpMenuEsc*PopUpQuestion"});
  EXPECT_TRUE(question->activeSelf());

  // Emptied so that any line found after the locked press would have to come from that press.
  Debug::ClearLines();
  Wait(1.5f);
  input.back();
  EXPECT_TRUE(Debug::Lines().empty());  // locked: nothing done, nothing logged
  EXPECT_TRUE(question->activeSelf());

  // 1.5 and 0.6 seconds make 2.1 since the first press, just past the lock.
  Wait(0.6f);
  input.back();
  // The number in front is the size of the stack before the entry is popped.
  EXPECT_TRUE(Debug::Contains("1    ClosePopUpMenuEsc*PopUpQuestion", LogLevel::Info));
  EXPECT_FALSE(question->activeSelf());  // closed through "Canvas", which popped the entry
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(Controller::heard, Heard{"btnBackClick"});
}

// Unlike the base entry on "Home", a lone "btnPauseClick" is not popped, so every press outside
// the lock pauses again.
TEST_F(EscapeButtonManagerTest, InTheRoomTheLonePauseEntryStaysForEveryPress) {
  Load("Room");
  for (int i = 0; i < 3; ++i) {
    input.back();
    Wait(2.5f);
  }
  EXPECT_EQ(Controller::heard, (Heard{"btnPauseClick", "btnPauseClick", "btnPauseClick"}));
  EXPECT_EQ(Stack(), std::vector<std::string>{"btnPauseClick"});
}

TEST_F(EscapeButtonManagerTest, AMoreAppsEntryLeftInTheRoomIsPoppedThenThePauseReturns) {
  Load("Room");
  // Now the pause entry is no longer alone. The press takes the top entry and leaves the pause
  // below it for the next one.
  EscapeButtonManager::AddEscapeButonFunction("btnCloseMoreAppsClick", "");
  input.back();
  EXPECT_EQ(Controller::heard, Heard{"btnCloseMoreAppsClick"});
  EXPECT_EQ(Stack(), std::vector<std::string>{"btnPauseClick"});
  Wait(2.5f);
  input.back();
  EXPECT_EQ(Controller::heard, (Heard{"btnCloseMoreAppsClick", "btnPauseClick"}));
}

TEST_F(EscapeButtonManagerTest, AnEntryWithAnArgumentThatNobodyAnswersIsJustPopped) {
  Load("Home");
  EscapeButtonManager::AddEscapeButonFunction("OpenNothing", "PopUpX");
  // Name and argument are joined by a star, and the new entry lies above the base.
  EXPECT_EQ(Stack(), (std::vector<std::string>{"ExitGame", "OpenNothing*PopUpX"}));
  input.back();
  EXPECT_TRUE(Debug::Contains("2    OpenNothing*PopUpX", LogLevel::Info));
  EXPECT_TRUE(Debug::Contains("OpenNothing", LogLevel::Info));
  EXPECT_TRUE(Controller::heard.empty());
  // The entry goes even though no object answers its message, so it cannot block the entries below
  // it.
  EXPECT_EQ(Stack(), std::vector<std::string>{"ExitGame"});
}

TEST_F(EscapeButtonManagerTest, APressOnAnEmptyStackDoesNotLock) {
  Load("Splash");
  input.back();
  // The lock is set only by a press that finds an entry, which is why the next press can work
  // without a wait.
  EXPECT_FALSE(manager->bDisableEsc);
  EscapeButtonManager::AddEscapeButonFunction("ExitGame", "");
  input.back();  // at once: there was no lock to wait for
  EXPECT_EQ(Controller::heard, Heard{"ExitGame"});
}

// "Room" keeps its entry after a press, so a second manager acting on the same press would find it
// still there and the pause would be heard twice.
TEST_F(EscapeButtonManagerTest, ASecondManagerIsRemovedAndPressesActOnce) {
  GameObject::Create("Another")->AddComponent<EscapeButtonManager>();
  // Lets the extra manager start before the load, so that its removal is checked in the scene
  // where the press is made.
  input.step();
  Load("Room");
  EXPECT_TRUE(GameObject::FindAllByName("Another").empty());
  input.back();
  EXPECT_EQ(Controller::heard, Heard{"btnPauseClick"});
}

}  // namespace
