// The pixels on the drawing device. An atlas page is loaded when it is preloaded or first drawn,
// and released when a new scene turns out not to need it.
//
// Where the device allows it, colours are multiplied by their alpha. Edges then filter without dark
// fringes, and a vertex with no alpha adds its light, so both looks share one batch.
#pragma once

#include <cstdint>
#include <deque>
#include <future>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sdl_handle.h"
#include "engine/render/sprite.h"

namespace ember {

class Texture {
 public:
  TextureHandle handle;
};

// A page that has no file. Its index comes after those of the baked pages.
struct MemoryPage : AtlasPage {
  SurfaceHandle pixels;
};

int BakedPageCount();

class Textures : public Referable {
 public:
  explicit Textures(SDL_Renderer* device);
  ~Textures() override;

  // Does nothing while there is no device.
  static void Preload(const AtlasPage& page, Look look);

  bool Premultiplied() const { return premultiplied_; }
  SDL_BlendMode BlendMode(bool additive) const;

  // A page that cannot be read is reported, and is transparent.
  const Texture& Get(const AtlasPage& page, Look look);
  const Texture& Create(int width, int height, const uint8_t* rgba);
  Texture CreateBlank(int width, int height) const;

  // Once a frame, after drawing.
  void Tidy();

 private:
  struct Slot {
    Texture texture;
    std::future<SurfaceHandle> decoding;
    bool wanted = false;  // By the current scene.
  };

  Slot& Request(const AtlasPage& page, Look look);
  void FinishLoading(Slot& slot);
  Texture Upload(const SDL_Surface& pixels) const;
  void AddMipmaps(const Texture& texture) const;
  void OnSceneUnloaded();

  static inline Textures* current_ = nullptr;

  SDL_Renderer* device_;
  bool premultiplied_;
  std::deque<Slot> slots_;  // Two for each page: in colour, and grey.
  std::deque<Texture> created_;
  bool sceneChanged_ = false;
};

}  // namespace ember
