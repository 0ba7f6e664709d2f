/*
 * Turns touches and the wheel into events for interface objects. A press looks up the object under
 * the finger and remembers two targets, the nearest object upwards that handles presses and the
 * nearest that handles drags, which may differ, as with a button inside a scrolling list. Later
 * touches of that finger go to the remembered targets, wherever it moves, until it is lifted and
 * its entry erased. The press target also becomes the focus.
 */
#include "engine/ui/pointer.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace ember {
namespace {

constexpr float kDragThreshold = 8;  // Pixels.

template <class Handler>
Handler* AsHandler(Component& component) {
  // A disabled component counts as no handler, so both the search and the sending pass over it.
  return component.ActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Object* NearestWith(Object* object) {
  for (; object != nullptr; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (AsHandler<Handler>(*component) != nullptr) return object;
    }
  }
  return nullptr;
}

// By index, because a handler may add components.
template <class Handler, class Parameter, class Argument>
void Send(Object* object, void (Handler::*method)(Parameter), const Argument& argument) {
  for (size_t i = 0; object != nullptr && i < object->Components().size(); ++i) {
    if (auto* handler = AsHandler<Handler>(*object->Components()[i])) (handler->*method)(argument);
  }
}

}  // namespace

Object* Pointers::ObjectAt(Vec2 screenPoint) {
  Object* topmost = nullptr;
  int topmostOrder = 0;
  canvases_.ForEach([&](Canvas& canvas) {
    // Only a lower order is skipped, so between canvases of equal order the one visited later
    // wins.
    if (topmost != nullptr && canvas.sortingOrder < topmostOrder) return;
    if (Object* hit = canvas.ObjectAt(screenPoint)) {
      topmost = hit;
      topmostOrder = canvas.sortingOrder;
    }
  });
  return topmost;
}

Object* Pointers::PressTargetAt(Vec2 screenPoint) {
  return NearestWith<PressHandler>(ObjectAt(screenPoint));
}

void Pointers::OnInput() {
  const Input& input = Input::Get();
  for (const Touch& touch : input.Touches()) {
    // The press adds the finger's entry, so it has to come before the search. A touch whose start
    // was not seen here has no entry and is ignored.
    if (touch.phase == TouchPhase::Began) Press(touch);
    const auto finger = std::ranges::find(fingers_, touch.finger, &Finger::id);
    if (finger == fingers_.end()) continue;

    finger->event.position = touch.position;
    finger->event.delta = touch.delta;
    if (touch.delta != Vec2(0)) Move(*finger);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      // A scene that is about to go takes no more orders.
      Lift(*finger, touch.phase == TouchPhase::Ended && !World::Get().IsLoading());
      fingers_.erase(finger);
    }
  }
  if (input.Wheel() != 0) {
    Send(NearestWith<WheelHandler>(ObjectAt(input.Pointer())), &WheelHandler::OnWheel,
         input.Wheel());
  }
}

void Pointers::Press(const Touch& touch) {
  Object* hit = ObjectAt(touch.position);
  const Finger& finger = fingers_.emplace_back(
      Finger{.id = touch.finger,
             .event = {.position = touch.position, .pressPosition = touch.position},
             .pressed = NearestWith<PressHandler>(hit),
             .dragged = NearestWith<DragHandler>(hit)});
  // A press on nothing that handles presses clears the focus, which is how a tap elsewhere ends
  // the editing of a text field.
  focus_ = finger.pressed;
  Send(finger.pressed, &PressHandler::OnPointerDown, finger.event);
}

void Pointers::Move(Finger& finger) {
  if (!finger.dragged) return;
  if (!finger.dragging) {
    // Measured from where the press began, not from the last frame, so a slow drag gets there too:
    // 5 pixels and then 4 more the same way make 9.
    if (glm::distance(finger.event.position, finger.event.pressPosition) < kDragThreshold) return;
    finger.dragging = true;
    // A list that starts to scroll takes the finger away from the row under it.
    if (finger.pressed != finger.dragged) {
      // Clearing the target also means that Lift sends it neither a second OnPointerUp nor a
      // click. Where both targets are the same object, as on a slider, the press is kept.
      Send(std::exchange(finger.pressed, nullptr), &PressHandler::OnPointerUp, finger.event);
    }
    Send(finger.dragged, &DragHandler::OnBeginDrag, finger.event);
  }
  Send(finger.dragged, &DragHandler::OnDrag, finger.event);
}

void Pointers::Lift(Finger& finger, bool mayClick) {
  // Decided before OnPointerUp is sent, because its handler may change what lies under the finger.
  // The finger must be lifted over the object that it pressed, and the null check keeps two
  // missing targets from matching.
  const bool clicked =
      mayClick && finger.pressed && PressTargetAt(finger.event.position) == finger.pressed;
  Send(finger.pressed, &PressHandler::OnPointerUp, finger.event);
  if (clicked) Send(finger.pressed, &PressHandler::OnPointerClick, finger.event);
  // Sent only if the threshold was passed, so each OnEndDrag follows an OnBeginDrag. It is sent
  // for a cancelled touch as well.
  if (finger.dragging) Send(finger.dragged, &DragHandler::OnEndDrag, finger.event);
}

}  // namespace ember
