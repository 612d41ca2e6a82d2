// PointerRecorder: a behaviour that answers every pointer event by writing
// "<object>:<event>" to a shared log and keeping the event's data.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/input/PointerHandlers.h"

namespace input_test {

// Each handler override passes its own short tag to Note, so the shared log and events both grow
// by one entry per call, in the order of arrival. Recorders given the same log show the order in
// which events reached different objects, while events belongs to a single recorder.
class PointerRecorder : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IPointerExitHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  // The log is borrowed and written through without a check, so it must be non-null and outlive
  // the recorder.
  explicit PointerRecorder(std::vector<std::string>* log) : log_(log) {}
  std::vector<engine::PointerEventData> events;

  void OnPointerDown(const engine::PointerEventData& d) override { Note("down", d); }
  void OnPointerUp(const engine::PointerEventData& d) override { Note("up", d); }
  void OnPointerClick(const engine::PointerEventData& d) override { Note("click", d); }
  void OnPointerExit(const engine::PointerEventData& d) override { Note("exit", d); }
  void OnBeginDrag(const engine::PointerEventData& d) override { Note("begin", d); }
  void OnDrag(const engine::PointerEventData& d) override { Note("drag", d); }
  void OnEndDrag(const engine::PointerEventData& d) override { Note("end", d); }

 private:
  void Note(const char* what, const engine::PointerEventData& d) {
    // The name is read when the event arrives: a press on an object named Slot adds Slot:down.
    log_->push_back(gameObject()->name + ":" + what);
    events.push_back(d);
  }
  std::vector<std::string>* log_;
};

}  // namespace input_test
