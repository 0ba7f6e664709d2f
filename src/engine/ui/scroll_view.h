// A window onto a larger child that follows the finger, glides on when it is flung, and springs
// back from beyond its ends. It runs in unscaled time.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace ember {

class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  // A direct child. When it is smaller than the view it rests at the top left.
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  // Without this the content simply stays where it is let go.
  bool glides = true;

  Event<> onScrolled;

  // (0, 0) shows the content's bottom left corner, and (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  // Brings something inside the content as near to the middle of the view as it can go.
  void ScrollTo(const Object& target);

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 private:
  Vec2 Freedom() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
  // The positions of the content at which no end has come into view.
  Rect Range() const;
  // The way from the content's position back into that range.
  Vec2 WayBack() const;
  void MoveContent(Vec2 offset);
  void JumpTo(Vec2 position);

  bool dragging_ = false;
  Vec2 dragged_{0};  // In this frame.
  Vec2 velocity_{0};
};

}  // namespace ember
