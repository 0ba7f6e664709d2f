/*
 * Measures glyphs in ems and draws them as coverage for one size and phase. Measures are taken at
 * one large size and kept for each code or pair; bitmaps are not kept here. To draw, a glyph is
 * rendered three times too wide, and `Narrow` averages its columns in threes, with the phase
 * shifting where the groups begin.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sdl_handle.h"

namespace ember {
namespace {

using FaceHandle = Handle<TTF_Font, TTF_CloseFont>;

// So large that whole pixels measure finely enough for every size.
constexpr int kMeasuringSize = 1000;
// Sizes are whole points; at this resolution a point is half a pixel.
constexpr unsigned kDotsPerInch = 36;
constexpr float kPointsPerPixel = 2;

float Ems(int measured) { return static_cast<float>(measured) / kMeasuringSize; }

Coverage AlphaOf(const SDL_Surface& surface) {
  Coverage coverage{.width = surface.w, .height = surface.h};
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4;
    for (int x = 0; x < surface.w; ++x)
      coverage.values.push_back(static_cast<uint8_t>(row[x] >> 24));
  }
  return coverage;
}

// Averages each `kPhases` columns of a widened glyph into one, and keeps the rows from `top` down
// to `bottom`.
Coverage Narrow(const Coverage& wide, int phase, int top, int bottom) {
  const auto pixelOf = [phase](int column) {
    // Floors in floating point because columns left of the pen are negative: column -1 at phase 0
    // belongs to pixel -1, where integer division would give 0.
    return static_cast<int>(std::floor(static_cast<float>(column + phase) / Font::kPhases));
  };
  Coverage narrow{.left = pixelOf(wide.left), .top = top, .height = top - bottom};
  narrow.width = pixelOf(wide.left + wide.width) - narrow.left + 1;
  for (int y = 0; y < narrow.height; ++y) {
    for (int x = 0; x < narrow.width; ++x) {
      // The first of the three wide columns under this pixel. For a glyph that starts at the pen,
      // pixel 0 at phase 2 takes columns -2 to 0; `At` gives zero for the two outside, so a full
      // column 0 yields 255 / 3 = 85.
      const int first = (narrow.left + x) * Font::kPhases - phase - wide.left;
      int sum = 0;
      for (int i = 0; i < Font::kPhases; ++i) sum += wide.At(first + i, y + wide.top - top);
      narrow.values.push_back(static_cast<uint8_t>(sum / Font::kPhases));
    }
  }
  return narrow;
}

struct Typeface {
  const std::filesystem::path folder = Engine::Get().Config().baked / "fonts";
  Font regular{folder / "Play-Regular.ttf"};
  Font bold{folder / "Play-Bold.ttf"};
};

}  // namespace

// Two handles on one file, because `Rasterise` changes the size of its face while the measures
// depend on theirs staying fixed.
struct Font::Faces {
  FaceHandle measuring;
  FaceHandle drawing;
};

Font::Font(const std::filesystem::path& file) {
  TTF_Init();
  Faces faces{FaceHandle(TTF_OpenFont(file.c_str(), kMeasuringSize)),
              FaceHandle(TTF_OpenFont(file.c_str(), kMeasuringSize))};
  if (!faces.measuring || !faces.drawing) {
    LogFailure("Cannot read {}: {}", file.string(), TTF_GetError());
    // With `faces_` left null, advances and kernings are 0 and every bitmap is empty.
    return;
  }
  TTF_SetFontHinting(faces.measuring.get(), TTF_HINTING_NONE);
  TTF_SetFontHinting(faces.drawing.get(), TTF_HINTING_LIGHT);
  ascent_ = Ems(TTF_FontAscent(faces.measuring.get()));
  lineHeight_ = Ems(TTF_FontHeight(faces.measuring.get()));
  faces_ = std::make_unique<Faces>(std::move(faces));
}

Font::~Font() {
  // The faces must close before the library shuts down; left to the member's own destructor, they
  // would close after it.
  faces_.reset();
  TTF_Quit();
}

Font& Font::Get(bool bold) {
  auto& typeface = Engine::Get().Service<Typeface>();
  return bold ? typeface.bold : typeface.regular;
}

float Font::Advance(char32_t code) {
  const auto [entry, isNew] = advances_.try_emplace(code);
  if (isNew && faces_) {
    int advance = 0;
    TTF_GlyphMetrics32(faces_->measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = Ems(advance);
  }
  return entry->second;
}

// The library applies this font's kerning only to whole strings, so the pair is measured as one,
// between spaces that hide any overhang.
float Font::Kerning(char32_t left, char32_t right) {
  constexpr Uint16 kPad = ' ';
  constexpr char32_t kLastPlainCode = 0xd7ff;
  if (!faces_ || left > kLastPlainCode || right > kLastPlainCode) return 0;
  const auto [entry, isNew] = kernings_.try_emplace(uint64_t{left} << 32 | right);
  if (isNew) {
    const Uint16 text[] = {kPad, static_cast<Uint16>(left), static_cast<Uint16>(right), kPad, 0};
    int width = 0;
    if (TTF_SizeUNICODE(faces_->measuring.get(), text, &width, nullptr) == 0) {
      // A string 1.7 wide, less two spaces of 0.25 and letters of 0.65 and 0.6, leaves a kerning
      // of -0.05.
      entry->second = Ems(width) - 2 * Advance(kPad) - Advance(left) - Advance(right);
    }
  }
  return entry->second;
}

Coverage Font::Rasterise(char32_t code, float pixels, int phase) {
  if (!faces_) return {};
  TTF_Font* face = faces_->drawing.get();
  const auto points = static_cast<int>(std::lround(pixels * kPointsPerPixel));
  // An em of 20.3 pixels becomes 41 points, or 20.5 pixels high; only the horizontal resolution is
  // tripled.
  TTF_SetFontSizeDPI(face, points, kDotsPerInch * kPhases, kDotsPerInch);

  int left = 0;
  int bottom = 0;
  int top = 0;
  TTF_GlyphMetrics32(face, code, &left, nullptr, &bottom, &top, nullptr);
  const SurfaceHandle surface(TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}));
  if (!surface || top <= bottom) return {};

  Coverage wide = AlphaOf(*surface);
  // The surface begins at the pen, or further left if the glyph overhangs it, and its top row is
  // at the ascent unless the glyph rises higher.
  wide.left = std::min(left, 0);
  wide.top = std::max(top, TTF_FontAscent(face));
  return Narrow(wide, phase, top + 1, bottom - 1);
}

}  // namespace ember
