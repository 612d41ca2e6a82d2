// RoomScene, first part: the screen fit, the room set-up (picture, tools,
// items and their hint images), task counting and the level's end.
// Depends on the scene holding the picture container "ImageBG" and the hint
// layer "HelpImageBG", each with "BG" and "Room1".."Room8" groups of anchors,
// the tool holders "Tool01Mask".."Tool03Mask" and the marker "TopLeftBorder".
// Missing content is logged as an error and skipped; see CreateItem for what
// an item without its anchors becomes, and ForgetLeftOutPieces for what that
// means for the items tied to it.
#include "room/RoomScene.h"

#include <string>

#include "frontend/MenuManager.h"
#include "frontend/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "room/CleaningTool.h"
#include "room/ClearResultView.h"
#include "room/Item.h"
#include "room/ItemFromCatalogue.h"
#include "room/ParticlesController.h"
#include "room/Tutorial.h"
#include "state/GameData.h"
#include "state/ItemNames.h"
#include "state/ItemsData.h"
#include "state/RoomChoice.h"
#include "state/RoomRecords.h"

using engine::Debug;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kRooms = 8;
constexpr float kStartWaitSeconds = 2.0f;
constexpr float kEndWaitSeconds = 1.0f;
constexpr float kCleanAnchorLift = 0.1f;  // dirt anchors sit a little behind, along world z

const char* const kToolTemplates[3] = {"Prefabs/Tools/Duster", "Prefabs/Tools/Brush", "Prefabs/Tools/Sponge"};
const char* const kToolHolders[3] = {"Tool01Mask", "Tool02Mask", "Tool03Mask"};

std::string RoomGroup(int room) { return "Room" + std::to_string(room); }

bool HasHintImage(const ItemData& record) {
  switch (record.ACTION) {
    case ItemActionType::rotate:
    case ItemActionType::changeSprite:
      return true;
    case ItemActionType::move:
    case ItemActionType::moveAndChangeSprite:
      return !record.DESTROY_WITH_I_H;  // an item that goes into its holder shows no place of its own
    case ItemActionType::eraseSprite:
      // A holder that things go into (an open drawer) shows itself open, so
      // the hint points the way for what belongs in it; on the picture
      // alone it would be a closed front.
      return !record.ITEMS_LIST.empty();
    default:
      return false;
  }
}

bool HasEndPlace(ItemActionType action) {
  return action == ItemActionType::move || action == ItemActionType::moveAndChangeSprite ||
         action == ItemActionType::changeSprite;
}

}  // namespace

RoomScene::RoomScene() {
  OnMessage("TaskCompleted", &RoomScene::TaskCompleted);
  OnMessage("OutOfTime", &RoomScene::OutOfTime);
  OnMessage("FinishWatchingVideo", &RoomScene::FinishWatchingVideo);
  OnMessage("FinishWatchingVideoError", &RoomScene::FinishWatchingVideoError);
  // The back key sends these two; the scene's buttons may use any of them by name.
  OnMessage("btnPauseClick", &RoomScene::btnPauseClick);
  OnMessage("btnCloseMoreAppsClick", &RoomScene::btnCloseMoreAppsClick);
  OnMessage("btnSoundClick", &RoomScene::btnSoundClick);
  OnMessage("btnMenuClick", &RoomScene::btnMenuClick);
  OnMessage("btnMoreAppsClick", &RoomScene::btnMoreAppsClick);
  OnMessage("btnHomeClick", &RoomScene::btnHomeClick);
  OnMessage("btnReplayClick", &RoomScene::btnReplayClick);
  OnMessage("btnNextLevelClick", &RoomScene::btnNextLevelClick);
  OnMessage("ClickSound", &RoomScene::ClickSound);
  OnMessage("ShowHint", &RoomScene::ShowHint);
  OnMessage("ShowHintButton", &RoomScene::ShowHintButton);
  OnMessage("btnResumeGameClick", &RoomScene::btnResumeGameClick);
  OnMessage("btnWatchVideoTime", &RoomScene::btnWatchVideoTime);
  OnMessage("btnTimeNoThanksClick", &RoomScene::btnTimeNoThanksClick);
  OnMessage("btnClosePopUpVideoNotAvailable", &RoomScene::btnClosePopUpVideoNotAvailable);
  OnMessage("btnBuyHintClick", &RoomScene::btnBuyHintClick);
  OnMessage("btnBuyTimeClick", &RoomScene::btnBuyTimeClick);

  OnRoutine("WaitStart", &RoomScene::WaitStart);
  OnRoutine("End", &RoomScene::End);
  OnRoutine("AutoHideMoreOptionsMenu", &RoomScene::AutoHideMoreOptionsMenu);
  OnRoutine("FadeInHint", &RoomScene::FadeInHint);
  OnRoutine("FadeOutHint", &RoomScene::FadeOutHint);
  OnRoutine("TimeNoThanks", &RoomScene::TimeNoThanks);
  OnRoutine("ErrorWatchVideoUnblock", &RoomScene::ErrorWatchVideoUnblock);
  OnRoutine("CloseHintError", &RoomScene::CloseHintError);
  OnRoutine("DelayErrorMessage", &RoomScene::DelayErrorMessage);
}

