/*
 * Loads, saves and shrinks RGBA pictures, and finds where they hold anything but clear pixels. Ink
 * does the searching: Cells calls it once for each grid square, and Specks again and again on ever
 * smaller boxes. Ink and Solid index pixels unchecked, so an area must lie within the picture,
 * while Halved and Paste read through Clamped and may reach past the source's edge. Halved
 * averages the channels as they are, which needs Premultiply first, and that must run just once,
 * since nothing records it.
 */
#include "bake/image.h"

#include <png.h>

#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace ember::bake {

Image Image::Load(const fs::path& png) {
  png_image header{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_file(&header, png.c_str())) {
    Image image(glm::ivec2(header.width, header.height));
    header.format = PNG_FORMAT_RGBA;
    if (png_image_finish_read(&header, nullptr, image.pixels_.data(), 0, nullptr)) return image;
  }
  throw BakeError("cannot read {}: {}", png.string(), header.message);
}

void Image::Save(const fs::path& png) const {
  // Unfiltered rows make a larger file, but one that is quick to write and to read.
  png_image header{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(size_.x),
                   .height = static_cast<png_uint_32>(size_.y),
                   .format = PNG_FORMAT_RGBA,
                   .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&header, png.c_str(), false, pixels_.data(), 0, nullptr)) {
    throw BakeError("cannot write {}: {}", png.string(), header.message);
  }
}

void Image::Premultiply() {
  // Adding 127 rounds to the nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101, not 100.
  // The products need ints, as they overflow 8 bits.
  for (Pixel& pixel : pixels_)
    pixel = Pixel((glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a);
}

Image Image::Halved() const {
  Image half((size_ + 1) / 2);
  for (int y = 0; y < half.size_.y; ++y) {
    for (int x = 0; x < half.size_.x; ++x) {
      // Starting at 2 makes the division by 4 round: 0, 0, 1, 1 gives 4 / 4 = 1. On an odd side
      // the last pair reads the edge pixel twice.
      glm::ivec4 sum(2);
      for (int i = 0; i < 4; ++i) sum += Clamped({2 * x + i % 2, 2 * y + i / 2});
      half[{x, y}] = sum / 4;
    }
  }
  return half;
}

bool Image::Solid() const {
  return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 255; });
}

bool Image::Solid(const Box& area) const {
  for (int y = area.corner.y; y < area.corner.y + area.size.y; ++y) {
    for (int x = area.corner.x; x < area.corner.x + area.size.x; ++x) {
      if ((*this)[{x, y}].a != 255) return false;
    }
  }
  return true;
}

std::optional<Image::Box> Image::Ink(const Box& area) const {
  const glm::ivec2 end = area.corner + area.size;
  // Inside out at first, so that an area without ink leaves min beyond max. The far edge is
  // exclusive.
  glm::ivec2 min = end;
  glm::ivec2 max = area.corner;
  for (int y = area.corner.y; y < end.y; ++y) {
    for (int x = area.corner.x; x < end.x; ++x) {
      if ((*this)[{x, y}].a == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x + 1, y + 1});
    }
  }
  if (min.x >= max.x) return std::nullopt;
  min = glm::max(min - 1, area.corner);
  return Box{min, glm::min(max + 1, end) - min};
}

// Cuts along lines that are two clear pixels wide, for as long as there are any.
std::vector<Image::Box> Image::Specks() const {
  std::vector<Box> specks;
  for (std::vector<Box> waiting = {{{0, 0}, size_}}; !waiting.empty();) {
    const std::optional<Box> box = Ink(waiting.back());
    waiting.pop_back();
    if (!box) continue;
    const auto cutAcross = [&](int axis) {
      // A box 10 wide with ink in columns 1-3 and 6-8 is cut at 5, since 4 and 5 are clear, and
      // each half keeps one of them as its border. Both halves are smaller than the box, so the
      // search ends.
      for (int at = 2; at < box->size[axis] - 1; ++at) {
        Box line = *box;
        line.corner[axis] += at - 1;
        line.size[axis] = 2;
        if (Ink(line)) continue;
        Box before = *box;
        Box after = *box;
        before.size[axis] = at;
        after.corner[axis] += at;
        after.size[axis] -= at;
        waiting.insert(waiting.end(), {before, after});
        return true;
      }
      return false;
    };
    if (!cutAcross(1) && !cutAcross(0)) specks.push_back(*box);
  }
  return specks;
}

std::vector<Image::Box> Image::Cells(int side) const {
  std::vector<Box> cells;
  for (int y = 0; y < size_.y; y += side) {
    for (int x = 0; x < size_.x; x += side) {
      const glm::ivec2 corner(x, y);
      if (const auto ink = Ink({corner, glm::min(glm::ivec2(side), size_ - corner)})) {
        cells.push_back(*ink);
      }
    }
  }
  return cells;
}

void Image::Paste(const Image& source, const Box& part, glm::ivec2 corner, int margin) {
  // Only the source is clamped, so `corner` must leave `margin` pixels free inside this picture.
  for (int y = -margin; y < part.size.y + margin; ++y) {
    for (int x = -margin; x < part.size.x + margin; ++x) {
      const glm::ivec2 p(x, y);
      (*this)[corner + p] = source.Clamped(part.corner + p);
    }
  }
}

Image::Pixel Image::Clamped(glm::ivec2 p) const {
  return (*this)[glm::clamp(p, glm::ivec2(0), size_ - 1)];
}

}  // namespace ember::bake
