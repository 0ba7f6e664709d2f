// The game in a real window, as fast as it will go: every screen of the menu, and then battles.

#include <cstdio>
#include <functional>
#include <numeric>

#include "data/tables/level_data_controller.h"
#include "engine/audio/mixer.h"
#include "engine/core/world.h"
#include "engine/host/display.h"
#include "engine/render/painter.h"
#include "engine/render/stage.h"
#include "game/figures.h"
#include "pilot/autopilot.h"
#include "pilot/battles.h"
#include "pilot/script.h"
#include "support/peak_memory.h"

namespace ember {
namespace {

const WindowOptions kWindow{.size = Vec2(540, 960)};
constexpr double kMegabyte = 1e6;
constexpr float kSecondsOfBattle = 12;
constexpr double kWindowPixels = 540.0 * 960;
// A paced battle settles before its processor time is counted, for that long.
constexpr float kSettlingSeconds = 3;
constexpr float kCountedSeconds = 6;

constexpr std::string_view kScreens[] = {"tap Level 1",
                                         "tap Daily Gift",
                                         "tap Online Gifts",
                                         "tap Lucky Box",
                                         "tap Rewards",
                                         "tap Settings",
                                         "tap Endless",
                                         "tap Boss",
                                         "tap Arena",
                                         "tap Hangar\n tap Ships\n tap Ship 6",
                                         "tap Hangar\n tap Left drone",
                                         "tap Hangar\n tap Armour 2",
                                         "tap Quests",
                                         "tap Cards",
                                         "tap Shop"};

struct Battle {
  GameType type;
  int number;
};

// Between them, every sector's sky and the heaviest of the bosses.
constexpr Battle kBattles[] = {{GameType::Campaign, 79}, {GameType::Boss, 3},
                               {GameType::Boss, 8},      {GameType::Endless, 4},
                               {GameType::Endless, 5},   {GameType::Campaign, 20},
                               {GameType::Campaign, 40}, {GameType::Campaign, 70}};

// Each battle is flown by the next ship, with every drone.
int ShipFor(int battle) { return (battle - 1) % kShipCount + 1; }

// What a run of frames took.
struct Tally {
  void Print(std::string_view name) {
    std::ranges::sort(frames);
    const auto report = [name](std::string_view figure, double value) {
      Report(fmt::format("{} {}", name, figure), value);
    };
    report("mean", std::reduce(frames.begin(), frames.end()) / static_cast<double>(frames.size()));
    report("99%", frames[frames.size() * 99 / 100]);
    report("worst", frames.back());
    report("textures", static_cast<double>(textureBytes) / kMegabyte);
    report("sounds", static_cast<double>(soundBytes) / kMegabyte);
    report("batches", batches);
    report("loads", loads);
    report("glyphs", glyphs);
    const auto perFrame = [this](double pixels) {
      return pixels / kWindowPixels / static_cast<double>(frames.size());
    };
    report("windows covered", perFrame(fill.Drawn()));
    report("windows covered blended", perFrame(fill.blended));
    report("windows covered sharp", perFrame(fill.sharp));
    report("clears", static_cast<double>(fill.clears) / static_cast<double>(frames.size()));
  }

  std::vector<double> frames;  // In milliseconds.
  PainterFill fill;            // Of all the frames.
  size_t textureBytes = 0;
  size_t soundBytes = 0;  // Decoded effects.
  int batches = 0;
  int loads = 0;
  int glyphs = 0;
};

// Draws each frame that the driver plays. One that changes the scene is counted apart.
class Viewer {
 public:
  Viewer(const Display& display, pilot::Driver& driver) : device_(display.Device()) {
    driver.playFrame = [this](Engine& engine) { Play(engine); };
  }

  Tally tally;
  double slowestSceneChange = 0;

 private:
  void Play(Engine& engine) {
    const Ref<Object> scene = World::Get().SceneRoot();
    const PainterCosts before = painter_.Costs();
    const Stopwatch watch;
    SDL_PumpEvents();
    engine.Step();
    painter_.Begin({Vec2(0), engine.ScreenSize()});
    Stage::Get().Draw(painter_);
    painter_.End();
    SDL_RenderPresent(device_);
    painter_.LoadPreloaded();
    const double milliseconds = watch.Milliseconds();

    const PainterCosts after = painter_.Costs();
    tally.textureBytes = std::max(tally.textureBytes, after.textureBytes);
    tally.soundBytes = std::max(tally.soundBytes, Mixer::Get().DecodedBytes());
    if (!scene) {
      slowestSceneChange = std::max(slowestSceneChange, milliseconds);
      return;
    }
    tally.frames.push_back(milliseconds);
    const PainterFill& fill = painter_.Fill();
    tally.fill.blended += fill.blended;
    tally.fill.solid += fill.solid;
    tally.fill.sharp += fill.sharp;
    tally.fill.clears += fill.clears;
    tally.batches = std::max(tally.batches, painter_.Batches());
    tally.loads += after.loads - before.loads;
    tally.glyphs += after.glyphsRasterised - before.glyphsRasterised;
  }

