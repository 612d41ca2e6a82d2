/*
 * Builds and empties the visible list while keeping a count of its entries. AddItem counts an
 * entry only after it has been filled and attached, so the count that MoreAppsHandler reads to
 * reveal its button excludes failed attempts.
 */
#include "promo/MoreAppsPage/MoreAppsScrollController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promo/MoreAppsHandler.h"
#include "promo/MoreAppsPage/ItemView.h"

namespace Kip::MoreAppsPage {

void MoreAppsScrollController::AddItem(const MoreAppsHandler::ItemContainer& itemData) {
  if (_fitter == nullptr) {
    engine::Debug::LogError("MoreAppsPage: the list has no content container");
    return;
  }
  engine::GameObject* item = engine::Resources::Instantiate(_itemPrefab);
  if (item == nullptr) return;  // logged by Resources
  auto* view = item->GetComponent<ItemView>();
  if (view == nullptr) {
    engine::Debug::LogError("MoreAppsPage: the entry template " + _itemPrefab + " has no ItemView");
    // The copy already exists at this point, so it is destroyed or it would stay in the scene.
    engine::GameObject::Destroy(item);
    return;
  }
  // The template may lack a button, name or icon; the parts it has are filled and the entry still
  // counts.
  if (view->btn != nullptr) view->btn->onClick.AddListener(itemData.btnAction);
  if (view->appName != nullptr) view->appName->text = itemData.appName;
  if (view->icon != nullptr) view->icon->sprite = itemData.sprite;
  // False drops the world placement, leaving the container to position the entry.
  item->transform()->SetParent(_fitter->gameObject()->transform(), false);
  item->transform()->SetLocalScale({1, 1, 1});
  ++_itemCount;
}

void MoreAppsScrollController::ClearList() {
  // Reset even without a container, so the count never outlives the entries.
  _itemCount = 0;
  if (_fitter == nullptr) return;
  engine::Transform* content = _fitter->gameObject()->transform();
  // Switched off as well, so the layout stops counting them this frame.
  for (int i = 0; i < content->childCount(); ++i) {
    engine::GameObject* child = content->GetChild(i)->gameObject();
    child->SetActive(false);
    engine::GameObject::Destroy(child);
  }
}

}  // namespace Kip::MoreAppsPage
