/*
 * Keeps one slot for each atlas page and fills it from the page's file, or from memory, only when
 * needed. `Get` hands out a texture that may still be unread; `Ready`, or `LoadPreloaded` for
 * wanted pages, does the reading. Page rows arrive with colours multiplied by alpha, while cut-out
 * surfaces end up straight. The frame counter that `ReleaseUnwanted` advances tells which pages
 * were drawn lately, and so which may be released when the scene changes or they lie idle.
 */
#include "engine/render/textures.h"

#include <malloc.h>

#include <cstring>
#include <span>

#include <glm/vec3.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ember {
namespace {

constexpr int kBorder = 1;

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SurfaceHandle NewSurface(glm::ivec2 size) {
  return SurfaceHandle(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
}

// At 32 bits a pixel the rows follow each other without padding, which lets a surface be treated
// as one run of texels.
std::span<Texel> TexelsOf(SDL_Surface& surface) {
  return {static_cast<Texel*>(surface.pixels), static_cast<size_t>(surface.w * surface.h)};
}

void Desaturate(std::span<Texel> texels) {
  for (Texel& texel : texels) {
    const int luma = (77 * texel.r + 150 * texel.g + 29 * texel.b) >> 8;
    texel = Texel(luma, luma, luma, texel.a);
  }
}

void Premultiply(std::span<Texel> texels) {
  // A red of 200 at alpha 128 becomes 25600 / 255 = 100, and `Straighten` brings back 199. Both
  // round down, so a round trip may lose a little.
  for (Texel& texel : texels) texel = Texel(glm::ivec3(texel) * int{texel.a} / 255, texel.a);
}

void Straighten(std::span<Texel> texels) {
  for (Texel& texel : texels) {
    if (texel.a > 0) texel = Texel(glm::ivec3(texel) * 255 / int{texel.a}, texel.a);
  }
}

// Software OpenGL keeps textures on our heap, and the next ones may not fit the gaps. This gives
// back the gaps alone, and keeps what is free at the end.
void GiveBackGaps() { malloc_trim(std::numeric_limits<int>::max()); }

// A page without a file must be a `MemoryPage`. It is given whole, whatever rows were asked for,
// so a reader must clip for itself. It is copied first because readers may change the texels in
// place, and the kept pixels must stay straight.
bool ReadRows(const AtlasPage& page, int top, int bottom, const BandReader& read) {
  if (page.file.empty()) {
    const auto kept = TexelsOf(*static_cast<const MemoryPage&>(page).pixels);
    std::vector<Texel> texels(kept.begin(), kept.end());
    Premultiply(texels);
    read(0, texels);
  } else if (!ReadPage(page.file, page.size, top, bottom, read)) {
    LogFailure("Cannot read {}", page.file.string());
    return false;
  }
  return true;
}

// A patch of a page with a border of one pixel, and where it goes.
struct Piece {
  glm::ivec2 min;
  glm::ivec2 max;
  glm::ivec2 to;  // Where `min` goes.
};

// A patch over pixels 10 to 20 gives a piece from 9 up to but not including 21. At a page's edge
// the border lies outside the page, and `CopyPieces` skips that part.
Piece PieceOf(const AtlasPage& page, const Patch& patch, glm::ivec2 to) {
  return {glm::ivec2(glm::round(patch.uv.At({0, 1}) * page.size)) - kBorder,
          glm::ivec2(glm::round(patch.uv.At({1, 0}) * page.size)) + kBorder, to};
}

// Reads the rows that the pieces share once, and leaves them in straight alpha.
void CopyPieces(const AtlasPage& page, std::span<const Piece> pieces, SDL_Surface& into) {
  const glm::ivec2 pageSize = page.size;
  const std::span<Texel> texels = TexelsOf(into);
  int top = pageSize.y;
  int bottom = 0;
  for (const Piece& piece : pieces) {
    top = std::min(top, piece.min.y);
    bottom = std::max(bottom, piece.max.y);
  }
  ReadRows(page, top, bottom, [&](int first, std::span<Texel> rows) {
    const int last = first + static_cast<int>(rows.size()) / pageSize.x;
    for (const auto& [min, max, to] : pieces) {
      for (int y = std::max(first, min.y); y < std::min(last, max.y); ++y) {
        for (int x = std::max(0, min.x); x < std::min(pageSize.x, max.x); ++x) {
          const glm::ivec2 at = to + glm::ivec2(x, y) - min;
          if (at.x < 0 || at.y < 0 || at.x >= into.w || at.y >= into.h) continue;
          texels[at.y * into.w + at.x] = rows[(y - first) * pageSize.x + x];
        }
      }
    }
  });
  Straighten(texels);
}

}  // namespace

SurfaceHandle CutOut(const AtlasPage& page, const Patch& patch) {
  const Piece piece = PieceOf(page, patch, glm::ivec2(0));
  SurfaceHandle cut = NewSurface(piece.max - piece.min);
  CopyPieces(page, {&piece, 1}, *cut);
  return cut;
}

// Setting the blend mode is how support for it is found out. Failure leaves `premultiplied_`
// false, and pages are then straightened before they go to the device.
Textures::Textures(SDL_Renderer* device)
    : device_(device),
      premultiplied_(SDL_SetRenderDrawBlendMode(device, PremultipliedBlend()) == 0),
      before_(std::exchange(current_, this)) {
  World::Get().onSceneUnloaded.Add(*this, &Textures::OnSceneUnloaded);
}

Textures::~Textures() {
  if (current_ == this) current_ = before_;
}

void Textures::Preload(const AtlasPage& page) {
  if (heldBack_ != nullptr) return heldBack_->push_back(&page);
  // This only marks the page; `LoadPreloaded` reads it later. The slot keeps the page's address,
  // so the page must outlive that use.
  if (current_ != nullptr && current_->idleFrames_ == 0) current_->Want(page);
}

void Textures::HoldOnlyDrawn(int frames) {
  if (current_ == nullptr) return;
  current_->idleFrames_ = std::max(frames, 1);
  // The preloads that came before.
  for (Slot& slot : current_->slots_) slot.wanted = nullptr;
}

SDL_BlendMode Textures::BlendMode(Blend blend) const {
  if (blend == Blend::Solid) return SDL_BLENDMODE_NONE;
  if (premultiplied_) return PremultipliedBlend();
  return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

Textures::Source Textures::Get(const AtlasPage& page, const Picture& picture, const Patch& patch,
                               Look look) {
  if (look == Look::Grey) return GetGrey(page, picture, patch);
  return {&SlotOf(page).texture, patch.uv};
}

void Textures::Ready(const Texture& texture) {
  if (texture.page == nullptr) return;
  Slot& slot = Want(*texture.page);
  slot.drawnIn = frame_;
  Loaded(slot);
}

const Texture& Textures::Create(int width, int height, const uint8_t* rgba) {
  const SurfaceHandle pixels = NewSurface({width, height});
  std::memcpy(pixels->pixels, rgba, TexelsOf(*pixels).size_bytes());
  return created_.emplace_back(Upload(*pixels));
}

Texture Textures::CreateBlank(glm::ivec2 size) const {
  Texture texture{TextureHandle(SDL_CreateTexture(device_, SDL_PIXELFORMAT_RGBA32,
                                                  SDL_TEXTUREACCESS_STATIC, size.x, size.y)),
                  size};
  if (!texture.handle) LogFailure("Cannot make a texture: {}", SDL_GetError());
  SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
  return texture;
}

// Must run before the frame's calls of `Get`, since it may clear slots and grey textures that
// `Get` has already handed out.
void Textures::ReleaseUnwanted() {
  ++frame_;
  if (!std::exchange(sceneChanged_, false)) return ReleaseIdle();
  greys_.clear();
  for (Slot& slot : slots_) {
    if (slot.wanted == nullptr) slot = {};
  }
  GiveBackGaps();
}

void Textures::ReleaseIdle() {
  if (idleFrames_ == 0) return;
  bool released = false;
  for (Slot& slot : slots_) {
    // With two idle frames allowed, a page drawn in frame 10 is kept through frame 12 and released
    // in frame 13.
    if (slot.texture.Bytes() == 0 || frame_ - slot.drawnIn <= idleFrames_) continue;
    Log("Releasing {}", slot.texture.page->file.string());
    // Clearing the whole slot drops `wanted` too, or `LoadPreloaded` would read the page straight
    // back.
    slot = {};
    released = true;
  }
  if (released) GiveBackGaps();
}

void Textures::LoadPreloaded() {
  for (Slot& slot : slots_) {
    if (slot.wanted != nullptr) Loaded(slot);
  }
}

size_t Textures::Bytes() const {
  size_t bytes = 0;
  for (const Slot& slot : slots_) bytes += slot.texture.Bytes();
  for (const auto& [patch, grey] : greys_) bytes += grey.Bytes();
  for (const Texture& texture : created_) bytes += texture.Bytes();
  return bytes;
}

Textures::Slot& Textures::SlotOf(const AtlasPage& page) {
  const auto index = static_cast<size_t>(page.index);
  // Growing a deque at its end leaves its elements where they are, so textures that `Get` has
  // handed out stay valid.
  if (index >= slots_.size()) slots_.resize(index + 1);
  slots_[index].texture.page = &page;
  return slots_[index];
}

Textures::Slot& Textures::Want(const AtlasPage& page) {
  Slot& slot = SlotOf(page);
  slot.wanted = &page;
  return slot;
}

const Texture& Textures::Loaded(Slot& slot) {
  Texture& texture = slot.texture;
  if (texture.Bytes() > 0) return texture;

  const AtlasPage& page = *slot.wanted;
  Log("Loading {}", page.file.string());
  slot.drawnIn = frame_;
  ++loads_;
  texture = CreateBlank(page.size);
  const int width = texture.size.x;
  const bool whole = ReadRows(page, 0, texture.size.y, [&](int top, std::span<Texel> rows) {
    if (!premultiplied_) Straighten(rows);
    const SDL_Rect band{0, top, width, static_cast<int>(rows.size()) / width};
    SDL_UpdateTexture(texture.handle.get(), &band, rows.data(), width * int{sizeof(Texel)});
  });
  // A failed read leaves one pixel rather than none. Its size is not zero, so the page counts as
  // loaded and is not read again each time it is drawn.
  if (!whole) texture = Upload(*NewSurface({1, 1}));
  // The assignments above replaced the whole texture, and `Ready` needs the page to find the slot
  // again.
  texture.page = &page;
  return texture;
}

// Few sprites are ever grey, so each picture of one has a small texture to itself, put together
// from its patches in their places.
Textures::Source Textures::GetGrey(const AtlasPage& page, const Picture& picture,
                                   const Patch& patch) {
  // The picture's address is the key, so the picture must stay where it is until a change of scene
  // clears the map.
  const auto [entry, isNew] = greys_.try_emplace(&picture);
  Texture& grey = entry->second;
  if (isNew) {
    ++loads_;
    std::vector<Piece> pieces;
    for (const Patch& each : picture.patches) {
      // Parts count upwards and pixel rows downwards. In a picture 30 high, a top edge at 0.5
      // gives -15, and adding 30 puts it in row 15.
      const Vec2 corner = each.part.At({0, 1}) * Vec2(1, -1) * picture.pixels;
      pieces.push_back(PieceOf(page, each, glm::round(corner + Vec2(0, picture.pixels.y))));
    }
    const SurfaceHandle whole = NewSurface(glm::ivec2(glm::round(picture.pixels)) + 2 * kBorder);
    CopyPieces(page, pieces, *whole);
    Desaturate(TexelsOf(*whole));
    grey = Upload(*whole);
  }
  const Vec2 size(grey.size);
  const auto at = [&](Vec2 fraction) {
    // In a picture of 40 by 30, the fraction (0, 1), its top left, falls on (1, 1) in a texture of
    // 42 by 32, just inside the border.
    return (Vec2(kBorder) + Vec2(fraction.x, 1 - fraction.y) * picture.pixels) / size;
  };
  return {&grey, {at(patch.part.min), at(patch.part.max)}};
}

Texture Textures::Upload(SDL_Surface& straight) const {
  if (premultiplied_) Premultiply(TexelsOf(straight));
  Texture texture = CreateBlank({straight.w, straight.h});
  SDL_UpdateTexture(texture.handle.get(), nullptr, straight.pixels, straight.pitch);
  return texture;
}

// What the old scene drew in its last frame may well be drawn by the next one too. The rest goes
// before the next scene is built, so that it never adds to what that scene holds.
void Textures::OnSceneUnloaded() {
  bool released = false;
  for (Slot& slot : slots_) {
    // Cleared even for a page that is kept, so that only the new scene's own wishes save it in
    // `ReleaseUnwanted`.
    slot.wanted = nullptr;
    if (slot.texture.Bytes() == 0 || slot.drawnIn == frame_) continue;
    slot = {};
    released = true;
  }
  if (released) GiveBackGaps();
  idleFrames_ = 0;
  sceneChanged_ = true;
}

}  // namespace ember
