#include "engine/render/textures.h"

#include <chrono>
#include <cstring>
#include <span>

#include <SDL_image.h>
#include <SDL_opengl.h>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ember {
namespace {

// Deeper levels would bleed across the gaps between the sprites of an atlas.
constexpr int kDeepestMipmap = 2;
// Plain filtering is still exact at half size, which is how the art is usually seen.
constexpr float kMipmapBias = -1;

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SurfaceHandle NewSurface(int width, int height) {
  return SurfaceHandle(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

std::span<SDL_Color> PixelsOf(SDL_Surface& surface) {
  return {static_cast<SDL_Color*>(surface.pixels), static_cast<size_t>(surface.w * surface.h)};
}

void Desaturate(SDL_Surface& surface) {
  for (SDL_Color& pixel : PixelsOf(surface)) {
    const auto luma = static_cast<Uint8>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
    pixel = {luma, luma, luma, pixel.a};
  }
}

void Premultiply(SDL_Surface& surface) {
  for (SDL_Color& pixel : PixelsOf(surface)) {
    const auto scaled = [&](Uint8 channel) { return static_cast<Uint8>(channel * pixel.a / 255); };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
  }
}

SurfaceHandle Load(const AtlasPage& page) {
  if (!page.file.empty()) return SurfaceHandle(IMG_Load(page.file.c_str()));
  SDL_Surface& kept = *static_cast<const MemoryPage&>(page).pixels;
  SurfaceHandle copy = NewSurface(kept.w, kept.h);
  std::ranges::copy(PixelsOf(kept), PixelsOf(*copy).begin());
  return copy;
}

SurfaceHandle Decode(const AtlasPage& page, bool grey, bool premultiplied) {
  SurfaceHandle pixels = Load(page);
  if (pixels && pixels->format->format != SDL_PIXELFORMAT_RGBA32) {
    pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!pixels) {
    LogFailure("Cannot read {}: {}", page.file.string(), SDL_GetError());
    return NewSurface(1, 1);
  }
  if (grey) Desaturate(*pixels);
  if (premultiplied) Premultiply(*pixels);
  return pixels;
}

template <class Signature>
Signature* FindGlFunction(const char* name) {
  return reinterpret_cast<Signature*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

Textures::Textures(SDL_Renderer* device)
    : device_(device),
      premultiplied_(SDL_SetRenderDrawBlendMode(device, PremultipliedBlend()) == 0) {
  // The decoder sets itself up on first use, which is not safe on several threads at once.
  IMG_Init(IMG_INIT_PNG);
  World::Get().onSceneUnloaded.Add(*this, &Textures::OnSceneUnloaded);
  current_ = this;
}

Textures::~Textures() { current_ = nullptr; }

void Textures::Preload(const AtlasPage& page, Look look) {
  if (current_ != nullptr) current_->Request(page, look);
}

SDL_BlendMode Textures::BlendMode(bool additive) const {
  if (premultiplied_) return PremultipliedBlend();
  return additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

const Texture& Textures::Get(const AtlasPage& page, Look look) {
  Slot& slot = Request(page, look);
  if (slot.decoding.valid()) FinishLoading(slot);
  return slot.texture;
}

const Texture& Textures::Create(int width, int height, const uint8_t* rgba) {
  const SurfaceHandle pixels = NewSurface(width, height);
  std::memcpy(pixels->pixels, rgba, PixelsOf(*pixels).size_bytes());
  if (premultiplied_) Premultiply(*pixels);
  return created_.emplace_back(Upload(*pixels));
}

Texture Textures::CreateBlank(int width, int height) const {
  Texture texture{TextureHandle(
      SDL_CreateTexture(device_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height))};
  if (!texture.handle) LogFailure("Cannot make a texture: {}", SDL_GetError());
  SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
  return texture;
}

void Textures::Tidy() {
  for (Slot& slot : slots_) {
    if (sceneChanged_ && !slot.wanted) slot = {};
    if (slot.decoding.valid() &&
        slot.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      FinishLoading(slot);
    }
  }
  sceneChanged_ = false;
}

Textures::Slot& Textures::Request(const AtlasPage& page, Look look) {
  const bool grey = look == Look::Grey;
  const auto index = static_cast<size_t>(page.index * 2 + grey);
  if (index >= slots_.size()) slots_.resize(index + 1);
  Slot& slot = slots_[index];
  slot.wanted = true;
  if (!slot.texture.handle && !slot.decoding.valid()) {
    Log("Loading {}", page.file.string());
    slot.decoding = RunInBackground([&page, grey, premultiplied = premultiplied_] {
      return Decode(page, grey, premultiplied);
    });
  }
  return slot;
}

void Textures::FinishLoading(Slot& slot) {
  slot.texture = Upload(*slot.decoding.get());
  AddMipmaps(slot.texture);
}

Texture Textures::Upload(const SDL_Surface& pixels) const {
  Texture texture = CreateBlank(pixels.w, pixels.h);
  SDL_UpdateTexture(texture.handle.get(), nullptr, pixels.pixels, pixels.pitch);
  return texture;
}

// SDL has no mipmaps of its own, and without them a sprite that is drawn small sparkles.
void Textures::AddMipmaps(const Texture& texture) const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(device_, &info) != 0 || std::string_view(info.name) != "opengl") return;
  const auto generate = FindGlFunction<void(GLenum)>("glGenerateMipmap");
  const auto set = FindGlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
  if (generate == nullptr || set == nullptr) return;
  if (SDL_GL_BindTexture(texture.handle.get(), nullptr, nullptr) != 0) return;
  set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kDeepestMipmap);
  set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  generate(GL_TEXTURE_2D);
  SDL_GL_UnbindTexture(texture.handle.get());
}

void Textures::OnSceneUnloaded() {
  for (Slot& slot : slots_) slot.wanted = false;
  sceneChanged_ = true;
}

}  // namespace ember
