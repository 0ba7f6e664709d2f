// The file that holds the pixels of an atlas page: written by the baker, read by the game. It is a
// run of bands from the top down, each a 32-bit length and then an LZ4 block, so a page loads at
// nearly the speed of memory through a small buffer, and one sprite can be read without the rest.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>

namespace ember {

// Red, green and blue, each already multiplied by the fourth: alpha.
using Texel = glm::u8vec4;

std::string EncodePage(int width, std::span<const Texel> texels);

// Takes whole rows, the first of which is `top`. It may change them.
using BandReader = std::function<void(int top, std::span<Texel> rows)>;

// Hands over the bands that hold the rows from `top` to just before `bottom`. False if the file is
// missing, damaged or not of that size.
[[nodiscard]] bool ReadPage(const std::filesystem::path& file, glm::ivec2 size, int top, int bottom,
                            const BandReader& read);

}  // namespace ember
