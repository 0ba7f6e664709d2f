// The real game without a window, and the hands that play it: frames, a finger and keys.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "content/game.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/storage/date_time.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/temporary_folder.h"

namespace ember::pilot {

// What a line of a script found instead of what it asked for.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  std::filesystem::path home;  // A fresh temporary folder when empty.
  std::filesystem::path assets = DefaultAssetsFolder();
  std::optional<Vec2> size;  // That of the program's window when empty.
  uint64_t seed = 1;
  std::optional<DateTime> date;
  Program program = Program::Game;
  int port = 0;  // Of the local backend; a free one when 0.
  // When another program holds `home`, play on the first free folder beside it, as the game does,
  // rather than refuse.
  bool beside = false;
};

class Driver {
 public:
  // Holds the data folder, starts the program, and plays until its boot scene has given way.
  explicit Driver(Options options);

  // Quits and starts again on the same data folder, at the same moment unless one is given.
  void Restart(std::optional<DateTime> date = std::nullopt);

  void Step();
  void Wait(float seconds);
  // Plays until `done`; false if `seconds` pass first.
  bool WaitFor(const std::function<bool()>& done, float seconds);
  // Keeps game time to the wall clock, for scripts that talk to other processes.
  void SetPaced(bool paced);

  // Points are in screen pixels, from the bottom left.
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds);
  void Press(Key key);
  // One report of the finger, for the next frame.
  void Finger(TouchPhase phase, Vec2 point) { Input::Get().ReportTouch(0, phase, point); }

  // Plays one frame. A benchmark puts its stopwatch and its window here.
  std::function<void(Engine&)> playFrame = &Engine::Step;

  // For the script's own choices, which must not draw on the game's generator.
  Random& Dice() { return dice_; }

 private:
  void Start();
  void AwaitNetwork();

  Options options_;
  std::optional<TemporaryFolder> temporaryHome_;
  std::optional<FolderLock> lock_;
  std::unique_ptr<Engine> engine_;
  Random dice_;
  std::optional<std::chrono::steady_clock::time_point> nextFrame_;
};

}  // namespace ember::pilot
