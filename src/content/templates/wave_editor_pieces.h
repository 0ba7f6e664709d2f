// What the wave editor spawns: the kinds of unit in its palette, and the pieces on its grid.
#pragma once

#include "engine/core/catalog.h"
#include "engine/render/renderer.h"

namespace ember {

// What the grid is drawn from, bottom up. Bullets come above all of it.
namespace grid_order {
inline constexpr int kScreen = -2000;
inline constexpr int kLines = -1990;
inline constexpr int kPointer = -1980;
inline constexpr int kUnits = -1970;
inline constexpr int kLabels = -1960;
}  // namespace grid_order

// For a picture or text that stands in the world, under an object that is measured in grid pixels.
template <std::derived_from<Renderer> T>
T& OnGrid(T& renderer, int order) {
  renderer.artScale = 1;
  renderer.sortingOrder = order;
  return renderer;
}

void AddWaveEditorTemplates(Catalog& catalog);

}  // namespace ember
