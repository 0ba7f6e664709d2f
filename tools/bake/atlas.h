// Packs sprites into texture pages, and writes the index by which the game finds them.
#pragma once

#include "bake/image.h"
#include "bake/sprite_sheet.h"

namespace ember::bake {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 4096;
constexpr int kSpriteMargin = 1;

// One atlas is one page, so it is drawn in one batch. Only a tile has a page to itself.
struct AtlasPage {
  // A part of a picture that is not clear, and where it lies on the page.
  struct Patch {
    Image::Box box;
    glm::ivec2 corner{0};
  };
  // A sprite at one resolution.
  struct Picture {
    glm::vec2 pixels;
    std::vector<Patch> patches;
  };
  struct Entry {
    const Sprite* sprite;
    std::vector<Picture> pictures{};
    bool solid = false;        // It hides whatever is under it.
    bool solidMiddle = false;  // So does the part between the lines of its slice.
  };

  // Finds the size and every entry's pictures, and returns the content of the page's file. The
  // sprites must have been rendered.
  std::string Pack();

  std::string atlas;
  std::string file;
  bool tile = false;
  std::vector<Entry> entries{};
  glm::ivec2 size{0};
};

std::vector<AtlasPage> PlanPages(const std::vector<SpriteSheet>& sheets);

// The text of sprites.json, once the pages are packed.
std::string SpriteIndex(const std::vector<AtlasPage>& pages);

}  // namespace ember::bake
