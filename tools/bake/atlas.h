// Packs sprites into texture pages, and writes the index by which the game finds them.
#pragma once

#include "bake/sprite_sheet.h"

namespace ember::bake {

constexpr int kPageSize = 2048;
constexpr int kSpriteMargin = 2;

struct AtlasPage {
  struct Entry {
    const Sprite* sprite;
    glm::ivec2 corner;
  };

  // Returns the page's PNG in the cache. Its sprites must have been rendered.
  fs::path Render(const Cache& cache) const;

  std::string atlas;
  std::string file;
  glm::ivec2 size{0};
  bool tile = false;
  std::vector<Entry> entries;
};

std::vector<AtlasPage> PackAtlases(const std::vector<SpriteSheet>& sheets);

// The text of sprites.json.
std::string SpriteIndex(const std::vector<AtlasPage>& pages);

}  // namespace ember::bake
