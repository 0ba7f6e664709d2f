// The game's typeface at the sizes of the immediate-mode controls, baked once for each engine.
#pragma once

#include <imgui.h>

#include <map>

namespace ember {

class Painter;
class Texture;

class GuiFonts {
 public:
  static GuiFonts& Get();

  GuiFonts();

  const Texture* TextureFor(Painter& painter);

  ImFontAtlas atlas;
  ImFont* body;  // The first, and so the default.
  ImFont* small;
  ImFont* heading;

 private:
  std::map<const Painter*, const Texture*> textures_;
};

}  // namespace ember
