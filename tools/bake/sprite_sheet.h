// Cuts an SVG sheet into one small drawing for each sprite. A drawing holds only the definitions
// that it uses, so editing one sprite draws only that sprite again.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "bake/store.h"

namespace ember::bake {

struct Sprite {
  std::string name;
  std::string atlas{};
  glm::vec2 size{0};   // In art units, like the pivot and the slice.
  glm::vec2 pivot{0};  // From the top left.
  glm::vec4 slice{0};  // Left, top, right, bottom.
  glm::ivec2 pixels{0};
  bool tile = false;
  bool scattered = false;
  bool cells = false;  // It is drawn far larger than its pixels, so its clear parts are cut away.
  bool shrinks = false;
  std::string drawing;  // A complete SVG document.
  fs::path picture;     // Its PNG in the cache, once rendered.

  void Render(const Cache& cache);
};

struct SpriteSheet {
  static SpriteSheet Load(const fs::path& file, const fs::path& palette);

  std::string Atlas() const { return file.parent_path().filename(); }

  fs::path file;
  std::vector<Sprite> sprites;
};

}  // namespace ember::bake
