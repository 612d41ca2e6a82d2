/*
 * Builds the common pop-up skeleton in two steps. Make creates the panel and leaves it active, the
 * caller fills the body, and Finish adds the behaviours and hides it.
 */
#include "scenes/PopUpFrame.h"

#include "frontend/Menu.h"
#include "frontend/PopUpAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/RoomStyle.h"
#include "scenes/UiFactory.h"

using engine::GameObject;

engine::Transform* PopUpFrame::PopUpsOf(GameObject& canvas) {
  // Reusing the existing object lets several builders put their pop-ups under one parent.
  if (engine::Transform* existing = canvas.transform()->Find("PopUps")) return existing;
  return UiFactory::NestedCanvas(canvas.transform(), "PopUps", "PopUp", 0)->transform();
}

PopUpFrame PopUpFrame::Make(engine::Transform* popUps, const std::string& name, engine::Vector2 bodySize,
                            const std::string& title) {
  PopUpFrame frame;
  frame.bodySize = bodySize;
  frame.panel = UiFactory::Stretched(popUps, name)->gameObject();
  UiFactory::AddImage(UiFactory::Stretched(frame.panel->transform(), "Dim")->gameObject(), "", RoomStyle::kDim);
  GameObject* holder = UiFactory::Centred(frame.panel->transform(), "AnimationHolder", {0, 0}, bodySize)->gameObject();
  // The body sits inside the holder and stretches with it, so bodySize is set in one place.
  frame.body = UiFactory::Stretched(holder->transform(), "Body")->gameObject();
  UiFactory::AddImage(frame.body, "", RoomStyle::kPanel);
  // Lowered by half its height, 40 units, so its top edge meets the body's.
  GameObject* header = UiFactory::Pinned(frame.body->transform(), "HeaderHolder", {0.5f, 1}, {0, -kHeaderHeight * 0.5f},
                                         {bodySize.x, kHeaderHeight})
                           ->gameObject();
  UiFactory::AddImage(header, "", RoomStyle::kHeader);
  GameObject* text =
      UiFactory::Centred(header->transform(), "TextHeader", {0, 0}, {bodySize.x - 160, 56})->gameObject();
  UiFactory::AddText(text, title, 44);
  return frame;
}

// Call it once, when the body is filled: a second call would attach the animation and Menu again.
void PopUpFrame::Finish(const std::string& openState, const std::string& closeState) const {
  PopUpAnimation::Attach(panel, openState, closeState);
  panel->AddComponent<Menu>();
  panel->SetActive(false);
}
