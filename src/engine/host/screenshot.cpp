/*
 * Draws the Stage into a texture and copies the pixels into memory. Take uses a Studio that the
 * engine holds as a service, so the device and its painter last from one shot to the next. The
 * Studio draws with OpenGL if it can, else with a software renderer, and in both cases into a
 * texture of the size asked for, so the device's own surface can be a single pixel.
 */
#include "engine/host/screenshot.h"

#include <SDL_image.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/render/sdl_handle.h"
#include "engine/render/stage.h"

namespace ember {
namespace {

constexpr int kBytesPerPixel = 4;

// OpenGL with no display. Starting it is slow, and the driver does not clean up after itself, so it
// is started once and left running. Null if there is none, or if SDL_RENDER_DRIVER asks for
// software.
SDL_Renderer* OffscreenOpenGl() {
  const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (wanted != nullptr && std::string_view(wanted) == "software") return nullptr;

  // Runs at the first call that gets this far. A failure is remembered as null and not tried
  // again.
  static SDL_Renderer* const device = []() -> SDL_Renderer* {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_VideoInit("offscreen") != 0) return nullptr;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) return nullptr;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  }();
  return device;
}

// Keeps its textures from one screenshot to the next.
class Studio {
 public:
  Screenshot Shoot(glm::ivec2 size) {
    const TextureHandle target(SDL_CreateTexture(device_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    // A null target would mean drawing to the device itself, so the check below also asks whether
    // the texture was made.
    SDL_SetRenderTarget(device_, target.get());
    painter_.Begin({Vec2(0), size});
    Stage::Get().Draw(painter_);
    painter_.End();

    Screenshot shot{
        .width = size.x, .height = size.y, .batches = painter_.Batches(), .fill = painter_.Fill()};
    // Filled with zeros, so if there is no target the caller still gets a shot of the right size.
    // The cast comes first, so that the product is worked out in size_t.
    shot.rgba.resize(static_cast<size_t>(size.x) * size.y * kBytesPerPixel);
    if (!target || SDL_RenderReadPixels(device_, nullptr, SDL_PIXELFORMAT_RGBA32, shot.rgba.data(),
                                        size.x * kBytesPerPixel) != 0) {
      LogFailure("Cannot draw off screen: {}", SDL_GetError());
    }
    // The target is let go before its handle destroys it on return.
    SDL_SetRenderTarget(device_, nullptr);
    return shot;
  }

 private:
  SDL_Renderer* OpenDevice() {
    if (SDL_Renderer* openGl = OffscreenOpenGl()) return openGl;
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    software_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    return software_.get();
  }

  SurfaceHandle surface_;
  RendererHandle software_;
  // OpenDevice may fill surface_ and software_, so both must be declared above, and painter_ below
  // needs the device. Destruction runs the other way: the software renderer goes before the
  // surface it draws on.
  SDL_Renderer* device_ = OpenDevice();
  Painter painter_{device_};
};

}  // namespace

Screenshot Screenshot::Take() {
  Engine& engine = Engine::Get();
  return engine.Service<Studio>().Shoot(engine.ScreenSize());
}

Color Screenshot::At(Vec2 pixel) const {
  // Points outside give the nearest edge pixel. The picture must not be empty, or the upper bound
  // would fall below the lower.
  const int x = std::clamp(static_cast<int>(pixel.x), 0, width - 1);
  // Rows are stored from the top: in a picture 100 high, y = 0 reads row 99 and y = 99 reads row
  // 0.
  const int y = std::clamp(height - 1 - static_cast<int>(pixel.y), 0, height - 1);
  const uint8_t* bytes = &rgba[(static_cast<size_t>(y) * width + x) * kBytesPerPixel];
  return Color::Hex(static_cast<uint32_t>(bytes[0] << 16 | bytes[1] << 8 | bytes[2]));
}

Problem Screenshot::SavePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels without copying them, so it must not outlive rgba. Saving only
  // reads them, hence the const_cast.
  const SurfaceHandle surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                         width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
  if (surface && IMG_SavePNG(surface.get(), file.c_str()) == 0) return std::nullopt;
  return fmt::format("Cannot write {}: {}", file.string(), SDL_GetError());
}

}  // namespace ember
