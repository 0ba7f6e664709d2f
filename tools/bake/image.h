// A picture in memory, in 8-bit RGBA with straight alpha until it is premultiplied.
#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <span>

#include "bake/system.h"

namespace ember::bake {

class Image {
 public:
  using Pixel = glm::u8vec4;

  struct Box {
    glm::ivec2 corner;
    glm::ivec2 size;
  };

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

  std::span<const Pixel> Pixels() const { return pixels_; }

  void Premultiply();
  // Of a premultiplied image. An odd side is rounded up.
  Image Halved() const;

  // Whether every pixel is fully drawn.
  bool Solid() const;
  bool Solid(const Box& area) const;
  // The box around all that is not clear within `area`, and a clear pixel more for filtering.
  std::optional<Box> Ink(const Box& area) const;
  // Boxes that hold all that is not clear, and little else.
  std::vector<Box> Specks() const;
  // The ink of each cell of a grid laid over the whole picture, with clear cells left out.
  std::vector<Box> Cells(int side) const;

  // Copies `part` of `source` to `corner`, with `margin` pixels all round. Where those lie outside
  // the source, its outermost ones are repeated.
  void Paste(const Image& source, const Box& part, glm::ivec2 corner, int margin);

 private:
  Pixel Clamped(glm::ivec2 p) const;

  glm::ivec2 size_;
  std::vector<Pixel> pixels_;
};

}  // namespace ember::bake
