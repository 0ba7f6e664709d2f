#include "engine/host/window.h"

#include <chrono>
#include <random>
#include <thread>

#include <SDL_image.h>

#include "engine/audio/mixer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/device.h"
#include "engine/host/framing.h"
#include "engine/host/input_feed.h"
#include "engine/render/painter.h"
#include "engine/render/sdl_handle.h"
#include "engine/render/stage.h"

namespace ember {
namespace {

constexpr float kUsualAspect = 9.0f / 16;
constexpr float kShareOfDesktop = 0.92f;  // Leaves room for the title bar.
constexpr glm::ivec2 kSmallestWindow{180, 320};

constexpr float kVibrationStrength = 0.7f;
constexpr Uint32 kVibrationMilliseconds = 120;

// Keeps the game at its own speed, whatever the display's is.
class Pacer {
 public:
  // Sleeps until a frame is due, and says how many are. Time lost to a long stall is not made up.
  int WaitForFrames() {
    std::this_thread::sleep_until(due_);
    const auto now = Clock::now();
    const auto frames = 1 + (now - due_) / kFrame;
    if (frames > kMostAtOnce) {
      due_ = now + kFrame;
      return frames > kStall ? 1 : kMostAtOnce;
    }
    due_ += frames * kFrame;
    return static_cast<int>(frames);
  }

 private:
  using Clock = std::chrono::steady_clock;

  static constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / Time::kFramesPerSecond};
  static constexpr int kMostAtOnce = 4;
  static constexpr int kStall = 10;

