// Pictures for judging the art: every sprite of a sheet, or the key poses of a rig, captioned and
// at the size that they have in a 540 x 960 window.
#pragma once

#include "bake/canvas.h"
#include "engine/motion/rig.h"

namespace ember::bake {

struct Figure {
  std::string caption;
  std::vector<Stamp> stamps;
  Bounds bounds;
  bool startsRow = false;
};

std::vector<Figure> SheetFigures(const SpriteSheet& sheet);

// `sprites` matches rig.sprites, one for one.
std::vector<Figure> RigFigures(const Rig& rig, const std::vector<const Sprite*>& sprites);

// Returns one PNG in the cache for each page. The sprites must have been rendered.
std::vector<fs::path> RenderContactSheet(const std::vector<Figure>& figures,
                                         const CaptionFont& font, const Cache& cache);

}  // namespace ember::bake
