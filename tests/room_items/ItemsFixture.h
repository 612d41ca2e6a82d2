// ItemsFixture: a tiny room built by hand for the item, tool, tutorial and
// feedback behaviours: a main camera at (0, 0, -100) that records every
// "TaskCompleted", the HUD canvas with "GLOW" and "ActiveTool", a sound
// manager whose error and click sources show whether they were played,
// anchors and items placed at world points (an Item, a 1 x 1 box collider
// and a sprite renderer, as the item templates carry), bins on "Trash" and
// tool slots built like the room's ("Tool0<n>" > "Tool0<n>Mask" > tool >
// animated child, with "toolInactive" beside the mask). Input goes through
// the real event system (sr_test::InputDriver); time in 1/60 s frames.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/MenuManager.h"
#include "frontend/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "room/CleaningTool.h"
#include "room/Glow.h"
#include "room/Item.h"
#include "room/RoomScene.h"
#include "room/RunState.h"
#include "state/GameData.h"
#include "state/ToolType.h"
#include "state/TutorialState.h"
#include "support/InputDriver.h"
#include "support/LogCapture.h"
#include "support/TriggerRecorder.h"
#include "support/game/GameWorld.h"

namespace items_test {

using engine::GameObject;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kNudge = 0.3f;  // world units: a move past the drag threshold (10 px = 0.14)

// Counts the tasks the way the room controller receives them.
class TaskRecorder : public engine::Behaviour {
 public:
  TaskRecorder() { OnMessage("TaskCompleted", &TaskRecorder::TaskCompleted); }
  void TaskCompleted(Vector3 position) {
    positions.push_back(position);
    times.push_back(engine::Time::time());
  }
  std::vector<Vector3> positions;
  std::vector<double> times;
};

using sr_test::TriggerRecorder;

// A tool slot of the tool column.
struct Slot {
  GameObject* holder = nullptr;    // "Tool0<n>"
  CleaningTool* tool = nullptr;
  GameObject* mask = nullptr;      // "Tool0<n>Mask"
  engine::Image* inactive = nullptr;  // "toolInactive"
};

class ItemsFixture : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    engine::Debug::ClearLines();
    engine::Settings::OpenInMemory();
    RunState::Reset();
    RoomScene::bPause = false;  // the level runs
    GameData::TotalTasks = 100;
    GameData::TutorialShown = 1;
    Item::TopBorder = 100;  // drags are not held in by the room's borders
    Item::LeftBorder = -100;
    for (const char* layer : {"Trash", "Tool1Interact", "Tool2Interact", "Tool3Interact"}) engine::Layers::Define(layer);

    engine::BuildScope build;
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->SetPosition({0, 0, -100});
    camera->AddComponent<engine::Camera>();
    tasks = camera->AddComponent<TaskRecorder>();
    cameraObject = camera;

    canvas = Ui("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>()->SetSortingLayerName("TOOL");
    GameObject* glowObject = Ui("GLOW", canvas);
    glowImage = glowObject->AddComponent<engine::Image>();
    glowImage->raycastTarget = false;  // the highlight must not take the item's touches
    glow = glowObject->AddComponent<Glow>();
    Ui("ActiveTool", canvas);

    GameObject* soundObject = GameObject::Create("SoundManager");
    sound = soundObject->AddComponent<SoundManager>();
    sound->error = Source(soundObject, "error");
    sound->toolClick = Source(soundObject, "toolClick");
  }

  static GameObject* Ui(const std::string& name, GameObject* parent) {
    GameObject* o = GameObject::Create(name, parent ? parent->transform() : nullptr);
    o->AddComponent<engine::RectTransform>();
    return o;
  }
  static engine::AudioSourceComponent* Source(GameObject* parent, const std::string& name) {
    auto* s = GameObject::Create(name, parent->transform())->AddComponent<engine::AudioSourceComponent>();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.assign(static_cast<size_t>(10 * engine::AudioClip::kSampleRate), 0.1f);  // never ends here
    s->SetClip(clip);
    return s;
  }

  // Whether the error sound started since the last ask.
  bool ErrorSounded() {
    const bool played = sound->error->isPlaying();
    sound->error->Stop();
    return played;
  }

