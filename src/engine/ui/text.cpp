/*
 * Fits the words to the rectangle anew on each call, so a changed text, style or size needs no
 * notice, and draws them from its bottom left corner.
 */
#include "engine/ui/text.h"

#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"

namespace ember {

const TextLayout& Text::Lines() {
  layout_.Set(text, style, RectOf(*object).Size());
  return layout_;
}

void Text::Draw(Painter& painter, const Affine& toScreen, Color tint) {
  if (text.empty()) return;
  const Affine at = ArtToScreen(toScreen) * Affine::From(RectOf(*object).LocalRect().min);
  painter.DrawText(Lines(), at, {.color = color * tint, .outline = outline, .shadow = shadow});
}

}  // namespace ember
