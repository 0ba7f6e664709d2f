/*
 * Ties a rectangle to its parent's. Place, SetSize and Cover set how it hangs there, and Follow
 * works out the anchor point and the size from that, then passes a changed size down to the
 * children.
 */
#include "engine/ui/rect_transform.h"

namespace ember {

void RectTransform::Place(const Placement& placement) {
  anchorMin_ = placement.anchorMin;
  anchorMax_ = placement.anchorMax;
  pivot_ = placement.pivot;
  // In a parent 200 wide, anchors 0 and 1 with offsets 10 and -10 give an extra size of -20, so a
  // width of 180.
  extraSize_ = placement.offsetMax - placement.offsetMin;
  size_ = Vec2(-1);  // A new pivot concerns the children even when the size is the same.
  Follow();
  SetAnchoredPosition(placement.offsetMin + extraSize_ * pivot_);
}

void RectTransform::SetSize(Vec2 size) {
  if (size == size_) return;
  extraSize_ = size - ParentRect().Size() * (anchorMax_ - anchorMin_);
  Follow();
}

void RectTransform::Cover(const Rect& rect) {
  SetSize(rect.Size());
  object->SetLocalPosition(rect.At(pivot_));
}

Rect RectTransform::ParentRect() const {
  const Object* parent = object->Parent();
  const RectTransform* rect = parent != nullptr ? parent->Get<RectTransform>() : nullptr;
  return rect != nullptr ? rect->LocalRect() : Rect{};
}

void RectTransform::Follow() {
  const Rect parent = ParentRect();
  const Rect anchors{parent.At(anchorMin_), parent.At(anchorMax_)};

  const Vec2 anchorPoint = anchors.At(pivot_);
  // Adds only the shift of the anchor point, so the distance from it, which a tween may be
  // changing, is kept.
  object->SetLocalPosition(object->LocalPosition() + (anchorPoint - anchorPoint_));
  anchorPoint_ = anchorPoint;

  const Vec2 size = glm::max(anchors.Size() + extraSize_, Vec2(0));
  // Children depend on this size and pivot alone, so an unchanged size ends the walk. The -1 from
  // Place can never match, as the new size is at least 0.
  if (size == size_) return;
  size_ = size;
  for (const Object* child : object->Children()) {
    if (auto* rect = child->Get<RectTransform>()) rect->Follow();
  }
}

Object& AddRect(Object& parent, std::string name, const Placement& placement) {
  Object& child = parent.AddChild(std::move(name));
  child.Add<RectTransform>().Place(placement);
  return child;
}

}  // namespace ember
