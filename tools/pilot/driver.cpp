/*
 * Builds the engine on a locked data folder, puts its clock under manual control and plays the
 * game one frame at a time. Constructing a Driver takes the lock, and Start then runs the program
 * until its boot scene has changed. Waits, taps, drags and keys all come down to Step, which
 * throws a Failure when the game has stopped with an error, so any of them can end that way.
 */
#include "pilot/driver.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "apps/local_backend.h"
#include "data/saves/saves_kept.h"
#include "engine/core/mailbox.h"
#include "engine/core/world.h"
#include "engine/storage/clock.h"
#include "engine/storage/settings.h"
#include "services/backend/connectivity.h"

namespace ember::pilot {
namespace {

using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

constexpr float kLongestBoot = 20;
constexpr auto kLongestProbe = 20s;
constexpr int kTapFrames = 3;

int FramesIn(float seconds) {
  return static_cast<int>(std::lround(seconds * Time::kFramesPerSecond));
}

int FreeLoopbackPort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0 in the address, which has the system choose one, and getsockname reads back
  // which.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  const bool bound = bind(probe, generic, length) == 0 && getsockname(probe, generic, &length) == 0;
  close(probe);
  if (!bound) throw Failure("there is no free port on loopback");
  return ntohs(address.sin_port);
}

}  // namespace

// The script's dice get a seed derived from the game's: 1 gives 38, and the same seed repeats the
// same choices.
Driver::Driver(Options options) : options_(std::move(options)), dice_(options_.seed * 31 + 7) {
  if (options_.home.empty()) options_.home = temporaryHome_.emplace().Path();
  const std::filesystem::path wanted = FolderLock::Normal(options_.home);
  std::string unlockable;
  lock_ = options_.beside ? FolderLock::TakeOrOneBeside(wanted, "--home")
                          : FolderLock::Take(wanted, &unlockable);
  if (!lock_ && options_.beside) throw Failure("no data folder is free");
  // Take can fail in two ways: an empty `unlockable` is read as a folder in use, and text in it as
  // the reason why it cannot be locked.
  if (!lock_ && unlockable.empty()) throw Failure(FolderLock::InUse(wanted, "--home"));
  if (!lock_) throw Failure(unlockable + ", or choose another folder with --home.");
  options_.home = lock_->Folder();
  OfferLocalBackend(wanted);
  Start();
}

void Driver::Start() {
  engine_ = std::make_unique<Engine>(
      EngineConfig{.home = options_.home,
                   .assets = options_.assets,
                   .seed = options_.seed,
                   .screenSize = options_.size.value_or(WindowSizeOf(options_.program))});
  engine_->Clock().SetManual(true);
  if (options_.date) engine_->Clock().Set(*options_.date);
  // A backend of its own, so that scripts that run side by side do not meet; a game started later
  // on the folder looks for the usual one.
  engine_->Settings().SetIntForThisRun(kLocalBackendPortSetting,
                                       options_.port != 0 ? options_.port : FreeLoopbackPort());
  if (!lock_->BesideBecause().empty()) SavesKept::Get().Tell(lock_->BesideBecause());

  InstallGame(*engine_, options_.program);
  Step();
  const std::string bootScene = World::Get().SceneName();
  AwaitNetwork();
  if (!WaitFor([&] { return World::Get().SceneName() != bootScene; }, kLongestBoot)) {
    throw Failure("the game did not get past its boot scene");
  }
}

// Frames run far faster than the network here. Holding them until a probe of our own has come back
// lets the game's probe arrive in the same frame in every run.
void Driver::AwaitNetwork() {
  // Shared with the callback, because the answer may come after the deadline has ended this
  // function.
  const auto answered = std::make_shared<bool>(false);
  ProbeConnectivity(World::Get().KeptRoot(), [answered](bool) { *answered = true; });
  for (const auto deadline = WallClock::now() + kLongestProbe;
       !*answered && WallClock::now() < deadline;) {
    std::this_thread::sleep_for(1ms);
    engine_->Mailbox()->Deliver();
  }
}

void Driver::Restart(std::optional<DateTime> date) {
  // The clock belongs to the engine, so it is read before the engine is destroyed. The lock, the
  // dice and the pacing outlive the restart.
  options_.date = date.value_or(engine_->Clock().Now());
  engine_.reset();
  Start();
}

void Driver::Step() {
  if (nextFrame_) {
    // Each due time follows from the last one and not from now, so frames that ran late are made
    // up for by shorter sleeps.
    std::this_thread::sleep_until(*nextFrame_);
    *nextFrame_ += WallClock::duration(1s) / Time::kFramesPerSecond;
  }
  playFrame(*engine_);
  if (engine_->ExitStatus() != 0) throw Failure("the game stopped with a failure");
}

void Driver::SetPaced(bool paced) {
  nextFrame_ = paced ? std::optional(WallClock::now()) : std::nullopt;
}

void Driver::Wait(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Driver::WaitFor(const std::function<bool()>& done, float seconds) {
  // `done` is asked before the first frame and again after the last, so zero seconds checks once
  // and plays nothing.
  for (int frames = FramesIn(seconds); !done(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Tap(Vec2 point) {
  Finger(TouchPhase::Began, point);
  for (int frame = 0; frame < kTapFrames; ++frame) Step();
  Finger(TouchPhase::Ended, point);
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Finger(TouchPhase::Began, from);
  Step();
  // At least one move, so that a drag of zero seconds still passes through `to`. With 4 frames the
  // finger goes 0.25, 0.5, 0.75 and 1 of the way.
  const int frames = std::max(1, FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    Finger(TouchPhase::Moved,
           Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  Finger(TouchPhase::Ended, to);
  Step();
}

void Driver::Press(Key key) {
  for (const bool down : {true, false}) {
    Input::Get().ReportKey(key, down);
    Step();
  }
}

}  // namespace ember::pilot