float RoomScene::ScreenFitFactor(int width, int height) {
  if (width <= 0 || height <= 0) return 1.0f;
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  return 1.0f + (1.7777778f - aspect) * -0.07f;
}

bool RoomScene::RoomPictureOffset(int room, float& y) {
  static constexpr float kOffsets[kRooms] = {-50, -20, -30, 58, 0, -30, -40, 58};
  if (room < 1 || room > kRooms) return false;
  y = kOffsets[room - 1];
  return true;
}

void RoomScene::Awake() {
  bTaskAnim = false;
  if (!LevelBg || !LevelBg->transform()->parent())
    Debug::LogError("RoomScene: no room picture container to fit to the screen");
  if (!HintBg) Debug::LogError("RoomScene: no hint layer to fit to the screen");
  FitToScreen();
}

// A phone turned, a window resized: the fit is the one a fresh start at the
// new size makes, never one carried over from the old shape.
void RoomScene::Update() {
  if (engine::Screen::width() != fittedWidth_ || engine::Screen::height() != fittedHeight_) FitToScreen();
}

// The resize that changes the size wakes the frame that refits.
engine::NextStep RoomScene::NextUpdateDue() const { return engine::NextStep::UntilEvent(); }

void RoomScene::FitToScreen() {
  fittedWidth_ = engine::Screen::width();
  fittedHeight_ = engine::Screen::height();
  const float f = ScreenFitFactor(fittedWidth_, fittedHeight_);
  const Vector3 scale{f, f, f};
  if (LevelBg && LevelBg->transform()->parent()) LevelBg->transform()->parent()->SetLocalScale(scale);
  if (HintBg) HintBg->transform()->SetLocalScale(scale);
  // The bin stands on the picture, which is fitted about the middle.
  if (binOnPicture) binOnPicture->SetAnchoredPosition(binPicturePoint * f);
}

void RoomScene::Start() {
  GameData::bWatchVideoReady = false;
  GameData::bWatchVideoStart = false;
  engine::Input::multiTouchEnabled = false;
  if (BtnSoundIcon) BtnSoundIcon->sprite = SoundManager::soundOn == 0 ? SoundOff : SoundOn;
  bMoreOptionsMenu = false;
  GameData::Init();

  Tutorial* tutorial = gameObject()->GetComponent<Tutorial>();
  if (GameData::TutorialShown != 0 && !GameData::TestTutorial) {
    if (tutorial) tutorial->DestroyTut();
    Tutorial::bTutorial = false;
  } else {
    if (tutorial) tutorial->SetEnabled(true);
    else Debug::LogError("RoomScene: the tutorial is due but the camera carries no Tutorial");
    Tutorial::bTutorial = true;
  }

  if (HintBg) HintBg->gameObject()->SetActive(true);
  ToolActionsLeft = {0, 0, 0};

  if (selectedRoom < 1 || selectedRoom > kRooms) {
    Debug::LogError("RoomScene: there is no room " + std::to_string(selectedRoom) + "; room 1 is built instead");
    selectedRoom = 1;
  }
  GameData::CurrentLevel = selectedRoom;
  GameData::TotalTasks = 0;
  GameData::CompletedTasks = 0;

  bPause = true;
  StartCoroutine("WaitStart");
  GameData::SetNewLevel();

  if (txtCompletedTasks) txtCompletedTasks->text = "0";
  StartHintButtonChecks();

  SetUpRoomPicture();

  // Every child an anchor holds now (art left in the scene) goes at the end
  // of the frame; what CreateTools and CreateItems attach below stays.
  for (GameObject* anchor : GameObject::FindGameObjectsWithTag("ANCHOR"))
    for (engine::Transform* child : anchor->transform()->children()) GameObject::Destroy(child->gameObject());

  CreateTools();
  CreateItems();
  ShowCoinOffers();
}

