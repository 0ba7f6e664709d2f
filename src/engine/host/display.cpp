/*
 * Opens SDL's video, a window and a renderer in that order, since each needs the one before. If a
 * step fails, device_ stays empty, which is what makes the Display read as false. The handles are
 * members in the same order, so they close in reverse.
 */
#include "engine/host/display.h"

#include "engine/core/log.h"
#include "engine/host/kept_heap.h"

namespace ember {
namespace {

constexpr float kUsualAspect = 9.0f / 16;
constexpr float kShareOfDesktop = 0.92f;  // Leaves room for the title bar.
constexpr glm::ivec2 kSmallestWindow{180, 320};

// When it finds no display, SDL quietly falls back on drivers that show nothing.
bool HasDisplay() {
  // Call this only once video has started: before that SDL returns null, which a string_view must
  // not be built from.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named by the hint is accepted, even one that shows nothing.
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr ||
         (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

WindowHandle OpenWindow(const WindowOptions& options) {
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop;
  // A desktop of 1920 by 1080 leaves room for 1766.4 by 993.6; height is the tighter limit, so the
  // window becomes 558 by 993.
  const float height = std::min(room.y, room.x / kUsualAspect);
  const glm::ivec2 size =
      glm::min(options.size.value_or(Vec2(height * kUsualAspect, height)), room);

  const auto open = [&](Uint32 flags) {
    return WindowHandle(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                         flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  };
  WindowHandle window = open(SDL_WINDOW_OPENGL);
  // Where there is no OpenGL the first attempt fails, and a plain window still serves the software
  // renderer.
  if (!window) window = open(0);
  if (window) SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
  return window;
}

RendererHandle OpenRenderer(SDL_Window* window) {
  RendererHandle device(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (device) return device;
  Log("Drawing in software: {}", SDL_GetError());
  // Keeps SDL from showing the software picture through the 3D acceleration that has just failed.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return RendererHandle(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

}  // namespace

Display::Display(const WindowOptions& options) {
  KeepFreedHeap();
  SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
  // With these two off, one press does not arrive both as a touch and as a mouse click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  if (!video_.emplace(SDL_INIT_VIDEO) || !HasDisplay()) {
    LogFailure("{} needs a display, and there is none", options.title);
    return;
  }
  // Must be set before the window is created.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_ = OpenWindow(options);
  if (window_) device_ = OpenRenderer(window_.get());
  if (!device_) LogFailure("Cannot open a window: {}", SDL_GetError());
}

}  // namespace ember
