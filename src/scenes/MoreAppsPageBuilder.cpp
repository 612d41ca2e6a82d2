// FillMoreAppsPanel: the more-apps page in a "More games" panel: a masked
// viewport that scrolls vertically over a content container whose list
// sizer stacks the entries, the entry template "Prefabs/MoreAppsItem" (a plate
// button with the icon on the left and the name beside it), and the
// scene-set entries: a few other apps of ours with their own icons.
#include <string>
#include <vector>

#include "frontend/ui/DynamicContentSize.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "promo/MoreAppsHandler.h"
#include "promo/MoreAppsPage/ItemLoader.h"
#include "promo/MoreAppsPage/ItemView.h"
#include "promo/MoreAppsPage/MoreAppsScrollController.h"
#include "promo/PromoAddresses.h"
#include "scenes/PromoBuilders.h"
#include "scenes/PromoStyle.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Vector2;
using Kip::MoreAppsPage::ItemLoader;

namespace {

constexpr const char* kItemTemplate = "Prefabs/MoreAppsItem";
constexpr float kEntryWidth = 500;  // in a list of our own; a panel's own list sets its width
constexpr float kListMargin = 10;

// The scene-set entries, shown until a descriptor has produced one.
const std::vector<ItemLoader::ItemElement>& FallbackApps() {
  static const std::vector<ItemLoader::ItemElement> apps = {
      {engine::Sprite::FromArt("PromoAppGarden", 1.28f), "Garden Tidy", "com.sparklestudio.gardentidy"},
      {engine::Sprite::FromArt("PromoAppKitchen", 1.28f), "Kitchen Shine", "com.sparklestudio.kitchenshine"},
      {engine::Sprite::FromArt("PromoAppToys", 1.28f), "Toy Box Sort", "com.sparklestudio.toyboxsort"},
  };
  return apps;
}

GameObject* BuildEntry(const std::string&) {
  GameObject* entry = GameObject::Create("MoreAppsItem");
  auto* rect = entry->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({kEntryWidth, PromoStyle::kEntryHeight});
  UiFactory::AddImage(entry, "", PromoStyle::kEntryPlate);
  auto* view = entry->AddComponent<Kip::MoreAppsPage::ItemView>();
  view->btn = entry->AddComponent<engine::Button>();
  GameObject* icon = UiFactory::Pinned(entry->transform(), "Icon", {0, 0.5f}, {16 + PromoStyle::kEntryIcon * 0.5f, 0},
                                       {PromoStyle::kEntryIcon, PromoStyle::kEntryIcon})
                         ->gameObject();
  view->icon = UiFactory::AddImage(icon, "");
  view->icon->preserveAspect = true;
  view->icon->raycastTarget = false;
  const float textLeft = 16 + PromoStyle::kEntryIcon + 18;
  const float textWidth = kEntryWidth - textLeft - 16;
  GameObject* name = UiFactory::Pinned(entry->transform(), "AppName", {0, 0.5f}, {textLeft + textWidth * 0.5f, 0},
                                       {textWidth, PromoStyle::kEntryHeight - 16})
                         ->gameObject();
  view->appName = UiFactory::AddText(name, "", 34, engine::TextAlign::MiddleLeft, RoomStyle::kInk);
  view->appName->raycastTarget = false;
  return entry;
}

// The list sizer stacks the entries top down, with the entry spacing
// above, between and below them, and grows the container with them, also
// when the list filled while its panel was closed. The fitter is the
// container the page adds its entries to; it sizes nothing itself, so it
// cannot fight the sizer.
engine::ContentSizeFitter* LayOutList(GameObject* content) {
  auto* sizer = content->GetComponent<DynamicContentSize>();
  if (sizer == nullptr) sizer = content->AddComponent<DynamicContentSize>();
  sizer->isVertical = true;
  sizer->itemSpacing = PromoStyle::kEntrySpacing;
  return content->AddComponent<engine::ContentSizeFitter>();
}

// The list of a panel made for it ("MoreAppsHolder/Viewport/Content", its
// placeholder text hidden), or a scrolling list of our own in the place of
// the panel's message.
engine::RectTransform* ListContent(engine::Transform* body) {
  if (engine::Transform* content = body->Find("MoreAppsHolder/Viewport/Content")) {
    if (engine::Transform* empty = body->Find("MoreAppsHolder/EmptyText")) empty->gameObject()->SetActive(false);
    auto* rect = content->gameObject()->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({rect->sizeDelta().x - 2 * kListMargin, rect->sizeDelta().y});
    return rect;
  }
  if (engine::Transform* message = body->Find("ContentHolder")) message->gameObject()->SetActive(false);
  GameObject* viewport = UiFactory::Centred(body, "MoreAppsView", {0, 4}, {kEntryWidth + 2 * kListMargin, 180})
                             ->gameObject();
  UiFactory::AddImage(viewport, "", engine::Color{1, 1, 1, 0.01f});  // takes the drags between entries
  viewport->AddComponent<engine::Mask>();
  engine::RectTransform* content = UiFactory::Pinned(viewport->transform(), "Content", {0.5f, 1}, {0, 0},
                                                     {kEntryWidth, 0});
  content->SetPivot({0.5f, 1});
  viewport->AddComponent<engine::ScrollRect>()->content = content;
  return content;
}

}  // namespace

MoreAppsHandler* FillMoreAppsPanel(GameObject& panel, engine::Button* openButton) {
  engine::Resources::RegisterTemplate(kItemTemplate, &BuildEntry);
  engine::Transform* body = panel.transform()->Find("AnimationHolder/Body");
  if (body == nullptr) body = panel.transform();
  engine::RectTransform* content = ListContent(body);

  // Active while the panel is closed, so the list fills before it is opened.
  GameObject* page = UiFactory::Pinned(panel.transform()->parent(), "MoreAppsPage", {0.5f, 0.5f}, {0, 0}, {0, 0})
                         ->gameObject();
  auto* list = page->AddComponent<Kip::MoreAppsPage::MoreAppsScrollController>();
  list->_itemPrefab = kItemTemplate;
  list->_fitter = LayOutList(content->gameObject());
  auto* loader = page->AddComponent<ItemLoader>();
  loader->AndroidApps = FallbackApps();
  auto* handler = page->AddComponent<MoreAppsHandler>();
  handler->_moreAppsBtn = openButton;
  handler->configFileUrl = PromoAddresses::MoreAppsUrl();
  return handler;
}