void RoomScene::SetUpRoomPicture() {
  const std::string path = "BGCompressed/" + RoomGroup(selectedRoom);
  if (!engine::SpriteCatalog::Contains(path)) Debug::LogError("RoomScene: no room picture " + path);
  const engine::Sprite picture = engine::SpriteCatalog::Load(path);  // a copy: both images share the value

  engine::Image* hintPicture = nullptr;
  if (HintBg) {
    engine::Transform* bg = HintBg->transform()->Find("BG");
    hintPicture = bg ? bg->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (hintPicture) {
      hintPicture->sprite = picture;
      hintPicture->enabled = true;
    } else {
      Debug::LogError("RoomScene: the hint layer has no \"BG\" image");
    }
    PruneRoomGroups(HintBg->gameObject());
  }
  if (LevelBg) {
    LevelBg->sprite = picture;
    if (engine::Transform* container = LevelBg->transform()->parent()) PruneRoomGroups(container->gameObject());
  } else {
    Debug::LogError("RoomScene: no room picture image (LevelBg) wired");
  }

  float y = 0;
  if (RoomPictureOffset(selectedRoom, y)) {
    for (engine::Image* image : {LevelBg, hintPicture}) {
      if (!image) continue;
      if (auto* rect = image->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, y});
    }
  }
}

void RoomScene::PruneRoomGroups(GameObject* container) {
  const std::string keep = RoomGroup(selectedRoom);
  engine::Transform* t = container->transform();
  for (int i = t->childCount() - 1; i >= 0; --i) {
    GameObject* child = t->GetChild(i)->gameObject();
    if (child->name == keep || child->name == "BG") child->SetActive(true);
    else GameObject::Destroy(child);
  }
}

GameObject* RoomScene::Anchor(const std::string& root, const std::string& name) const {
  if (name.empty()) return nullptr;  // "ImageBG/Room1/" would find the room group itself
  return GameObject::Find(root + "/" + RoomGroup(selectedRoom) + "/" + name);
}

void RoomScene::CreateTools() {
  tools = CleaningTool::ReturnRoomTools(selectedRoom);
  for (int slot = 1; slot <= 3; ++slot) {
    GameObject* holder = GameObject::Find(kToolHolders[slot - 1]);
    if (!holder) {
      Debug::LogError(std::string("RoomScene: no tool holder ") + kToolHolders[slot - 1] + "; tool slot " +
                      std::to_string(slot) + " stays empty");
      continue;
    }
    GameObject* tool = engine::Resources::Instantiate(kToolTemplates[slot - 1]);
    if (!tool) continue;  // Resources has said which template is missing
    tool->transform()->SetParent(holder->transform(), true);
    tool->transform()->SetLocalScale(Vector3::One());
    if (auto* cleaningTool = tool->GetComponent<CleaningTool>()) cleaningTool->ToolNo = slot;
    else Debug::LogError(std::string("RoomScene: ") + kToolTemplates[slot - 1] + " carries no CleaningTool");
  }
}

void RoomScene::CreateItems() {
  HintSprites.clear();
  // The canvases are first placed by the layout pass at the end of a frame;
  // the drag limits are world positions and must be read with the canvases
  // where they stand. Drags keep following the marker, which moves when the
  // window does.
  engine::Canvas::ForceUpdateCanvases();
  if (GameObject* border = GameObject::Find("TopLeftBorder")) {
    Item::TopBorder = border->transform()->position().y;
    Item::LeftBorder = border->transform()->position().x;
    Item::BorderMarker = engine::ObjectRef(border);
  } else {
    Debug::LogError("RoomScene: no \"TopLeftBorder\" marker; the drag limits stay as they were");
    Item::BorderMarker = engine::ObjectRef();
  }

  ItemsData::Init(selectedRoom);
  std::vector<Item*> placed;
  std::vector<std::string> leftOut;
  for (const auto& [key, record] : *ItemsData::ActiveRoom) {
    if (Item* item = CreateItem(key, record)) placed.push_back(item);
    else leftOut.push_back(ItemNameFromKey(key));
  }
  // A left-out piece must not hold up the rest: nothing may wait for it or
  // need it as a holder, or the room could only time out.
  ForgetLeftOutPieces(placed, leftOut);

  FadeOutHint2();
  if (txtAllTasks) txtAllTasks->text = std::to_string(GameData::TotalTasks);
  if (txtCompletedTasks) txtCompletedTasks->text = "0";
}

