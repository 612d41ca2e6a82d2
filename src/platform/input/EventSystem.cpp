/*
 * Hands the frame's queued input events to handler components on scene objects. Process passes
 * each event through Input::Apply and then to OnDown, OnMove or OnUp, which raycast for the
 * front-most object, walk up its ancestors for a handler and deliver through Send. What must last
 * between events, such as the pressed, dragged and hovered objects, sits per pointer id in
 * pointers_ as ObjectRefs, so an object destroyed by a handler reads back as null.
 */
#include "platform/input/EventSystem.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/input/CameraView.h"
#include "platform/input/PointerHandlers.h"
#include "platform/input/Raycaster.h"

namespace engine {
namespace {

template <class H>
std::vector<H*> HandlersOn(const GameObject* object) {
  std::vector<H*> out;
  if (!object || object->IsDestroyed()) return out;
  for (const auto& component : object->components()) {
    auto* behaviour = component->As<Behaviour>();
    if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
    if (auto* handler = component->As<H>()) out.push_back(handler);
  }
  return out;
}

// The object itself or its nearest ancestor with a handler of kind H.
template <class H>
GameObject* FindHandler(GameObject* from) {
  for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent())
    if (!HandlersOn<H>(t->gameObject()).empty()) return t->gameObject();
  return nullptr;
}

GameObject* FindDragTarget(GameObject* from) {
  for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
    GameObject* o = t->gameObject();
    // One drag interface of the three is enough, so an object that only handles the end of a drag
    // still becomes the drag target.
    if (!HandlersOn<IBeginDragHandler>(o).empty() || !HandlersOn<IDragHandler>(o).empty() ||
        !HandlersOn<IEndDragHandler>(o).empty())
      return o;
  }
  return nullptr;
}

// Runs call on every handler of kind H on target (not its ancestors); a
// handler switched off or destroyed by an earlier one is skipped.
template <class H, class Call>
void Send(GameObject* target, PointerEventData data, Call call) {
  if (!target) return;
  const std::vector<H*> handlers = HandlersOn<H>(target);
  if (handlers.empty()) return;
  const CameraView view = CameraView::current();
  // The depth is the target's distance from the camera along z, so the point lands on the target's
  // own plane: with the camera at z -100 and the target at z 5, depth is 105.
  data.worldPosition = view.ScreenToWorldPoint(data.position, target->transform()->position().z - view.position.z);
  for (H* h : handlers) {
    const auto* b = dynamic_cast<const Behaviour*>(h);
    if (target->IsDestroyed() || !b->isActiveAndEnabled()) continue;
    call(h, data);
  }
}

GameObject* FrontMost(Vector2 screen) {
  const std::vector<RaycastResult> hits = Raycaster::RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

}  // namespace

void EventSystem::Install(World& world) {
  Input::Reset();
  auto system = std::make_shared<EventSystem>();
  // The lambda shares ownership of the EventSystem, which keeps it and its pointers_ alive as long
  // as the world holds the system.
  world.AddSystem(Phase::Input, [system] { system->Process(); },
                  [] { return Input::NeedsFrames() ? NextStep::Now() : NextStep::UntilEvent(); });
}

float EventSystem::dragThresholdPixels() { return kDragThresholdPoints * Screen::dpiScale(); }

void EventSystem::Process() {
  for (const InputEvent& e : Input::BeginFrame()) {
    // Applied one at a time, just before dispatch, so a handler that queries Input sees the state
    // as of its own event.
    if (!Input::Apply(e)) continue;
    switch (e.type) {
      case InputEvent::Type::PointerDown: OnDown(e); break;
      case InputEvent::Type::PointerMove: OnMove(e); break;
      case InputEvent::Type::PointerUp: OnUp(e); break;
      case InputEvent::Type::KeyDown: break;  // Input holds key state; nothing to deliver
    }
  }
}

PointerEventData EventSystem::Data(const Pointer& p, Vector2 delta) const {
  PointerEventData d;
  d.pointerId = p.id;
  d.position = p.position;
  d.pressPosition = p.pressPosition;
  d.delta = delta;
  d.pointerPress = p.press.get();
  d.pointerDrag = p.drag.get();
  d.pointerEnter = p.hovered.empty() ? nullptr : p.hovered.front().get();
  d.dragging = p.dragging;
  return d;
}

