// The base of the game's touchable controls. It tells a tap from a drag, and can hand drags on to
// the scroll view that it sits in.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"

namespace ember {

class InteractiveUI : public Component, public PressHandler, public DragHandler {
 public:
  Ref<ScrollView> draggableRoot;
  Event<const PointerEvent&> rootOnBeginDrag;
  Event<const PointerEvent&> rootOnEndDrag;
  bool IsOneTimeInteractable = false;

  Event<> onPress;
  Event<> onFingerDown;
  // Also when the touch turns into a drag.
  Event<> onFingerUp;

  // In screen pixels. Beyond the first pair it is no tap; beyond the second the control lets go.
  float maxClickThresholdX = 10;
  float maxClickThresholdY = 10;
  float maxDragThresholdX = 30;
  float maxDragThresholdY = 50;

  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  bool isDragged = false;
  bool currentDragFinished = false;
  bool isTapped = false;
};

}  // namespace ember