  static GameObject* Anchor(const std::string& name, Vector3 at) {
    GameObject* a = GameObject::Create(name);
    a->transform()->SetPosition(at);
    return a;
  }
  // An object as the item templates build it: Item, box collider, sprite renderer.
  static GameObject* ItemObject(const std::string& name) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<Item>();
    o->AddComponent<engine::BoxCollider2D>();
    o->AddComponent<engine::SpriteRenderer>()->sortingOrder = 1;
    return o;
  }
  // An item placed on its start anchor as the room controller places it.
  static Item* MakeItem(const std::string& name, ItemActionType type, GameObject* startAnchor,
                        engine::Transform* end = nullptr) {
    GameObject* o = ItemObject(name);
    o->transform()->SetParent(startAnchor->transform(), false);
    Item* item = o->GetComponent<Item>();
    item->itemActionType = type;
    item->StartPosition = o->transform()->localPosition();
    item->EndPosition = end;
    return item;
  }
  // A template at "Items/Room1/<name>"; the copies it makes are recorded.
  void Template(const std::string& name) {
    engine::Resources::RegisterTemplate("Items/Room1/" + name, [this, name](const std::string&) {
      GameObject* o = ItemObject(name);
      copies.push_back(o);
      return o;
    });
  }
  static GameObject* Bin(Vector3 at) {
    GameObject* bin = GameObject::Create("Bin");
    bin->layer = engine::Layers::NameToLayer("Trash");
    bin->transform()->SetPosition(at);
    bin->AddComponent<engine::CircleCollider2D>()->radius = 0.6f;
    return bin;
  }

  // A slot as the room's tool column builds it, with the tool inside.
  Slot MakeSlot(int n, ToolType type) {
    const std::string id = "Tool0" + std::to_string(n);
    GameObject* holder = Ui(id, canvas);
    holder->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-580, 200 - 150.0f * static_cast<float>(n - 1)});
    Slot s;
    s.holder = holder;
    s.mask = Ui(id + "Mask", holder);
    s.mask->AddComponent<engine::Mask>();
    s.mask->AddComponent<engine::Image>();
    s.inactive = Ui("toolInactive", holder)->AddComponent<engine::Image>();
    s.inactive->enabled = false;
    s.inactive->raycastTarget = false;
    GameObject* toolObject = Ui(std::string(ToolTypeName(type)), s.mask);
    toolObject->GetComponent<engine::RectTransform>()->SetAnchoredPosition({20, -10});  // Start puts it at (0, 0)
    toolObject->AddComponent<engine::Image>();
    s.tool = toolObject->AddComponent<CleaningTool>();
    s.tool->toolType = type;
    s.tool->ToolNo = n;
    Ui("Anim", toolObject)->AddComponent<engine::Animator>(
        TriggerRecorder({"tDusterClean", "tLeftRightClean", "tUpDownClean"}));
    return s;
  }
  // Dirt of slot n's tool, as the room controller lays it out.
  Item* Dirt(const std::string& name, Vector3 at, int slot) {
    Item* dirt = MakeItem(name, ItemActionType::clean, Anchor("A_" + name, at));
    dirt->gameObject()->layer = engine::Layers::NameToLayer("Tool" + std::to_string(slot) + "Interact");
    return dirt;
  }
  // Takes the object at its position and lets go so that it ends at `to`:
  // the first move passes the drag threshold, the rest keep that offset.
  void DragTo(Vector3 from, Vector3 to, int steps = 4) {
    const Vector3 nudge{kNudge, 0, 0};
    input.press(sr_test::InputDriver::ToScreen(from));
    input.move(sr_test::InputDriver::ToScreen(from + nudge));
    Hold(from + nudge, to + nudge, steps);
    input.release(sr_test::InputDriver::ToScreen(to + nudge));
  }
  // Moves a held pointer; the object keeps its offset.
  void Hold(Vector3 from, Vector3 to, int steps = 4) {
    for (int i = 1; i <= steps; ++i)
      input.move(sr_test::InputDriver::ToScreen(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))));
  }
  void Tap(Vector3 at) { input.tap(at); }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) input.step();
  }
  // Lays out the UI built so far and runs the first frame (the Start calls).
  void StartScene() {
    engine::Canvas::ForceUpdateCanvases();
    input.step();
  }
  // Steps until done() holds, at most maxSeconds; the seconds it took.
  template <class Done>
  float RunUntil(Done done, float maxSeconds) {
    float t = 0;
    for (; t < maxSeconds && !done(); t += kFrame) input.step();
    return t;
  }

  sr_test::GameWorld engineWorld;
  sr_test::InputDriver input{engineWorld.world};
  GameObject* cameraObject = nullptr;
  TaskRecorder* tasks = nullptr;
  GameObject* canvas = nullptr;
  engine::Image* glowImage = nullptr;
  Glow* glow = nullptr;
  SoundManager* sound = nullptr;
  std::vector<GameObject*> copies;  // objects made from templates, in order
};

}  // namespace items_test
