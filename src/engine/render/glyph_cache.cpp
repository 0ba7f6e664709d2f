/*
 * Looks glyphs up by a packed key, and draws, thickens and uploads those it lacks. `MakeRoom`
 * picks the place that `Store` then fills, so they must run in that order. The map and the shelf
 * position describe the same sheet, so `Clear` resets them together.
 */
#include "engine/render/glyph_cache.h"

#include "engine/render/font.h"

namespace ember {
namespace {

constexpr glm::ivec2 kSmallSheet{1024, 1024};
constexpr glm::ivec2 kLargeSheet{2048, 1024};
// Text is laid out for 540 x 960, and grows with the screen.
constexpr float kMostPixelsForSmallSheet = 720 * 1280;

uint64_t Pack(const GlyphCache::Key& key) {
  // Sizes are rounded here as in `Font::Rasterise`, so 20.3 and 20.5 pixels both give 41 and share
  // one bitmap. The largest outline, 16, gives 64 and fits the 8 bits below the size.
  const auto halfPixels = static_cast<uint64_t>(std::lround(key.pixels * 2));
  const auto quarterPixels = static_cast<uint64_t>(std::lround(key.outline * 4));
  return uint64_t{key.code} << 32 | halfPixels << 16 | quarterPixels << 8 |
         static_cast<uint64_t>(key.phase << 1 | key.bold);
}

// Sweeps a disc along the shape. The result has a clear border, so neighbours never bleed.
Coverage Thicken(const Coverage& shape, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  const int margin = reach + 1;
  Coverage thick{shape.left - margin, shape.top + margin, shape.width + 2 * margin,
                 shape.height + 2 * margin};
  thick.values.resize(static_cast<size_t>(thick.width) * thick.height);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // Fades the disc's rim over one pixel: for a radius of 1.5, an offset of 2 weighs 128 of
      // 256, or half. A radius of 0 leaves one offset at full weight, which copies the shape
      // unchanged.
      const auto weight = static_cast<int>(256 * Clamp01(radius + 1 - glm::length(Vec2(dx, dy))));
      for (int y = 0; weight > 0 && y < shape.height; ++y) {
        const uint8_t* from = shape.values.data() + y * shape.width;
        uint8_t* to = thick.values.data() + (y + margin + dy) * thick.width + margin + dx;
        for (int x = 0; x < shape.width; ++x) {
          to[x] = std::max(to[x], static_cast<uint8_t>(from[x] * weight >> 8));
        }
      }
    }
  }
  return thick;
}

}  // namespace

void GlyphCache::Fit(Vec2 screenSize) {
  const bool small = screenSize.x * screenSize.y <= kMostPixelsForSmallSheet;
  const glm::ivec2 size = small ? kSmallSheet : kLargeSheet;
  if (size == sheet_.size) return;
  sheet_ = textures_.CreateBlank(size);
  Clear();
}

const GlyphCache::Entry* GlyphCache::Find(const Key& key) {
  const uint64_t packed = Pack(key);
  if (const auto found = entries_.find(packed); found != entries_.end()) return &found->second;

  ++rasterised_;
  const Coverage shape =
      Thicken(Font::Get(key.bold).Rasterise(key.code, key.pixels, key.phase), key.outline);
  // Failing here leaves the earlier entries alone, so quads waiting to be drawn still find their
  // glyphs on the sheet.
  if (!MakeRoom(shape.width, shape.height)) return nullptr;
  return &(entries_[packed] = Store(shape));
}

void GlyphCache::Clear() {
  entries_.clear();
  x_ = shelfTop_ = shelfHeight_ = 0;
}

bool GlyphCache::MakeRoom(int width, int height) {
  // With 1010 of 1024 columns taken, a glyph 20 wide starts a new shelf, below the tallest glyph
  // on this one.
  if (x_ + width > sheet_.size.x) {
    shelfTop_ += shelfHeight_;
    x_ = shelfHeight_ = 0;
  }
  shelfHeight_ = std::max(shelfHeight_, height);
  return shelfTop_ + height <= sheet_.size.y;
}

GlyphCache::Entry GlyphCache::Store(const Coverage& shape) {
  std::vector<SDL_Color> pixels;
  pixels.reserve(shape.values.size());
  for (const uint8_t alpha : shape.values) {
    const uint8_t white = textures_.Premultiplied() ? alpha : 255;
    pixels.push_back({white, white, white, alpha});
  }
  const SDL_Rect place{x_, shelfTop_, shape.width, shape.height};
  SDL_UpdateTexture(sheet_.handle.get(), &place, pixels.data(), shape.width * 4);
  x_ += shape.width;

  // Boxes measure y upwards but texture rows run down, so `uv.min` is the bottom left corner of
  // the glyph, like `box.min`.
  const Vec2 texel = 1.0f / Vec2(sheet_.size);
  return {
      .box = {Vec2(shape.left, shape.top - shape.height),
              Vec2(shape.left + shape.width, shape.top)},
      .uv = {Vec2(place.x, place.y + place.h) * texel, Vec2(place.x + place.w, place.y) * texel}};
}

}  // namespace ember
