// The game's typeface in one weight: its measures, in ems, and the shapes of its glyphs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ember {

// How much of each pixel a shape covers, top row first.
struct Coverage {
  int left = 0;  // From the pen to the first column.
  int top = 0;   // From the baseline up to the top edge.
  int width = 0;
  int height = 0;
  std::vector<uint8_t> values;

  // Zero outside.
  uint8_t At(int x, int y) const {
    return x >= 0 && x < width && y >= 0 && y < height ? values[static_cast<size_t>(y) * width + x]
                                                       : 0;
  }
};

class Font {
 public:
  // A glyph can be drawn from this many places within a pixel, which keeps small text evenly
  // spaced.
  static constexpr int kPhases = 3;

  // A file that cannot be read is reported, and gives blank glyphs.
  explicit Font(const std::filesystem::path& file);
  ~Font();

  static Font& Get(bool bold);

  float Ascent() const { return ascent_; }
  float LineHeight() const { return lineHeight_; }
  float Advance(char32_t code);
  float Kerning(char32_t left, char32_t right);

  // With an em of `pixels`, and the pen `phase` steps to the right of a pixel's edge.
  Coverage Rasterise(char32_t code, float pixels, int phase);

 private:
  struct Faces;

  std::unique_ptr<Faces> faces_;
  float ascent_ = 1;
  float lineHeight_ = 1;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<uint64_t, float> kernings_;
};

}  // namespace ember
