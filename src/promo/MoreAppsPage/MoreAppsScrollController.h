// MoreAppsScrollController: the more-apps list itself. Each entry is a copy
// of the entry template, filled through its ItemView and made a child of
// the list's content container, whose layout places it.
// Depends on Resources (the template) and the UI. Main thread only.
#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "promo/MoreAppsHandler.h"

namespace engine {
class ContentSizeFitter;
}  // namespace engine

namespace Kip::MoreAppsPage {

class MoreAppsScrollController : public engine::Behaviour {
 public:
  std::string _itemPrefab;                      // template path of one entry (it carries an ItemView)
  engine::ContentSizeFitter* _fitter = nullptr;  // the content container; entries are its children

  void AddItem(const MoreAppsHandler::ItemContainer& itemData);
  void ClearList();
  [[nodiscard]] int ItemCount() const { return _itemCount; }

 private:
  int _itemCount = 0;
};

}  // namespace Kip::MoreAppsPage
