/*
 * Moves the content inside the view by drag, wheel and glide. Drag events move it at once and add
 * up in dragged_; LateUpdate turns that sum into velocity_ while the finger is down, and
 * afterwards spends the velocity and springs the content back into Range(). Each move goes through
 * MoveContent, which drops the axis that may not scroll and reports the rest by onScrolled.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/canvas.h"

namespace ember {
namespace {

// Each frame.
constexpr float kGlideKept = 0.95f;
constexpr float kGlideKeptPastEnd = 0.6f;
constexpr float kSpringBack = 0.2f;
constexpr float kVelocitySmoothing = 0.35f;

constexpr float kDragPastEnd = 0.35f;
constexpr float kWheelSpeed = 420;
constexpr float kRestingSpeed = 4;

}  // namespace

void ScrollView::Awake() {
  RectTransform& view = RectOf(*object);
  view.takesTouches = true;
  view.clipsChildren = true;
}

// With both pivots centred, a view 100 high and content 300 high give y from -100, where the tops
// meet, to 100, where the bottoms meet. Content that fits leaves a single position.
Rect ScrollView::Range() const {
  const Rect view = RectOf(*object).LocalRect();
  const Rect inside = content->LocalRect();
  const Vec2 topLeft(view.min.x - inside.min.x, view.max.y - inside.max.y);
  const Vec2 hidden = glm::max(inside.Size() - view.Size(), Vec2(0));
  return {topLeft - Vec2(hidden.x, 0), topLeft + Vec2(0, hidden.y)};
}

Vec2 ScrollView::WayBack() const {
  const Rect range = Range();
  const Vec2 position = content->object->LocalPosition();
  return (glm::clamp(position, range.min, range.max) - position) * Freedom();
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  // Content that fits has a range of zero size, and the floor keeps the division finite.
  return (range.max - content->object->LocalPosition()) / glm::max(range.Size(), Vec2(1e-3f));
}

void ScrollView::SetNormalizedPosition(Vec2 position) { JumpTo(Range().At(1.0f - position)); }

void ScrollView::ScrollTo(const Object& target) {
  const Vec2 inView = object->ToWorld().Inverse().Point(target.Position());
  JumpTo(content->object->LocalPosition() + RectOf(*object).LocalRect().Centre() - inView);
}

void ScrollView::JumpTo(Vec2 position) {
  const Rect range = Range();
  velocity_ = Vec2(0);
  MoveContent(glm::clamp(position, range.min, range.max) - content->object->LocalPosition());
}

void ScrollView::MoveContent(Vec2 offset) {
  offset *= Freedom();
  if (offset == Vec2(0)) return;
  content->object->SetLocalPosition(content->object->LocalPosition() + offset);
  onScrolled();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  Vec2 offset = ToScreen(*object).Inverse().Vector(event.delta);
  const Vec2 back = WayBack();
  for (const int axis : {0, 1}) {
    // Opposite signs mean a pull further out, so 10 units move the content 3.5. A pull back
    // towards the range counts in full.
    if (back[axis] * offset[axis] < 0) offset[axis] *= kDragPastEnd;
  }
  dragged_ += offset;
  MoveContent(offset);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(float notches) {
  velocity_ += (vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * kWheelSpeed;
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = Vec2(0);
}

void ScrollView::LateUpdate() {
  const Vec2 dragged = std::exchange(dragged_, Vec2(0));
  if (dragging_) {
    // A finger held still adds zero, which cuts the velocity to 0.65 of itself each frame, so an
    // old flick does not fling the content on release.
    velocity_ = Lerp(velocity_, dragged / Time::UnscaledDelta(), kVelocitySmoothing);
    return;
  }
  if (!glides) return;

  const Vec2 back = WayBack();
  for (const int axis : {0, 1}) velocity_[axis] *= back[axis] == 0 ? kGlideKept : kGlideKeptPastEnd;
  if (glm::length(velocity_) < kRestingSpeed) velocity_ = Vec2(0);
  // From 10 past the end the spring alone takes 2, then 1.6, and so on. Under 1 it takes all that
  // is left, so the approach ends instead of creeping.
  const Vec2 spring = glm::length(back) < 1 ? back : back * kSpringBack;
  MoveContent(velocity_ * Time::UnscaledDelta() + spring);
}

}  // namespace ember
