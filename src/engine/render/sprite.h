// The pictures that the build baked from assets/art, by name. Looking one up reads no pixels, and
// the pointer stays good for as long as the program runs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/paint.h"

namespace ember {

// An art unit is one pixel of a 540 x 960 window, which shows 18 world units from top to bottom.
inline constexpr float kArtUnitsPerWorldUnit = 960.0f / 18;

// One texture of an atlas.
struct AtlasPage {
  int index = 0;
  std::filesystem::path file;
  std::string atlas;
  Vec2 size{0};  // In pixels.
};

// The edges of a sprite that keep their size when it is stretched, in art units.
struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool Any() const { return left + top + right + bottom > 0; }
};

struct Sprite {
  std::string name;
  Vec2 size{0};   // In art units.
  Vec2 pivot{0};  // In art units from the bottom left corner.
  Borders slice;
  const AtlasPage* page = nullptr;
  // Texture coordinates of the bottom left (`min`) and top right (`max`) corners.
  Rect uv;

  // The box around the pivot, in art units.
  Rect Bounds() const { return {-pivot, size - pivot}; }
};

// Null for an unknown name.
const Sprite* FindSprite(std::string_view name);
// Also null for an unknown name, which it reports once. The empty name means "no picture".
const Sprite* GetSprite(std::string_view name);

// For scene builders: starts decoding a whole atlas, or the texture of one sprite, on other threads
// and keeps it for this scene. Anything else is loaded when it is first drawn, at the cost of a
// late frame. The grey look has textures of its own. Without a window these do nothing.
void Preload(std::string_view atlas, Look look = Look::Normal);
void Preload(const Sprite* sprite, Look look = Look::Normal);

}  // namespace ember
