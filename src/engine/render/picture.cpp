/*
 * Turns the bytes of a PNG or JPEG file into a sprite and keeps it for the rest of the run under a
 * hash of those bytes. A new file has the size in its header checked, is decoded and scaled to a
 * square, and becomes a page of its own in memory.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>

#include <map>

#include "engine/render/textures.h"

namespace ember {
namespace {

constexpr int kSide = 128;
constexpr uint32_t kLargestSide = 512;
constexpr size_t kMostPictures = 500;

struct KeptSprite {
  MemoryPage page;
  Sprite sprite;
};

// Bytes past the end are left out rather than read, so a file that is cut off gives a smaller
// number or 0.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t number = 0;
  for (const char byte : bytes.substr(std::min(at, bytes.size()), count)) {
    number = number << 8 | static_cast<uint8_t>(byte);
  }
  return number;
}

// A small file can unpack to gigabytes, so the size is read from its header first.

bool IsModestPng(std::string_view file) {
  constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
  return file.starts_with(kStart) && BigEndian(file, kStart.size(), 4) <= kLargestSide &&
         BigEndian(file, kStart.size() + 4, 4) <= kLargestSide;
}

bool IsModestJpeg(std::string_view file) {
  constexpr uint32_t kBaselineFrame = 0xffc0;
  constexpr uint32_t kProgressiveFrame = 0xffc2;
  const auto isPreamble = [](uint32_t marker) {
    return marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd ||  // Tables.
           marker == 0xfffe || (marker >= 0xffe0 && marker <= 0xffef);  // Notes.
  };
  if (!file.starts_with("\xff\xd8")) return false;
  // A segment's length counts its own two bytes but not the marker's, hence the 2 added. Past the
  // end of the file the marker reads as 0, which ends the loop.
  size_t at = 2;
  while (isPreamble(BigEndian(file, at, 2))) at += 2 + BigEndian(file, at + 2, 2);
  const uint32_t marker = BigEndian(file, at, 2);
  return marker >= kBaselineFrame && marker <= kProgressiveFrame &&
         BigEndian(file, at + 5, 2) <= kLargestSide && BigEndian(file, at + 7, 2) <= kLargestSide;
}

SurfaceHandle DecodeAndScale(std::string_view file) {
  if (!IsModestPng(file) && !IsModestJpeg(file)) return nullptr;
  SurfaceHandle whole(
      IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
  // The stretch below needs both surfaces in the same format. It does not keep proportions: 512 x
  // 256 also fills the square.
  if (whole) whole.reset(SDL_ConvertSurfaceFormat(whole.get(), SDL_PIXELFORMAT_RGBA32, 0));
  SurfaceHandle scaled(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32));
  if (!whole || SDL_SoftStretchLinear(whole.get(), nullptr, scaled.get(), nullptr) != 0) {
    return nullptr;
  }
  return scaled;
}

}  // namespace

const Sprite* SpriteFromPicture(std::string_view file) {
  static std::map<size_t, KeptSprite> byDigest;
  const size_t digest = std::hash<std::string_view>()(file);
  if (byDigest.contains(digest)) return &byDigest[digest].sprite;

  SurfaceHandle pixels = byDigest.size() < kMostPictures ? DecodeAndScale(file) : nullptr;
  if (!pixels) return nullptr;
  // Indices follow on from the baked pages and the earlier pictures, so `size()` must be read
  // before the new entry goes in.
  const int index = BakedPageCount() + static_cast<int>(byDigest.size());
  // Map entries do not move, so the sprite may point at its page, and callers at the sprite.
  auto& [page, sprite] = byDigest[digest];
  page = {{.index = index, .size = Vec2(kSide)}, std::move(pixels)};
  // The first row of pixels is the top one, so the bottom left corner has v = 1.
  const Patch whole{.part = {{0, 0}, {1, 1}}, .uv = {{0, 1}, {1, 0}}};
  sprite = {.size = Vec2(kSide), .page = &page, .pictures = {{Vec2(kSide), {whole}}}};
  return &sprite;
}

}  // namespace ember
