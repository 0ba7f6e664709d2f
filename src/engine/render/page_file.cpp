/*
 * Packs texels into separately compressed bands of 16 rows and reads a range of them back, one
 * band at a time. The file stores no dimensions, so the reader must be given those it was written
 * with.
 */
#include "engine/render/page_file.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include <lz4.h>

namespace ember {
namespace {

constexpr int kBandRows = 16;

}  // namespace

std::string EncodePage(int width, std::span<const Texel> texels) {
  const auto bandTexels = static_cast<size_t>(width) * kBandRows;
  std::string block(LZ4_COMPRESSBOUND(bandTexels * sizeof(Texel)), '\0');
  std::string file;
  while (!texels.empty()) {
    const auto band = texels.first(std::min(bandTexels, texels.size()));
    const int32_t length =
        LZ4_compress_default(reinterpret_cast<const char*>(band.data()), block.data(),
                             static_cast<int>(band.size_bytes()), static_cast<int>(block.size()));
    file.append(reinterpret_cast<const char*>(&length), sizeof length);
    file.append(block, 0, static_cast<size_t>(length));
    texels = texels.subspan(band.size());
  }
  return file;
}

bool ReadPage(const std::filesystem::path& file, glm::ivec2 size, int top, int bottom,
              const BandReader& read) {
  std::ifstream stream(file, std::ios::binary);
  std::vector<Texel> texels(static_cast<size_t>(size.x * kBandRows));
  std::vector<char> block(LZ4_COMPRESSBOUND(texels.size() * sizeof(Texel)));
  for (int row = 0; row < std::min(bottom, size.y); row += kBandRows) {
    int32_t length = 0;
    stream.read(reinterpret_cast<char*>(&length), sizeof length);
    // Checked before use, because the length bounds the read into `block`. A missing file is
    // caught here too, as its first read fails.
    if (!stream || length <= 0 || length > std::ssize(block)) return false;
    if (row + kBandRows <= top) {
      stream.seekg(length, std::ios::cur);
      continue;
    }
    // The last band may be short: 40 rows make bands of 16, 16 and 8.
    const auto band =
        std::span(texels).first(static_cast<size_t>(size.x) * std::min(kBandRows, size.y - row));
    const auto bytes = static_cast<int>(band.size_bytes());
    if (!stream.read(block.data(), length) ||
        LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(band.data()), length, bytes) !=
            bytes) {
      return false;
    }
    // Bands are handed over whole: a request for rows 20 to 30 gets 16 to 31. If a later band
    // fails, the earlier ones have already been passed on.
    read(row, band);
  }
  return true;
}

}  // namespace ember
