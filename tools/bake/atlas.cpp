#include "bake/atlas.h"

#include <stb_rect_pack.h>

#include <deque>
#include <glm/common.hpp>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/render/page_file.h"

namespace ember::bake {
namespace {

using Json = nlohmann::json;

constexpr size_t kMostPictures = 3;
constexpr int kSmallestHalved = 48;
constexpr int kWidthStep = 32;

// A patch, and the image that it is cut from.
struct Cutting {
  const Image* image;
  AtlasPage::Patch* patch;
};

// A large picture is drawn in cells, so that its clear corners and holes cost no drawing. Smaller
// ones are not worth it: cut at 128 x 128, the cards of a long equipment list took twice as long to
// draw in each frame of scrolling as they saved in pixels.
constexpr int kLargestUncut = 256 * 256;
constexpr int kCellsAcross = 8;
constexpr int kSmallestCell = 16;

std::vector<Image::Box> BoxesOf(const Sprite& sprite, const Image& image) {
  const glm::ivec2 size = image.Size();
  const Image::Box whole{{0, 0}, size};
  if (sprite.tile) return {whole};
  if (sprite.scattered) return image.Specks();
  if (sprite.cells || size.x * size.y > kLargestUncut) {
    return image.Cells(
        std::max(kSmallestCell, (std::max(size.x, size.y) + kCellsAcross - 1) / kCellsAcross));
  }
  if (const auto ink = image.Ink(whole)) return {*ink};
  return {};
}

// Whether the part between the lines of the sprite's slice, with the pixels that filtering mixes
// into it, hides whatever is under it.
bool SolidMiddle(const Sprite& sprite, const Image& image) {
  const glm::vec4 slice = sprite.slice;
  if (slice == glm::vec4(0)) return false;
  constexpr int kFiltered = 2;
  const glm::vec2 perUnit = glm::vec2(image.Size()) / sprite.size;
  const glm::ivec2 from = glm::floor(glm::vec2(slice.x, slice.y) * perUnit) - float(kFiltered);
  const glm::ivec2 to =
      glm::ceil((sprite.size - glm::vec2(slice.z, slice.w)) * perUnit) + float(kFiltered);
  const glm::ivec2 low = glm::max(from, glm::ivec2(0));
  const glm::ivec2 high = glm::min(to, image.Size());
  return glm::all(glm::lessThan(low, high)) && image.Solid({low, high - low});
}

// Gives an entry its pictures, whose pixels are kept in `images`.
void Cut(AtlasPage::Entry& entry, std::deque<Image>& images, std::vector<Cutting>& cuttings) {
  const Sprite& sprite = *entry.sprite;
  images.emplace_back(Image::Load(sprite.picture)).Premultiply();
  entry.solid = images.back().Solid();
  entry.solidMiddle = !entry.solid && SolidMiddle(sprite, images.back());
  entry.pictures.reserve(kMostPictures);
  for (glm::vec2 pixels = sprite.pixels;; pixels /= 2) {
    const Image& image = images.back();
    auto& patches = entry.pictures.emplace_back(AtlasPage::Picture{pixels, {}}).patches;
    for (const Image::Box& box : BoxesOf(sprite, image)) patches.push_back({box});
    for (AtlasPage::Patch& patch : patches) cuttings.push_back({&image, &patch});

    const bool small = std::max(pixels.x, pixels.y) < kSmallestHalved;
    if (!sprite.shrinks || small || entry.pictures.size() == kMostPictures) return;
    images.push_back(image.Halved());
  }
}

// The size that the boxes take up on a page of that width, if they fit.
std::optional<glm::ivec2> Arrange(std::vector<stbrp_rect>& boxes, int width) {
  std::vector<stbrp_node> nodes(width);
  stbrp_context packer;
  stbrp_init_target(&packer, width, kPageHeight, nodes.data(), width);
  if (!stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size()))) return std::nullopt;
  glm::ivec2 size(1);
  for (const stbrp_rect& box : boxes) size = glm::max(size, {box.x + box.w, box.y + box.h});
  return size;
}

