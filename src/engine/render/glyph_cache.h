// The glyphs that have been drawn, each at its size on the screen, packed into one texture.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/textures.h"

namespace ember {

struct Coverage;

class GlyphCache {
 public:
  struct Key {
    char32_t code;
    bool bold;
    float pixels;   // The size of an em; counts to the half pixel.
    float outline;  // How far the shape is thickened; counts to the quarter pixel.
    int phase;
  };

  struct Entry {
    Rect box;  // In pixels around the pen.
    Rect uv;
  };

  static constexpr float kMaxPixels = 256;
  static constexpr float kMaxOutline = 16;

  explicit GlyphCache(const Textures& textures) : textures_(textures) {}

  // Gives the sheet a size to suit the screen. Call it before each frame.
  void Fit(Vec2 screenSize);

  const Texture& Sheet() const { return sheet_; }
  // Null when the sheet is full: draw what is waiting, then `Clear`.
  const Entry* Find(const Key& key);
  void Clear();
  // How many glyphs have been drawn from their outlines.
  int Rasterised() const { return rasterised_; }

 private:
  bool MakeRoom(int width, int height);
  Entry Store(const Coverage& shape);

  const Textures& textures_;
  Texture sheet_;
  int rasterised_ = 0;
  std::unordered_map<uint64_t, Entry> entries_;
  // Glyphs are laid side by side on shelves.
  int x_ = 0;
  int shelfTop_ = 0;
  int shelfHeight_ = 0;
};

}  // namespace ember
