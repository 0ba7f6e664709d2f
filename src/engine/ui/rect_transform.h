// The rectangle of an object of the interface. It follows the rectangle of its parent by its
// anchors. The object's own position stays the pivot's, so tweens move it like anything else.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/placement.h"

namespace ember {

class RectTransform : public Component {
 public:
  // A touch that lands here stops here, and goes to the nearest handler on or above this object.
  bool takesTouches = false;
  // Nothing below this object is drawn or touched outside the rectangle.
  bool clipsChildren = false;

  void Place(const Placement& placement);

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  // Around the pivot, in the object's own space.
  Rect LocalRect() const { return {-size_ * pivot_, size_ * (1.0f - pivot_)}; }

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return object->LocalPosition() - anchorPoint_; }
  void SetAnchoredPosition(Vec2 position) { object->SetLocalPosition(anchorPoint_ + position); }

  // Moves and sizes it to cover `rect`, which is given in the parent's space.
  void Cover(const Rect& rect);

  // It may have come to a new parent while it slept.
  void OnEnable() override { Follow(); }

 private:
  Rect ParentRect() const;
  void Follow();

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 extraSize_{0};  // Beyond the distance between the anchors.
  Vec2 size_{0};
  Vec2 anchorPoint_{0};
};

// A new child of `parent` with a rectangle.
Object& AddRect(Object& parent, std::string name, const Placement& placement = place::Fill());

// The rectangle of an object of the interface.
inline RectTransform& RectOf(Object& object) { return object.GetOrAdd<RectTransform>(); }

}  // namespace ember
