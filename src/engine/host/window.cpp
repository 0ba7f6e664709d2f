/*
 * Runs the game from opening the window to the exit status. RunInWindow opens a Display and builds
 * a Host on it, whose Run loops until the engine quits. In each round the Pacer says how many
 * steps are due, then events are handled, the picture is fitted, the engine steps and the result
 * is drawn once, however many steps there were. FitPicture gives Framing and InputFeed matching
 * measures, so that a touch lands on what is drawn there.
 */
#include "engine/host/window.h"

#include <chrono>
#include <random>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/host/device.h"
#include "engine/host/display.h"
#include "engine/host/framing.h"
#include "engine/host/input_feed.h"
#include "engine/render/painter.h"
#include "engine/render/sdl_handle.h"
#include "engine/render/stage.h"
#include "engine/render/textures.h"

namespace ember {
namespace {

constexpr float kVibrationStrength = 0.7f;
constexpr Uint32 kVibrationMilliseconds = 120;

// Keeps the game at its own speed, whatever the display's is.
class Pacer {
 public:
  // Sleeps until a frame is due, and says how many are. Time lost to a long stall is not made up.
  int WaitForFrames() {
    std::this_thread::sleep_until(due_);
    const auto now = Clock::now();
    // One frame for the moment just reached, plus the whole frames missed since. At 60 a second,
    // waking 40 ms late gives 1 + 2 = 3, and due_ then moves on by 50 ms.
    const auto frames = 1 + (now - due_) / kFrame;
    if (frames > kMostAtOnce) {
      // Too far behind, so the schedule starts afresh from now. Being 100 ms late makes 7 frames,
      // of which 4 are played; 500 ms makes 31, which counts as a stall and plays 1.
      due_ = now + kFrame;
      return frames > kStall ? 1 : kMostAtOnce;
    }
    // Counted from due_ and not from now, so that small delays in waking do not add up.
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

uint64_t FreshSeed() {
  std::random_device entropy;
  // Each call yields 32 bits, so two of them fill the seed.
  return uint64_t{entropy()} << 32 | entropy();
}

class Host {
 public:
  Host(SDL_Window* window, SDL_Renderer* device, const WindowOptions& options)
      : window_(window), device_(device), engine_({.home = options.home, .seed = FreshSeed()}) {
    // Only a window without a size of its own is held to the portrait shape.
    Framing::Get().SetPortrait(!options.size);
  }

  int Run(const std::function<void(Engine&)>& setup) {
    // Comes before setup, so that the first scene already finds the real screen size.
    FitPicture();
    setup(engine_);
    PlayFrames(1);
    // Nothing that the first picture can do without holds it up.
    ConnectDevices();
    // The Pacer is made only here, so time spent on setup and on connecting devices does not count
    // as missed frames.
    for (Pacer pacer; !engine_.IsQuitting();) PlayFrames(pacer.WaitForFrames());
    engine_.SetFocus(false);
    return engine_.ExitStatus();
  }

 private:
  void ConnectDevices() {
    if (const Sprite* icon = FindSprite("app_icon")) {
      SDL_SetWindowIcon(window_, CutOut(*icon->page, icon->pictures.at(0).patches.at(0)).get());
    }
    Mixer::Get().OpenSpeakers();

    // If SDL cannot tell, or says 0, the default of Device stays.
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) {
      Device::Get().dotsPerInch = dpi;
    }
    Device::Get().setVerticalSync = [device = device_](bool on) {
      if (SDL_RenderSetVSync(device, on ? 1 : 0) != 0)
        Log("Vertical sync stays: {}", SDL_GetError());
    };
    // The game may have asked before the window could.
    Device::Get().setVerticalSync(Device::Get().verticalSync);
    Device::Get().openPage = [](const std::string& url) {
      if (SDL_OpenURL(url.c_str()) != 0) LogFailure("Cannot open {}: {}", url, SDL_GetError());
    };
    haptics_.emplace(SDL_INIT_HAPTIC);
    if (*haptics_ && SDL_NumHaptics() > 0) motor_.reset(SDL_HapticOpen(0));
    // Without a working motor the callback stays unset, and Vibrate merely counts.
    if (motor_ && SDL_HapticRumbleInit(motor_.get()) == 0) {
      Device::Get().vibrate = [motor = motor_.get()] {
        SDL_HapticRumblePlay(motor, kVibrationStrength, kVibrationMilliseconds);
      };
    }
  }

  void PlayFrames(int count) {
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
    FitPicture();
    // Asked before each step, so a quit from an event or from a step drops the frames still due.
    for (int i = 0; i < count && !engine_.IsQuitting(); ++i) engine_.Step();
    // The engine is still stepped while minimised; only the drawing is left out.
    if (minimised_) return;
    painter_.Begin(Framing::Get().Picture());
    Stage::Get().Draw(painter_);
    painter_.End();
    SDL_RenderPresent(device_);
    // bench/run times a launch by these two lines.
    const bool newScene = shownScene_ != World::Get().SceneName();
    shownScene_ = World::Get().SceneName();
    if (newScene) Log("Showing {}", shownScene_);
    // Done after the picture is presented, so that loading does not delay it.
    painter_.LoadPreloaded();
    if (newScene) Log("Running {}", shownScene_);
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
      default:
        return;  // The picture is fitted every frame.
    }
  }

