/*
 * Draws a tree of interface objects and finds the object under a point. Both walks start at the
 * canvas's own object and recurse through active children, but drawing goes forwards and hit
 * testing backwards, so what is drawn last is touched first. PixelsPerUnit sets both the transform
 * to the screen and the size that Fit gives the rectangle, so a change to what it depends on has
 * to be followed by Fit. An enabled canvas is on the roster of Pointers, which asks it for hits.
 */
#include "engine/ui/canvas.h"

#include <ranges>

#include "engine/core/engine.h"
#include "engine/render/painter.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace ember {
namespace {

// `inList` says that the object is a row of a layout: when its rectangle is out of sight, so is all
// of it, and a list of hundreds costs only the rows that show.
void DrawTree(Painter& painter, const Object& object, const Affine& toScreen, float alpha,
              bool inList) {
  const auto* rect = object.Get<RectTransform>();
  // An object without a rectangle has no bounds of its own, so it takes those of the current clip.
  const Rect bounds = rect != nullptr ? toScreen.Bounds(rect->LocalRect()) : painter.Clip();
  if (inList && !bounds.Overlaps(painter.Clip())) return;
  // Groups multiply on the way down: a group at 0.5 inside another at 0.5 draws its content at
  // 0.25. At zero the whole branch is skipped.
  if (const auto* group = object.Get<CanvasGroup>()) alpha *= Clamp01(group->alpha);
  if (alpha <= 0) return;

  for (const auto& component : object.Components()) {
    auto* renderer = dynamic_cast<Renderer*>(component.get());
    if (renderer == nullptr || !renderer->ActiveAndEnabled()) continue;
    renderer->artScale = 1;
    renderer->Draw(painter, toScreen, kWhite.WithAlpha(alpha));
  }

  const bool clips = rect != nullptr && rect->clipsChildren;
  const bool isList = object.Get<Layout>() != nullptr;
  // Pushed after the object's own renderers have drawn, so only the children are clipped. Nothing
  // may return between here and PopClip.
  if (clips) painter.PushClip(bounds);
  for (const Object* child : object.Children()) {
    if (child->ActiveSelf()) DrawTree(painter, *child, toScreen * child->ToParent(), alpha, isList);
  }
  if (clips) painter.PopClip();
}

// `point` is in the object's own space.
Object* HitTree(Object& object, Vec2 point) {
  const auto* group = object.Get<CanvasGroup>();
  if (group != nullptr && !group->blocksTouches) return nullptr;
  const auto* rect = object.Get<RectTransform>();
  const bool inside = rect != nullptr && rect->LocalRect().Contains(point);
  // Children are clipped to this rectangle when drawn, so a point outside it cannot hit them
  // either. Without clipping the search goes on, since children may stick out of their parent.
  if (rect != nullptr && rect->clipsChildren && !inside) return nullptr;

  for (Object* const each : std::views::reverse(object.Children())) {
    Object& child = *each;
    // A child scaled to zero on either axis has a transform without an inverse, so it has to be
    // skipped before the point is converted.
    const bool collapsed = child.LocalScale().x * child.LocalScale().y == 0;
    if (!child.ActiveSelf() || collapsed) continue;
    if (Object* hit = HitTree(child, child.ToParent().Inverse().Point(point))) return hit;
  }
  // The object itself comes after its children, because it is drawn beneath them.
  return inside && rect->takesTouches ? &object : nullptr;
}

}  // namespace

void Canvas::SetMatch(float widthOrHeight) {
  match_ = widthOrHeight;
  Fit();
}

float Canvas::PixelsPerUnit() const {
  const Vec2 ratio = Engine::Get().ScreenSize() / referenceResolution;
  // On a 1080 x 2400 screen the reference 540 x 960 gives ratios 2 and 2.5. The smaller one, 2,
  // makes the canvas 540 x 1200, so the reference fits with 240 units of height to spare.
  return match_ ? Lerp(ratio.x, ratio.y, *match_) : std::min(ratio.x, ratio.y);
}

Affine Canvas::CanvasToScreen() const {
  return Affine::From(Engine::Get().ScreenSize() / 2.0f, 0, Vec2(PixelsPerUnit()));
}

void Canvas::Fit() { RectOf(*object).SetSize(Engine::Get().ScreenSize() / PixelsPerUnit()); }

Object* Canvas::ObjectAt(Vec2 screenPoint) const {
  return HitTree(*object, ToScreen(*object).Inverse().Point(screenPoint));
}

void Canvas::Awake() {
  Engine::Get().onScreenResized.Add(*this, &Canvas::Fit);
  Fit();
}

void Canvas::OnEnable() { Pointers::Get().canvases_.Join(*this, pointerSeat_); }

void Canvas::OnDisable() { Pointers::Get().canvases_.Leave(pointerSeat_); }

void Canvas::Draw(Painter& painter) { DrawTree(painter, *object, ToScreen(*object), 1, false); }

Canvas& AddCanvas(Object& parent, std::string name, int sortingOrder, Vec2 referenceResolution) {
  Canvas& canvas = parent.AddChild(std::move(name)).Add<Canvas>();
  canvas.sortingOrder = sortingOrder;
  canvas.referenceResolution = referenceResolution;
  // Needed after the resolution is set, because the size is derived from it.
  canvas.Fit();
  return canvas;
}

Affine ToScreen(const Object& object) {
  const auto* canvas = object.GetInParents<Canvas>();
  // With no canvas found, world coordinates are returned as they are.
  return canvas != nullptr ? canvas->CanvasToScreen() * object.ToWorld() : object.ToWorld();
}

Rect ScreenRect(const Object& object) {
  const auto* rect = object.Get<RectTransform>();
  return ToScreen(object).Bounds(rect != nullptr ? rect->LocalRect() : Rect{});
}

}  // namespace ember
