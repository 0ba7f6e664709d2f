#include "bake/image.h"

#include <png.h>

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

void Image::BleedColors() {
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x) {
      Pixel& pixel = (*this)[{x, y}];
      if (pixel.a == 0) pixel = ColorAround({x, y});
    }
  }
}

Image::Pixel Image::ColorAround(glm::ivec2 centre) const {
  glm::ivec3 sum(0);
  int weight = 0;
  for (int y = centre.y - 1; y <= centre.y + 1; ++y) {
    for (int x = centre.x - 1; x <= centre.x + 1; ++x) {
      if (!Contains({x, y})) continue;
      const glm::ivec4 neighbour = (*this)[{x, y}];
      sum += glm::ivec3(neighbour) * neighbour.a;
      weight += neighbour.a;
    }
  }
  return weight > 0 ? Pixel(sum / weight, 0) : Pixel(0);
}

void Image::Paste(const Image& source, glm::ivec2 corner, int margin) {
  for (int y = -margin; y < source.size_.y + margin; ++y) {
    for (int x = -margin; x < source.size_.x + margin; ++x) {
      const glm::ivec2 p(x, y);
      (*this)[corner + p] = source[glm::clamp(p, glm::ivec2(0), source.size_ - 1)];
    }
  }
}

}  // namespace ember::bake