  void SetMinimised(bool minimised) {
    // The engine hears only of changes: a window that is restored and then maximised resumes it
    // once.
    if (std::exchange(minimised_, minimised) != minimised) engine_.SetPaused(minimised);
  }

  // On a dense screen a point of the window is several pixels.
  void FitPicture() {
    glm::ivec2 pixels(0);
    glm::ivec2 points(0);
    SDL_GetRendererOutputSize(device_, &pixels.x, &pixels.y);
    SDL_GetWindowSize(window_, &points.x, &points.y);
    // A window with no real size would bring a division by zero below, so the last good mapping
    // stays.
    if (std::min({pixels.x, pixels.y, points.x, points.y}) < 2) return;

    Framing::Get().SetWindowSize(pixels);
    const Rect picture = Framing::Get().Picture();
    // With 800 by 1200 pixels on 400 by 600 points the density is 2. If the picture fills the
    // window, the point (100, 50) becomes (200, 1100), because the engine measures y upwards from
    // the bottom. Bars beside the picture are taken off through picture.min.x.
    const Vec2 density = Vec2(pixels) / Vec2(points);
    input_.SetMapping(points,
                      Affine::From({-picture.min.x, picture.max.y}, 0, {density.x, -density.y}));
  }

  SDL_Window* window_;
  SDL_Renderer* device_;
  // The order matters, as members are destroyed from the last to the first: the engine goes before
  // the motor that the vibrate callback points to, and the motor closes before the haptic
  // subsystem.
  std::optional<SdlSubsystem> haptics_;
  Handle<SDL_Haptic, SDL_HapticClose> motor_;
  Engine engine_;
  Painter painter_{device_};
  InputFeed input_;
  std::string shownScene_;
  bool minimised_ = false;
};

}  // namespace

int RunInWindow(const WindowOptions& options, const std::function<void(Engine&)>& setup) {
  // Outlives the Host, which holds plain pointers to its window and device.
  const Display display(options);
  return display ? Host(display.Window(), display.Device(), options).Run(setup) : EXIT_FAILURE;
}

std::filesystem::path UserDataFolder() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one both give an empty path, and so fall through to the next
    // choice.
    return std::filesystem::path(value != nullptr ? value : "");
  };
  if (const auto chosen = variable("EMBERWAKE_HOME"); !chosen.empty()) return chosen;
  if (const auto data = variable("XDG_DATA_HOME"); !data.empty()) return data / "emberwake";
  return variable("HOME") / ".local/share/emberwake";
}

}  // namespace ember
