// Words inside their object's rectangle.
#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace ember {

class Text : public Renderer {
 public:
  std::string text;
  TextStyle style;
  // A dark edge, for text that stands straight on a picture.
  float outline = 0;
  Vec2 shadow{0};

  // The lines as they stand now, with the origin at the rectangle's bottom left corner.
  const TextLayout& Lines();

  void Draw(Painter& painter, const Affine& toScreen, Color tint) override;

 private:
  TextLayout layout_;
};

}  // namespace ember
