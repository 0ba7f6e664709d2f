/*
 * Draws a sprite, or a plain rectangle, over the object's own rectangle. The fill amount becomes a
 * part in fractions of that rectangle, which the plain, sliced and stretched drawing share, while
 * the clockwise fill of a sprite uses an angle instead.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"

namespace ember {
namespace {

Rect FilledPart(FillMethod method, float amount) {
  // An amount of 0.25 from the right covers x from 0.75 to 1. Clockwise gets the part from the
  // left, which matters only for a plain rectangle.
  if (method == FillMethod::FromRight) return {{1 - amount, 0}, {1, 1}};
  if (method == FillMethod::FromBottom) return {{0, 0}, {1, amount}};
  return {{0, 0}, {amount, 1}};
}

Rect Fitted(Vec2 picture, const Rect& room) {
  const Vec2 ratio = room.Size() / picture;
  // The smaller ratio keeps the whole picture inside: 200 x 100 in a room of 100 x 100 becomes 100
  // x 50, centred.
  return Rect::Around(room.Centre(), picture * std::min(ratio.x, ratio.y));
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite != nullptr) RectOf(*object).SetSize(sprite->size);
}

void Image::Draw(Painter& painter, const Affine& toScreen, Color tint) {
  const float amount = Clamp01(fillAmount);
  if (amount <= 0) return;
  const Affine at = ArtToScreen(toScreen);
  const Paint paint{color * tint, look};
  const Rect part = FilledPart(fillMethod, amount);
  Rect rect = RectOf(*object).LocalRect();

  if (sprite == nullptr) {
    if (solid) painter.DrawRect(at, {rect.At(part.min), rect.At(part.max)}, paint);
    return;
  }
  // A sprite with borders skips this and takes the full rectangle.
  if (preserveAspect && !sprite->slice.Any()) rect = Fitted(sprite->size, rect);
  // Tested before the borders, so a clockwise fill is never sliced. An amount of 0.25 sweeps 90
  // degrees.
  if (fillMethod == FillMethod::Clockwise) {
    painter.DrawRadial(*sprite, at, rect, {.sweep = -360 * amount}, paint);
  } else if (sprite->slice.Any()) {
    painter.DrawSliced(*sprite, at, rect, paint, part);
  } else {
    painter.DrawStretched(*sprite, at, rect, paint, part);
  }
}

}  // namespace ember
