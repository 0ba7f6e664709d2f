// The pixels on the drawing device. An atlas page is loaded when it is first drawn, or after the
// frame in which it was preloaded, and released when a new scene turns out not to need it. A scene
// may instead hold only what it draws: see `HoldOnlyDrawn`.
//
// Where the device allows it, colours are multiplied by their alpha. Edges then filter without dark
// fringes, and a vertex with no alpha adds its light, so both looks share one batch.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/page_file.h"
#include "engine/render/sdl_handle.h"
#include "engine/render/sprite.h"

namespace ember {

class Texture {
 public:
  size_t Bytes() const { return static_cast<size_t>(size.x * size.y) * sizeof(Texel); }

  TextureHandle handle;
  glm::ivec2 size{0};
  const AtlasPage* page = nullptr;  // That it holds or is to hold; null for one of no page.
};

// A page that has no file. Its index comes after those of the baked pages.
struct MemoryPage : AtlasPage {
  SurfaceHandle pixels;
};

int BakedPageCount();

// The pixels of one patch with a border of one pixel, in straight alpha.
SurfaceHandle CutOut(const AtlasPage& page, const Patch& patch);

class Textures : public Referable {
 public:
  struct Source {
    const Texture* texture;
    Rect uv;
  };

  explicit Textures(SDL_Renderer* device);
  ~Textures() override;

  // Does nothing while there is no device.
  static void Preload(const AtlasPage& page);
  // Until it is given null, preloads are put in that list instead.
  static void HoldBackPreloads(std::vector<const AtlasPage*>* into) { heldBack_ = into; }
  // Until the scene changes, preloads are ignored, and a page that no frame has drawn for that many
  // frames is released, to be loaded again when it is next drawn.
  static void HoldOnlyDrawn(int frames);

  bool Premultiplied() const { return premultiplied_; }
  SDL_BlendMode BlendMode(Blend blend) const;

  // The page is read only when the texture is made `Ready`, so that one whose every shape is
  // hidden is never read. A page that cannot be read is reported, and is transparent.
  Source Get(const AtlasPage& page, const Picture& picture, const Patch& patch, Look look);
  // Before a batch is drawn with it: the page is drawn in this frame.
  void Ready(const Texture& texture);
  // From straight alpha.
  const Texture& Create(int width, int height, const uint8_t* rgba);
  Texture CreateBlank(glm::ivec2 size) const;

  // Before a frame is drawn, so that two scenes' pages are never held at once.
  void ReleaseUnwanted();
  void LoadPreloaded();

  size_t Bytes() const;
  // How many times a file has been read.
  int Loads() const { return loads_; }

 private:
  struct Slot {
    Texture texture;
    const AtlasPage* wanted = nullptr;  // By the current scene.
    int64_t drawnIn = 0;                // The frame.
  };

  Slot& SlotOf(const AtlasPage& page);
  Slot& Want(const AtlasPage& page);
  const Texture& Loaded(Slot& slot);
  Source GetGrey(const AtlasPage& page, const Picture& picture, const Patch& patch);
  Texture Upload(SDL_Surface& straight) const;
  void ReleaseIdle();
  void OnSceneUnloaded();

  // The last made takes the preloads, until it goes.
  static inline Textures* current_ = nullptr;
  static inline std::vector<const AtlasPage*>* heldBack_ = nullptr;

  SDL_Renderer* device_;
  bool premultiplied_;
  Textures* before_;        // Takes them again then.
  std::deque<Slot> slots_;  // One for each page.
  std::unordered_map<const Picture*, Texture> greys_;
  std::deque<Texture> created_;
  bool sceneChanged_ = false;
  int64_t frame_ = 0;
  int idleFrames_ = 0;  // When only what is drawn is held.
  int loads_ = 0;
};

}  // namespace ember
