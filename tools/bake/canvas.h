// Draws sprites and captions on an opaque picture, filtering and blending as the game does.
#pragma once

#include <stb_truetype.h>

#include <glm/mat3x3.hpp>
#include <limits>
#include <map>

#include "bake/image.h"
#include "bake/sprite_sheet.h"

namespace ember::bake {

struct Bounds {
  void Add(glm::vec2 point);

  glm::vec2 min{std::numeric_limits<float>::max()};
  glm::vec2 max{std::numeric_limits<float>::lowest()};
};

// One drawing of a sprite.
struct Stamp {
  void Extend(Bounds& bounds) const;

  const Sprite* sprite;
  glm::mat3 transform{1};  // From art units about the sprite's pivot.
  glm::vec4 color{1};
  bool additive = false;
};

class CaptionFont {
 public:
  explicit CaptionFont(const fs::path& file);
  CaptionFont(const CaptionFont&) = delete;
  CaptionFont& operator=(const CaptionFont&) = delete;

  int Width(std::string_view text) const;
  void Draw(std::string_view text, glm::ivec2 baseline, Image& image) const;

 private:
  int Advance(int letter) const;

  std::string data_;
  stbtt_fontinfo font_;  // Points into data_.
  float scale_;
};

class Canvas {
 public:
  explicit Canvas(glm::ivec2 size);

  // Marks out a part of the canvas with a lighter ground.
  void Panel(glm::ivec2 corner, glm::ivec2 size);
  void Draw(const Stamp& stamp, glm::vec2 origin);

  Image image;

 private:
  const Image& PictureOf(const Sprite& sprite);

  std::map<const Sprite*, Image> pictures_;
};

}  // namespace ember::bake