// An item that cannot be placed (no template, no start anchor, no end
// anchor) is left out and not counted, so the level can still be cleared.
Item* RoomScene::CreateItem(const std::string& key, const ItemData& record) {
  const std::string name = ItemNameFromKey(key);
  Debug::Log(name);
  const std::string itemsPath = "Items/" + RoomGroup(selectedRoom) + "/";

  const std::vector<std::string> starts = SplitKeepingEmpty(record.START_POS_ANCHORS);
  const std::string& startName = starts[engine::Random::Range(0, static_cast<int>(starts.size()))];
  GameObject* start = Anchor("ImageBG", startName);
  GameObject* end = HasEndPlace(record.ACTION) ? Anchor("ImageBG", record.END_POS_ANCHOR) : nullptr;
  if (!start || (HasEndPlace(record.ACTION) && !end)) {
    Debug::LogError("RoomScene: item " + key + " left out: no anchor \"" + (start ? record.END_POS_ANCHOR : startName) +
                    "\" under ImageBG/" + RoomGroup(selectedRoom));
    return nullptr;
  }
  GameObject* object = engine::Resources::Instantiate(itemsPath + name);
  Item* item = object ? object->GetComponent<Item>() : nullptr;
  if (!item) {
    Debug::LogError("RoomScene: item " + key + " left out: no item template " + itemsPath + name);
    if (object) GameObject::Destroy(object);
    return nullptr;
  }
  ++GameData::TotalTasks;

  engine::Transform* t = object->transform();
  t->SetParent(start->transform(), false);
  start->transform()->SetLocalScale(Vector3::One());
  t->SetLocalPosition(Vector3::Zero());
  t->SetLocalScale({record.SCALE.x, record.SCALE.y, 1});
  t->Rotate(static_cast<float>(record.START_ROT));
  ApplyCatalogueEntry(record, name, *item);
  item->StartPosition = t->localPosition();  // the anchor's space: it stays right when the view is refitted

  if (HasEndPlace(record.ACTION)) PlaceEnds(key, record, *item, end->transform());
  if (record.ACTION == ItemActionType::clean) BindToTool(record, *object, *start->transform());
  if (HasHintImage(record)) CreateHintImage(record, name, startName, end ? end->name : std::string());
  return item;
}

void RoomScene::PlaceEnds(const std::string& key, const ItemData& record, Item& item, engine::Transform* end) {
  item.EndPosition = end;
  std::vector<engine::Transform*> alternatives;
  for (const std::string& part : SplitDroppingEmpty(record.END_POS_ANCHOR2)) {
    GameObject* alternative = Anchor("ImageBG", part);
    if (!alternative) {
      // The alternatives pair up with PREFAB2 by position: one gap would
      // misname every later one, so the item keeps its own place only.
      Debug::LogError("RoomScene: item " + key + " keeps no alternative places: no anchor \"" + part + "\"");
      alternatives.clear();
      break;
    }
    alternatives.push_back(alternative->transform());
  }
  item.alternativeEndPositions = alternatives;
  item.alternativePrefabsName = alternatives.empty() ? std::string() : record.PREFAB2;
}

void RoomScene::BindToTool(const ItemData& record, GameObject& object, engine::Transform& start) {
  for (int slot = 1; slot <= 3; ++slot) {
    if (tools[slot - 1] != record.TOOL) continue;
    object.layer = engine::Layers::Define("Tool" + std::to_string(slot) + "Interact");
    ++ToolActionsLeft[slot - 1];
  }
  start.SetPosition(start.position() + Vector3{0, 0, kCleanAnchorLift});
}