void EventSystem::Hover(Pointer& p, GameObject* target, Vector2 delta) {
  std::vector<ObjectRef> now;
  for (Transform* t = target ? target->transform() : nullptr; t; t = t->parent()) now.emplace_back(t->gameObject());
  // Swapped before any exit is sent, so the handlers' data already names the new front-most
  // object. Going from a label to the button around it turns {label, button} into {button}, and
  // only the label gets an exit.
  const std::vector<ObjectRef> before = std::exchange(p.hovered, now);
  for (const ObjectRef& left : before) {
    GameObject* o = left.get();
    if (!o || std::find(now.begin(), now.end(), left) != now.end()) continue;
    Send<IPointerExitHandler>(o, Data(p, delta), [](IPointerExitHandler* h, const PointerEventData& d) { h->OnPointerExit(d); });
  }
}

void EventSystem::OnDown(const InputEvent& e) {
  Pointer& p = pointers_[e.pointerId];
  p.id = e.pointerId;
  p.position = p.pressPosition = e.position;
  p.down = true;
  p.dragging = false;
  p.eligibleForClick = true;
  // Both stay empty until OnPointerDown has run, so that call's data has a null pointerPress and
  // pointerDrag.
  p.press = p.drag = {};
  GameObject* hit = FrontMost(e.position);
  Hover(p, hit, {});
  GameObject* pressed = FindHandler<IPointerDownHandler>(hit);
  Send<IPointerDownHandler>(pressed, Data(p, {}), [](IPointerDownHandler* h, const PointerEventData& d) { h->OnPointerDown(d); });
  // An object that handles clicks but not downs must still become the press, since OnUp compares
  // the click target with it.
  if (!pressed) pressed = FindHandler<IPointerClickHandler>(hit);
  p.press = ObjectRef(pressed);
  p.drag = ObjectRef(FindDragTarget(hit));
}

void EventSystem::OnMove(const InputEvent& e) {
  Pointer& p = pointers_[e.pointerId];
  p.id = e.pointerId;
  const Vector2 delta = e.position - p.position;
  p.position = e.position;
  Hover(p, FrontMost(e.position), delta);
  if (!p.down) return;
  GameObject* drag = p.drag.get();
  // Measured from the press, not from the last move: at a dpi scale of 1, a press at (100, 100)
  // starts dragging at (106, 108), exactly 10 pixels away. With no drag target the press stays a
  // possible tap however far it moves.
  if (!p.dragging && drag && (e.position - p.pressPosition).Length() >= dragThresholdPixels()) {
    p.dragging = true;
    p.eligibleForClick = false;
    Send<IBeginDragHandler>(drag, Data(p, delta), [](IBeginDragHandler* h, const PointerEventData& d) { h->OnBeginDrag(d); });
    if (GameObject* press = p.press.get(); press && press != drag) {
      Send<IPointerUpHandler>(press, Data(p, delta), [](IPointerUpHandler* h, const PointerEventData& d) { h->OnPointerUp(d); });
      // Cleared so that OnUp can't send this object a second OnPointerUp.
      p.press = {};
    }
  }
  // The move that starts the drag also delivers OnDrag. The target is fetched again because
  // OnBeginDrag may have destroyed it.
  if (p.dragging)
    Send<IDragHandler>(p.drag.get(), Data(p, delta), [](IDragHandler* h, const PointerEventData& d) { h->OnDrag(d); });
}

void EventSystem::OnUp(const InputEvent& e) {
  const auto it = pointers_.find(e.pointerId);
  // A release without a tracked press is ignored, and find avoids creating an entry for it.
  if (it == pointers_.end() || !it->second.down) return;
  Pointer& p = it->second;
  const Vector2 delta = e.position - p.position;
  p.position = e.position;
  GameObject* hit = FrontMost(e.position);
  GameObject* press = p.press.get();
  Send<IPointerUpHandler>(press, Data(p, delta), [](IPointerUpHandler* h, const PointerEventData& d) { h->OnPointerUp(d); });
  if (press && p.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press)
    Send<IPointerClickHandler>(press, Data(p, delta), [](IPointerClickHandler* h, const PointerEventData& d) { h->OnPointerClick(d); });
  if (p.dragging)
    Send<IEndDragHandler>(p.drag.get(), Data(p, delta), [](IEndDragHandler* h, const PointerEventData& d) { h->OnEndDrag(d); });
  p.down = false;
  p.dragging = false;
  p.press = p.drag = {};
  // The mouse stays over what it released on; a lifted finger is gone.
  if (e.pointerId == 0) {
    Hover(p, hit, {});
  } else {
    Hover(p, nullptr, {});
    // Erased last, because p refers to this map entry and Hover still uses it.
    pointers_.erase(e.pointerId);
  }
}

}  // namespace engine
