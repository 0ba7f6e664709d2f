// A picture in memory, in 8-bit RGBA with straight alpha.
#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>

#include "bake/system.h"

namespace ember::bake {

class Image {
 public:
  using Pixel = glm::u8vec4;

  explicit Image(glm::ivec2 size, Pixel fill = Pixel(0))
      : size_(size), pixels_(size.x * size.y, fill) {}

  static Image Load(const fs::path& png);
  void Save(const fs::path& png) const;

  glm::ivec2 Size() const { return size_; }
  bool Contains(glm::ivec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x < size_.x && p.y < size_.y;
  }
  Pixel& operator[](glm::ivec2 p) { return pixels_[p.y * size_.x + p.x]; }
  Pixel operator[](glm::ivec2 p) const { return pixels_[p.y * size_.x + p.x]; }

  // Gives the clear pixels that touch a shape its colour. Linear filtering mixes them in, and if
  // they stayed black it would draw a dark fringe.
  void BleedColors();

  // Copies `source` to `corner`, repeating its outermost pixels `margin` times all round.
  void Paste(const Image& source, glm::ivec2 corner, int margin);

 private:
  Pixel ColorAround(glm::ivec2 centre) const;

  glm::ivec2 size_;
  std::vector<Pixel> pixels_;
};

}  // namespace ember::bake