void RoomScene::CreateHintImage(const ItemData& record, const std::string& itemName, const std::string& startAnchor,
                                const std::string& endAnchor) {
  const std::string hintName = TidyName(itemName);
  const bool staysPut = record.ACTION == ItemActionType::rotate || record.ACTION == ItemActionType::eraseSprite;
  const std::string anchorName = staysPut ? startAnchor : endAnchor;
  GameObject* anchor = Anchor("HelpImageBG", anchorName);
  if (!anchor) {
    Debug::LogError("RoomScene: no hint for " + itemName + ": no anchor \"" + anchorName + "\" under HelpImageBG/" +
                    RoomGroup(selectedRoom));
    return;
  }
  GameObject* hint = engine::Resources::Instantiate("Items/" + RoomGroup(selectedRoom) + "/" + hintName);
  if (!hint) {
    Debug::LogError("RoomScene: no hint for " + itemName + ": no template for " + hintName);
    return;
  }
  hint->name = "HLP_" + hintName;

  engine::Transform* t = hint->transform();
  t->SetParent(anchor->transform(), false);
  anchor->transform()->SetLocalScale(Vector3::One());
  t->SetLocalPosition(Vector3::Zero());
  const float f = record.END_SCALE_FACTOR;
  t->SetLocalScale({record.SCALE.x * f, record.SCALE.y * f, f});
  t->Rotate(EndRotation(record));

  AddHintRenderer(hint);
  if (hint->name == "HLP_Chandelier" && t->childCount() > 0 && t->GetChild(0)->gameObject()->name == "Chandelier") {
    AddHintRenderer(t->GetChild(0)->gameObject());
    Debug::Log("SP SL");
  }
  // A hint is a picture only: it must never take a touch.
  if (auto* collider = hint->GetComponent<engine::Collider2D>()) collider->enabled = false;
  if (auto* item = hint->GetComponent<Item>()) item->SetEnabled(false);
}

// The hint layer draws above the room on its own sorting layer, and the
// object goes on the render layer of the same name, so both the drawing
// stack and anything that filters by layer see it as a hint.
void RoomScene::AddHintRenderer(GameObject* object) {
  auto* renderer = object->GetComponent<engine::SpriteRenderer>();
  if (!renderer) {
    Debug::LogError("RoomScene: hint image " + object->name + " has no sprite renderer");
    return;
  }
  renderer->SetSortingLayerName("HINT");
  renderer->SetRenderLayer("HINT");
  HintSprites.push_back(renderer);
}

engine::Routine RoomScene::WaitStart() {
  co_await engine::WaitForSeconds{kStartWaitSeconds};
  bPause = false;
}

void RoomScene::TaskCompleted(Vector3 position) {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_TaskCompleted();
  if (psController && animTasks) psController->ShootPS(position, animTasks->transform()->position());
  ++GameData::CompletedTasks;
  if (GameData::CompletedTasks < GameData::TotalTasks) {
    if (animTasks) animTasks->SetTrigger("tTaskCompleted");
  } else {
    GameData::CompletedTasks = GameData::TotalTasks;
    PauseLevel();
    if (animTasks) animTasks->SetTrigger("tAllTasksCompleted");
    StartCoroutine("End");
  }
  if (txtCompletedTasks) txtCompletedTasks->text = std::to_string(GameData::CompletedTasks);
}

engine::Routine RoomScene::End() {
  gameObject()->SendMessage("StopTimer");
  // Kept before the wait: a player who quits at once keeps the result.
  RecordClear(GameData::CurrentLevel < kRooms ? levelCompletedResult : winResult);
  co_await engine::WaitForSeconds{kEndWaitSeconds};
  if (GameData::CurrentLevel < kRooms) {
    RoomChoice::Foresee(GameData::CurrentLevel + 1);  // its art is made while the pop-up shows
    ShowPopUp(PopUpLevelCompleted);
    GameData::UnlockLevel();
  } else {
    ShowPopUp(PopUpWIN);
  }
}

void RoomScene::RecordClear(ClearResultView* view) {
  const int stars =
      RoomRecords::StarsFor(GameData::bRelaxed, GameData::TimeLeft, GameData::RoomSeconds(GameData::CurrentLevel));
  const bool newBest = RoomRecords::RecordClear(GameData::CurrentLevel, stars, GameData::TimeTaken);
  if (view) view->Show(stars, GameData::TimeTaken, newBest);
}
