// The pictures that the build baked from assets/art, by name. Looking one up reads no pixels, and
// the pointer stays good for as long as the program runs.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// A part of a picture in which there is something to see. What is clear is neither stored nor
// drawn.
struct Patch {
  Rect part;  // In fractions of the picture, from the bottom left.
  Rect uv;    // Texture coordinates of the bottom left (`min`) and top right (`max`) corners.
};

// A sprite at one resolution.
struct Picture {
  Vec2 pixels{0};
  std::vector<Patch> patches;
};

struct Sprite {
  std::string name;
  Vec2 size{0};   // In art units.
  Vec2 pivot{0};  // In art units from the bottom left corner.
  Borders slice;
  const AtlasPage* page = nullptr;
  // Every pixel of it is fully drawn, so at full strength it hides what lies under it.
  bool solid = false;
  // The part between the lines of its slice is, so that it is there too when the sprite is sliced.
  bool solidMiddle = false;
  // The sharpest first. Any others halve it, so that it does not sparkle when it is drawn small.
  std::vector<Picture> pictures;

  // The box around the pivot, in art units.
  Rect Bounds() const { return {-pivot, size - pivot}; }
};

// Null for an unknown name.
const Sprite* FindSprite(std::string_view name);
// Also null for an unknown name, which it reports once. The empty name means "no picture".
const Sprite* GetSprite(std::string_view name);

// For scene builders: has a whole atlas, or the texture of one sprite, loaded with this scene.
// Anything else is loaded when it is first drawn, at the cost of a late frame. Without a window
// these do nothing.
void Preload(std::string_view atlas);
void Preload(const Sprite* sprite);
void Preload(std::span<const AtlasPage* const> pages);
// For what a scene shows only at its end, such as the result of a battle: the preloads that `build`
// makes are held back and returned, to be preloaded when the end comes. That frame is then late.
std::vector<const AtlasPage*> HoldBackPreloads(const std::function<void()>& build);
// For a scene whose screens each draw a little of many atlases, such as a menu: it loads a page
// when the page is first drawn, ignores preloads, and releases a page that has gone undrawn for
// that long. A screen that opens then costs a late frame for the pages it is the first to draw.
void HoldOnlyDrawn(float seconds);

}  // namespace ember
