/*
 * Loads the typeface in three styles into one atlas and turns that into a texture for each painter
 * that asks. A font whose file is missing becomes the library's default.
 */
#include "editors/map/gui_fonts.h"

#include "engine/core/engine.h"
#include "engine/render/painter.h"

namespace ember {
namespace {

ImFont* AddFont(ImFontAtlas& atlas, const char* name, float lineHeight) {
  const std::filesystem::path file = Engine::Get().Config().baked / "fonts" / name;
  // The library would stop the program over a missing file.
  if (std::error_code error; !is_regular_file(file, error)) return atlas.AddFontDefault();
  ImFontConfig config;
  config.RasterizerMultiply = 1.25f;  // Thin light strokes fade on a dark ground.
  return atlas.AddFontFromFileTTF(file.c_str(), lineHeight, &config);
}

}  // namespace

GuiFonts& GuiFonts::Get() { return Engine::Get().Service<GuiFonts>(); }

GuiFonts::GuiFonts()
    : body(AddFont(atlas, "Play-Regular.ttf", 16)),
      small(AddFont(atlas, "Play-Regular.ttf", 13)),
      heading(AddFont(atlas, "Play-Bold.ttf", 20)) {
  atlas.Build();
}

const Texture* GuiFonts::TextureFor(Painter& painter) {
  // A reference into the map, so the texture created below is kept, and later calls with this
  // painter find it.
  const Texture*& texture = textures_[&painter];
  if (texture == nullptr) {
    unsigned char* rgba = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&rgba, &width, &height);
    texture = painter.CreateTexture(width, height, rgba);
  }
  return texture;
}

}  // namespace ember