  Clock::time_point due_ = Clock::now();
};

// When it finds no display, SDL quietly falls back on drivers that show nothing.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr ||
         (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

WindowHandle OpenWindow(const WindowOptions& options) {
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop;
  const float height = std::min(room.y, room.x / kUsualAspect);
  const glm::ivec2 size =
      glm::min(options.size.value_or(Vec2(height * kUsualAspect, height)), room);

  const auto open = [&](Uint32 flags) {
    return WindowHandle(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                         flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  };
  WindowHandle window = open(SDL_WINDOW_OPENGL);
  if (!window) window = open(0);
  if (window) SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
  return window;
}

RendererHandle OpenRenderer(SDL_Window* window) {
  RendererHandle device(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (device) return device;
  Log("Drawing in software: {}", SDL_GetError());
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return RendererHandle(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

SurfaceHandle CutOut(const Sprite* sprite) {
  if (sprite == nullptr) return nullptr;
  const SurfaceHandle page(IMG_Load(sprite->page->file.c_str()));
  if (!page) return nullptr;
  const glm::ivec2 min = glm::round(sprite->uv.At({0, 1}) * sprite->page->size);
  const glm::ivec2 max = glm::round(sprite->uv.At({1, 0}) * sprite->page->size);
  const SDL_Rect area{min.x, min.y, max.x - min.x, max.y - min.y};
  SurfaceHandle cut(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_SetSurfaceBlendMode(page.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(page.get(), &area, cut.get(), nullptr);
  return cut;
}

uint64_t FreshSeed() {
  std::random_device entropy;
  return uint64_t{entropy()} << 32 | entropy();
}

class Host {
 public:
  Host(SDL_Window* window, SDL_Renderer* device, bool letterboxed)
      : window_(window), device_(device) {
    Framing::Get().SetPortrait(letterboxed);
  }

  int Run(const std::function<void(Engine&)>& setup) {
    FitPicture();
    setup(engine_);
    PlayFrames(1);
    // Nothing that the first picture can do without holds it up.
    ConnectDevices();
    for (Pacer pacer; !engine_.IsQuitting();) PlayFrames(pacer.WaitForFrames());
    engine_.SetFocus(false);
    return engine_.ExitStatus();
  }

 private:
  void ConnectDevices() {
    if (const SurfaceHandle icon = CutOut(FindSprite("app_icon"))) {
      SDL_SetWindowIcon(window_, icon.get());
    }
    Mixer::Get().OpenSpeakers();

    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) {
      Device::Get().dotsPerInch = dpi;
    }
    Device::Get().openPage = [](const std::string& url) {
      if (SDL_OpenURL(url.c_str()) != 0) LogFailure("Cannot open {}: {}", url, SDL_GetError());
    };
    if (haptics_ && SDL_NumHaptics() > 0) motor_.reset(SDL_HapticOpen(0));
    if (motor_ && SDL_HapticRumbleInit(motor_.get()) == 0) {
      Device::Get().vibrate = [motor = motor_.get()] {
        SDL_HapticRumblePlay(motor, kVibrationStrength, kVibrationMilliseconds);
      };
    }
  }

  void PlayFrames(int count) {
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
    FitPicture();
    for (int i = 0; i < count && !engine_.IsQuitting(); ++i) engine_.Step();
    if (minimised_) return;
    painter_.Begin(Framing::Get().Picture());
    Stage::Get().Draw(painter_);
    painter_.End();
    SDL_RenderPresent(device_);
  }

  void Dispatch(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return engine_.Quit();
    if (event.type != SDL_WINDOWEVENT) return input_.Handle(event);
    switch (event.window.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        return engine_.SetFocus(true);
      case SDL_WINDOWEVENT_FOCUS_LOST:
        input_.CancelTouches();
        return engine_.SetFocus(false);
      case SDL_WINDOWEVENT_MINIMIZED:
        return SetMinimised(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        return SetMinimised(false);
    }
  }

  void SetMinimised(bool minimised) {
    if (std::exchange(minimised_, minimised) != minimised) engine_.SetPaused(minimised);
  }

  // On a dense screen a point of the window is several pixels.
  void FitPicture() {
    glm::ivec2 pixels(0);
    glm::ivec2 points(0);
    SDL_GetRendererOutputSize(device_, &pixels.x, &pixels.y);
    SDL_GetWindowSize(window_, &points.x, &points.y);
    if (std::min({pixels.x, pixels.y, points.x, points.y}) < 2) return;

    Framing::Get().SetWindowSize(pixels);
    const Rect picture = Framing::Get().Picture();
    const Vec2 density = Vec2(pixels) / Vec2(points);
    input_.SetMapping(points,
                      Affine::From({-picture.min.x, picture.max.y}, 0, {density.x, -density.y}));
  }

  SDL_Window* window_;
  SDL_Renderer* device_;
  SdlSubsystem haptics_{SDL_INIT_HAPTIC};
  Handle<SDL_Haptic, SDL_HapticClose> motor_;
  Engine engine_{{.home = UserDataFolder(), .seed = FreshSeed()}};
  Painter painter_{device_};
  InputFeed input_;
  bool minimised_ = false;
};

}  // namespace

int RunInWindow(const WindowOptions& options, const std::function<void(Engine&)>& setup) {
  SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  const SdlSubsystem video(SDL_INIT_VIDEO);
  if (!video || !HasDisplay()) {
    LogFailure("{} needs a display, and there is none", options.title);
    return EXIT_FAILURE;
  }
  const WindowHandle window = OpenWindow(options);
  const RendererHandle device = window ? OpenRenderer(window.get()) : nullptr;
  if (!device) {
    LogFailure("Cannot open a window: {}", SDL_GetError());
    return EXIT_FAILURE;
  }
  return Host(window.get(), device.get(), !options.size).Run(setup);
}

std::filesystem::path UserDataFolder() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::filesystem::path(value != nullptr ? value : "");
  };
  if (const auto chosen = variable("EMBERWAKE_HOME"); !chosen.empty()) return chosen;
  if (const auto data = variable("XDG_DATA_HOME"); !data.empty()) return data / "emberwake";
  return variable("HOME") / ".local/share/emberwake";
}

}  // namespace ember
