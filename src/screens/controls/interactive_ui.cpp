/*
 * A press clears the drag flags, OnDrag sets them by distance from where the press began, and the
 * click at the end reads them to decide whether onPress fires.
 */
#include "screens/controls/interactive_ui.h"

namespace ember {

void InteractiveUI::OnPointerDown(const PointerEvent&) {
  isDragged = false;
  currentDragFinished = false;
  onFingerDown();
}

void InteractiveUI::OnPointerUp(const PointerEvent&) { onFingerUp(); }

void InteractiveUI::OnPointerClick(const PointerEvent&) {
  if (!isTapped && !isDragged) onPress();
  if (IsOneTimeInteractable) isTapped = true;
}

void InteractiveUI::OnDrag(const PointerEvent& event) {
  const Vec2 drag = glm::abs(event.pressPosition - event.position);
  // Worked out anew each time, so a finger that returns close to its start can still tap.
  isDragged = drag.x >= maxClickThresholdX || drag.y >= maxClickThresholdY;
  if (!currentDragFinished && (drag.x > maxDragThresholdX || drag.y > maxDragThresholdY)) {
    currentDragFinished = true;
    onFingerUp();
  }
  // The scroll view gets movement only once the control has let go, but the begin and end of each
  // drag regardless.
  if (draggableRoot && currentDragFinished) draggableRoot->OnDrag(event);
}

void InteractiveUI::OnBeginDrag(const PointerEvent& event) {
  if (draggableRoot) draggableRoot->OnBeginDrag(event);
  rootOnBeginDrag(event);
}

void InteractiveUI::OnEndDrag(const PointerEvent& event) {
  if (draggableRoot) draggableRoot->OnEndDrag(event);
  rootOnEndDrag(event);
}

}  // namespace ember