// Tries many widths, and keeps the one that wastes least.
std::optional<glm::ivec2> Place(const std::vector<Cutting>& cuttings, int margin) {
  std::vector<stbrp_rect> boxes;
  for (const auto& [image, patch] : cuttings) {
    const glm::ivec2 padded = patch->box.size + 2 * margin;
    boxes.push_back({.w = padded.x, .h = padded.y});
  }
  std::optional<glm::ivec2> best;
  for (int width = kPageWidth; width > 0; width -= kWidthStep) {
    const std::optional<glm::ivec2> size = Arrange(boxes, width);
    if (!size) break;
    if (best && size->x * size->y >= best->x * best->y) continue;
    best = size;
    for (size_t i = 0; i < boxes.size(); ++i) {
      cuttings[i].patch->corner = glm::ivec2(boxes[i].x, boxes[i].y) + margin;
    }
  }
  return best;
}

Json Describe(const AtlasPage::Picture& picture) {
  Json patches = Json::array();
  for (const auto& [box, corner] : picture.patches) {
    patches.push_back({box.corner.x, box.corner.y, box.size.x, box.size.y, corner.x, corner.y});
  }
  return {{"pixels", {picture.pixels.x, picture.pixels.y}}, {"patches", patches}};
}

}  // namespace

std::string AtlasPage::Pack() {
  std::deque<Image> images;
  std::vector<Cutting> cuttings;
  for (Entry& entry : entries) Cut(entry, images, cuttings);

  const int margin = tile ? 0 : kSpriteMargin;
  const std::optional<glm::ivec2> needed = Place(cuttings, margin);
  if (!needed) {
    throw BakeError("the atlas \"{}\" does not fit {} x {} pixels", atlas, kPageWidth, kPageHeight);
  }
  size = *needed;
  Image page(size);
  for (const auto& [image, patch] : cuttings) page.Paste(*image, patch->box, patch->corner, margin);
  return EncodePage(size.x, page.Pixels());
}

std::vector<AtlasPage> PlanPages(const std::vector<SpriteSheet>& sheets) {
  // By atlas and, for a tile, its name.
  std::map<std::pair<std::string, std::string>, std::vector<AtlasPage::Entry>> groups;
  for (const SpriteSheet& sheet : sheets) {
    for (const Sprite& sprite : sheet.sprites) {
      groups[{sprite.atlas, sprite.tile ? sprite.name : ""}].push_back({&sprite});
    }
  }
  std::vector<AtlasPage> pages;
  std::map<std::string, int> counts;
  for (auto& [key, entries] : groups) {
    const auto& [atlas, tile] = key;
    pages.push_back({.atlas = atlas,
                     .file = fmt::format("{}-{}.page", atlas, counts[atlas]++),
                     .tile = !tile.empty(),
                     .entries = std::move(entries)});
  }
  return pages;
}

std::string SpriteIndex(const std::vector<AtlasPage>& pages) {
  Json textures = Json::array();
  Json sprites = Json::object();
  for (const AtlasPage& page : pages) {
    for (const auto& [sprite, pictures, solid, solidMiddle] : page.entries) {
      const glm::vec4 slice = sprite->slice;
      Json& entry = sprites[sprite->name] = {{"texture", textures.size()},
                                             {"size", {sprite->size.x, sprite->size.y}},
                                             {"pivot", {sprite->pivot.x, sprite->pivot.y}},
                                             {"slice", {slice.x, slice.y, slice.z, slice.w}}};
      for (const AtlasPage::Picture& picture : pictures)
        entry["pictures"].push_back(Describe(picture));
      if (solid) entry["solid"] = true;
      if (solidMiddle) entry["solidMiddle"] = true;
    }
    textures.push_back({{"file", page.file},
                        {"atlas", page.atlas},
                        {"width", page.size.x},
                        {"height", page.size.y}});
  }
  return Json{{"textures", textures}, {"sprites", sprites}}.dump() + "\n";
}

}  // namespace ember::bake