  SDL_Renderer* device_;
  Painter painter_{device_};
};

void OpenMenu(pilot::Driver& driver) {
  World::Get().LoadScene("MainScene");
  driver.Wait(0.5f);
}

void VisitScreens(pilot::Driver& driver) {
  for (const std::string_view way : kScreens) {
    const Problem problem =
        pilot::Play(driver, fmt::format("{}\n wait 0.5\n hub\n tap Home\n tap Campaign", way));
    if (problem) throw pilot::Failure(fmt::format("{}: {}", way, *problem));
  }
}

// Says when the processor time of the battle is to be counted, for bench/run to count it.
void FlyCounted(pilot::Driver& driver, Viewer& viewer, std::string_view name) {
  int frame = 0;
  const auto mark = [&] {
    if (frame == static_cast<int>(kSettlingSeconds * Time::kFramesPerSecond)) {
      viewer.tally = {};
      fmt::print("begin {}\n", name);
      std::fflush(stdout);
    }
    ++frame;
    return false;
  };
  pilot::Fly(driver, kSettlingSeconds + kCountedSeconds, mark);
  fmt::print("end {}\n", name);
  std::fflush(stdout);
  std::exchange(viewer.tally, {}).Print(name);
}

// The game in the window that every figure of it is measured in, from the menu on. False if no
// window opens.
bool AtTheMenuInAWindow(const std::function<void(pilot::Driver&, Viewer&)>& play) {
  const Display display(kWindow);
  if (!display) return false;
  SDL_RenderSetVSync(display.Device(), 0);
  pilot::Driver driver({});
  Mixer::Get().OpenSpeakers();
  Viewer viewer(display, driver);
  OpenMenu(driver);
  play(driver, viewer);
  return true;
}

}  // namespace

bool MeasureEmptyWindow() {
  const SdlSubsystem video(SDL_INIT_VIDEO);
  const glm::ivec2 size = *kWindow.size;
  const WindowHandle window(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL));
  const RendererHandle device(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!device) throw std::runtime_error(SDL_GetError());
  SDL_RenderClear(device.get());
  SDL_RenderPresent(device.get());
  Report("peak memory", PeakMegabytes());
  return true;
}

bool MeasureWindowedGame() {
  return AtTheMenuInAWindow([](pilot::Driver& driver, Viewer& viewer) {
    double peak = 0;
    const auto reportPeak = [&peak](std::string_view place) {
      peak = std::max(peak, PeakMegabytes());
      Report(fmt::format("{} peak memory", place), PeakMegabytes());
      ForgetPeakMemory();
    };

    // That change began with nothing loaded, which only a launch does.
    viewer.slowestSceneChange = 0;
    VisitScreens(driver);
    std::exchange(viewer.tally, {}).Print("menu");
    reportPeak("menu");

    // Each battle's peak includes the change into it, and the menu's after it that of the way back.
    for (int count = 1; const auto [type, number] : kBattles) {
      EnterHeavyBattle(driver, type, number, ShipFor(count));
      pilot::Fly(driver, kSecondsOfBattle);
      const std::string battle = fmt::format("battle {}", count++);
      std::exchange(viewer.tally, {}).Print(battle);
      reportPeak(battle);
      OpenMenu(driver);
      viewer.tally = {};
      reportPeak(fmt::format("menu after {}", battle));
    }
    Report("scene change", viewer.slowestSceneChange);
    Report("peak memory", peak);
  });
}

// The pause page draws from the menus' atlas, which a battle does not hold: the frame that first
// opens it loads that atlas, and the battle is held while it does.
bool MeasurePausePage() {
  return AtTheMenuInAWindow([](pilot::Driver& driver, Viewer& viewer) {
    EnterHeavyBattle(driver, GameType::Campaign, 1, 1);
    pilot::Fly(driver, 2);
    viewer.tally = {};
    if (const Problem problem = pilot::Play(driver, "tap Pause\n wait 1")) {
      throw pilot::Failure(*problem);
    }
    std::exchange(viewer.tally, {}).Print("pause");
  });
}

bool MeasurePacedBattles() {
  return AtTheMenuInAWindow([](pilot::Driver& driver, Viewer& viewer) {
    const auto fly = [&](std::string_view name) {
      driver.SetPaced(true);
      FlyCounted(driver, viewer, name);
      driver.SetPaced(false);
      OpenMenu(driver);
    };
    pilot::EnterBattle(driver, GameType::Campaign, 1, GameMode::Easy);
    fly("level 1");
    for (int count = 1; const auto [type, number] : kBattles) {
      EnterHeavyBattle(driver, type, number, ShipFor(count));
      fly(fmt::format("battle {}", count++));
    }
  });
}

}  // namespace ember
