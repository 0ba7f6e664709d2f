/*
 * Places a sprite on its object and hands it to the painter, either once or tiled over the whole
 * screen.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace ember {

Rect SpriteRenderer::Bounds() const {
  return Placed(object->ToWorld()).Bounds(sprite != nullptr ? sprite->Bounds() : Rect{});
}

void SpriteRenderer::Draw(Painter& painter, const Affine& toScreen, Color tint) {
  if (sprite != nullptr) painter.DrawSprite(*sprite, Placed(toScreen), {color * tint, look});
}

Affine SpriteRenderer::Placed(const Affine& local) const {
  Affine placed = ArtToScreen(local);
  // Turning an axis around leaves the origin alone, so the picture is mirrored about its pivot.
  if (flipX) placed.x = -placed.x;
  if (flipY) placed.y = -placed.y;
  return placed;
}

void TiledRenderer::Animate() {
  // A shift by whole pictures cannot be seen, so only the fraction is kept, which holds its
  // precision however long it scrolls: 0.9 + 0.2 becomes 0.1.
  if (scrollSpeed != Vec2(0)) offset = glm::fract(offset + scrollSpeed * Time::Delta());
}

bool TiledRenderer::CoversScreen() const {
  return sprite != nullptr && sprite->solid && look == Look::Normal && color.a >= 1;
}

void TiledRenderer::Draw(Painter& painter, const Affine& toScreen, Color tint) {
  if (sprite == nullptr) return;
  const Affine at = ArtToScreen(toScreen);
  const Rect covered = at.Inverse().Bounds({Vec2(0), painter.ScreenSize()});
  // On a screen 648 units wide, a sprite of 540 grows by 1.2, in height as well. It is never
  // shrunk.
  const float growth = fitWidth ? std::max(1.0f, covered.Size().x / sprite->size.x) : 1;
  const auto inPictures = [&](Vec2 point) {
    // The object's own place, 0, comes out at 0.5 before the offset, the middle of a picture.
    return point / (sprite->size * growth) + 0.5f + offset;
  };
  painter.DrawTiled(*sprite, at, covered, {inPictures(covered.min), inPictures(covered.max)},
                    {color * tint, look});
}

}  // namespace ember
