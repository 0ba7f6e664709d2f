// The current frame, drawn on request with no display: by OpenGL if there is any, else in software.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/painter.h"
#include "engine/storage/problem.h"

namespace ember {

struct Screenshot {
  // At the engine's screen size. Not for an engine that runs in a window.
  static Screenshot Take();

  // In pixels from the bottom left corner, like everything on the screen.
  Color At(Vec2 pixel) const;
  [[nodiscard]] Problem SavePng(const std::filesystem::path& file) const;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // Top row first.
  int batches = 0;            // How many it took to draw.
  PainterFill fill;           // And what they covered.
};

}  // namespace ember
