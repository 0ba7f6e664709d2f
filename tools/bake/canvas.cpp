/*
 * Paints sprites and captions in software on a picture that stays opaque. A stamp is drawn
 * backwards: each canvas pixel within its bounds is mapped into the sprite, sampled there and
 * blended. Colors are multiplied by alpha before filtering, so that the hidden colors of clear
 * pixels do not bleed into edges. Later drawing covers earlier drawing, so the order of calls
 * matters.
 */
#include "bake/canvas.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace ember::bake {
namespace {

constexpr Image::Pixel kGround(7, 10, 28, 255);
constexpr Image::Pixel kPanel(14, 21, 52, 255);
constexpr glm::vec3 kInk(170, 190, 225);
constexpr float kCaptionPixels = 15;

// `point` is in pixels, and the result runs from 0 to 1.
glm::vec4 SampleLinear(const Image& image, glm::vec2 point) {
  // Pixel centers lie at halves: at 2.7 the neighbors are pixels 2 and 3, with weight 0.2 for the
  // second. Beyond the border the edge pixel is repeated.
  const glm::ivec2 first = glm::floor(point - 0.5f);
  const glm::vec2 weight = point - 0.5f - glm::vec2(first);
  const auto at = [&](int x, int y) {
    return glm::vec4(image[glm::clamp(first + glm::ivec2(x, y), glm::ivec2(0), image.Size() - 1)]);
  };
  const glm::vec4 upper = glm::mix(at(0, 0), at(1, 0), weight.x);
  const glm::vec4 lower = glm::mix(at(0, 1), at(1, 1), weight.x);
  return glm::mix(upper, lower, weight.y) / 255.f;
}

// `color` is already multiplied by `alpha`.
void Blend(Image::Pixel& pixel, glm::vec3 color, float alpha, bool additive) {
  // Over 100, a color of 50 with alpha 0.25 gives 100 x 0.75 + 50 = 125, or 150 if additive.
  // Adding 0.5 rounds the result.
  const glm::vec3 sum = glm::vec3(pixel) * (additive ? 1 : 1 - alpha) + color;
  pixel = Image::Pixel(glm::min(sum + 0.5f, 255.f), 255);
}

}  // namespace

void Bounds::Add(glm::vec2 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Stamp::Extend(Bounds& bounds) const {
  // Takes all four corners, as a turned or mirrored sprite can reach furthest with any of them.
  for (const glm::vec2 corner : {glm::vec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
    bounds.Add(transform * glm::vec3(corner * sprite->size - sprite->pivot, 1));
  }
}

CaptionFont::CaptionFont(const fs::path& file) : data_(ReadFile(file)) {
  if (!stbtt_InitFont(&font_, reinterpret_cast<const unsigned char*>(data_.data()), 0)) {
    throw BakeError("{} is not a font", file.string());
  }
  scale_ = stbtt_ScaleForPixelHeight(&font_, kCaptionPixels);
}

int CaptionFont::Advance(int letter) const {
  int advance = 0;
  stbtt_GetCodepointHMetrics(&font_, letter, &advance, nullptr);
  // Rounded letter by letter, so that Width() and Draw() agree to the pixel.
  return static_cast<int>(std::lround(advance * scale_));
}

int CaptionFont::Width(std::string_view text) const {
  int width = 0;
  for (const unsigned char letter : text) width += Advance(letter);
  return width;
}

void CaptionFont::Draw(std::string_view text, glm::ivec2 baseline, Image& image) const {
  for (const unsigned char letter : text) {
    glm::ivec2 size, offset;
    unsigned char* coverage = stbtt_GetCodepointBitmap(&font_, scale_, scale_, letter, &size.x,
                                                       &size.y, &offset.x, &offset.y);
    // The coverage is stored row by row. A space has no pixels, and only moves the baseline on.
    for (int i = 0; i < size.x * size.y; ++i) {
      const glm::ivec2 p = baseline + offset + glm::ivec2(i % size.x, i / size.x);
      const float alpha = coverage[i] / 255.f;
      if (image.Contains(p)) Blend(image[p], kInk * alpha, alpha, false);
    }
    stbtt_FreeBitmap(coverage, nullptr);
    baseline.x += Advance(letter);
  }
}

Canvas::Canvas(glm::ivec2 size) : image(size, kGround) {}

void Canvas::Panel(glm::ivec2 corner, glm::ivec2 size) {
  image.Paste(Image(size, kPanel), {{0, 0}, size}, corner, 0);
}

void Canvas::Draw(const Stamp& stamp, glm::vec2 origin) {
  // A stamp squashed to nothing has no inverse, and nothing to show.
  if (glm::determinant(stamp.transform) == 0) return;
  const Sprite& sprite = *stamp.sprite;
  const Image& picture = PictureOf(sprite);
  const glm::mat3 toSprite = glm::inverse(stamp.transform);
  const glm::vec2 density = glm::vec2(sprite.pixels) / sprite.size;

  Bounds bounds;
  stamp.Extend(bounds);
  const glm::ivec2 first = glm::max(origin + bounds.min, 0.f);
  // The end is exclusive, and the added 1 keeps a pixel that is only partly touched: 10.3 becomes
  // 11, so pixel 10 is drawn.
  const glm::ivec2 end = glm::min(origin + bounds.max + 1.f, glm::vec2(image.Size()));
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const glm::vec2 local = toSprite * glm::vec3(glm::vec2(x, y) + 0.5f - origin, 1);
      const glm::vec2 point = (local + sprite.pivot) * density;
      if (!picture.Contains(glm::floor(point))) continue;
      const glm::vec4 color = SampleLinear(picture, point) * stamp.color;
      // The sample carries its own alpha already, so its color still needs the stamp's, while
      // color.a holds both.
      Blend(image[{x, y}], glm::vec3(color) * stamp.color.a * 255.f, color.a, stamp.additive);
    }
  }
}

const Image& Canvas::PictureOf(const Sprite& sprite) {
  // Loaded once per canvas. References into a map stay valid when more pictures are added.
  auto found = pictures_.find(&sprite);
  if (found == pictures_.end()) {
    found = pictures_.emplace(&sprite, Image::Load(sprite.picture)).first;
    found->second.Premultiply();
  }
  return found->second;
}

}  // namespace ember::bake
