#include "bake/atlas.h"

#include <stb_rect_pack.h>

#include <glm/common.hpp>
#include <map>
#include <nlohmann/json.hpp>

#include "bake/image.h"

namespace ember::bake {
namespace {

// Moves as many of the waiting sprites as will fit onto a new page.
AtlasPage FillPage(std::vector<const Sprite*>& waiting) {
  std::vector<stbrp_rect> rects;
  for (const Sprite* sprite : waiting) {
    const glm::ivec2 padded = sprite->pixels + 2 * kSpriteMargin;
    rects.push_back({.w = padded.x, .h = padded.y});
  }
  std::vector<stbrp_node> nodes(kPageSize);
  stbrp_context packer;
  stbrp_init_target(&packer, kPageSize, kPageSize, nodes.data(), kPageSize);
  stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()));

  AtlasPage page;
  std::vector<const Sprite*> leftOver;
  for (size_t i = 0; i < rects.size(); ++i) {
    const stbrp_rect& rect = rects[i];
    if (rect.was_packed) {
      page.entries.push_back({waiting[i], glm::ivec2(rect.x, rect.y) + kSpriteMargin});
      page.size = glm::max(page.size, {rect.x + rect.w, rect.y + rect.h});
    } else {
      leftOver.push_back(waiting[i]);
    }
  }
  waiting = std::move(leftOver);
  return page;
}

std::vector<AtlasPage> PackAtlas(const std::vector<const Sprite*>& sprites) {
  std::vector<AtlasPage> pages;
  std::vector<const Sprite*> waiting;
  for (const Sprite* sprite : sprites) {
    if (sprite->tile) {
      pages.push_back({.size = sprite->pixels, .tile = true, .entries = {{sprite, {0, 0}}}});
    } else {
      waiting.push_back(sprite);
    }
  }
  while (!waiting.empty()) pages.push_back(FillPage(waiting));
  return pages;
}

}  // namespace

fs::path AtlasPage::Render(const Cache& cache) const {
  std::string inputs = fmt::format("page {} {}", size.x, size.y);
  for (const auto& [sprite, corner] : entries) {
    inputs += fmt::format(" {} {} {}", sprite->picture.stem().string(), corner.x, corner.y);
  }
  return cache.Get(inputs, ".png", [&](const fs::path& png) {
    Image page(size);
    for (const auto& [sprite, corner] : entries) {
      Image picture = Image::Load(sprite->picture);
      picture.BleedColors();
      page.Paste(picture, corner, tile ? 0 : kSpriteMargin);
    }
    page.Save(png);
  });
}

std::vector<AtlasPage> PackAtlases(const std::vector<SpriteSheet>& sheets) {
  std::map<std::string, std::vector<const Sprite*>> atlases;
  for (const SpriteSheet& sheet : sheets) {
    for (const Sprite& sprite : sheet.sprites) atlases[sprite.atlas].push_back(&sprite);
  }
  std::vector<AtlasPage> pages;
  for (const auto& [atlas, sprites] : atlases) {
    for (int number = 0; AtlasPage & page : PackAtlas(sprites)) {
      page.atlas = atlas;
      page.file = fmt::format("{}-{}.png", atlas, number++);
      pages.push_back(std::move(page));
    }
  }
  return pages;
}

std::string SpriteIndex(const std::vector<AtlasPage>& pages) {
  nlohmann::json textures = nlohmann::json::array();
  nlohmann::json sprites = nlohmann::json::object();
  for (const AtlasPage& page : pages) {
    for (const auto& [sprite, corner] : page.entries) {
      const glm::vec4 slice = sprite->slice;
      sprites[sprite->name] = {{"texture", textures.size()},
                               {"rect", {corner.x, corner.y, sprite->pixels.x, sprite->pixels.y}},
                               {"size", {sprite->size.x, sprite->size.y}},
                               {"pivot", {sprite->pivot.x, sprite->pivot.y}},
                               {"slice", {slice.x, slice.y, slice.z, slice.w}}};
    }
    textures.push_back({{"file", page.file},
                        {"atlas", page.atlas},
                        {"width", page.size.x},
                        {"height", page.size.y},
                        {"tile", page.tile}});
  }
  return nlohmann::json{{"textures", textures}, {"sprites", sprites}}.dump() + "\n";
}

}  // namespace ember::bake
