/*
 * Registers its object's name with ClosePopUpMenuEsc whenever the object is enabled.
 */
#include "frontend/PopUpBackEntry.h"

#include "frontend/EscapeButtonManager.h"
#include "platform/core/GameObject.h"

void PopUpBackEntry::OnEnable() {
  EscapeButtonManager::AddEscapeButonFunction("ClosePopUpMenuEsc", gameObject()->name);
}
