/*
 * Builds the engine's parts, plays frames and takes everything down in order. Step fixes the
 * sequence in which systems, mail, components and scheduled tasks run, and the rest of the program
 * reaches the engine through current_. Services are made on demand, so the lists of them can grow
 * in the middle of a frame.
 */
#include "engine/core/engine.h"

#include "engine/core/catalog.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/mailbox.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/storage/clock.h"
#include "engine/storage/resources.h"
#include "engine/storage/settings.h"

namespace ember {
namespace {

// A process that is killed writes nothing on its way out, and the next run must still not start its
// clock earlier than this one has shown.
constexpr uint64_t kClockFlushFrames = 60 * Time::kFramesPerSecond;

// Programs land in build/<preset>/bin/.
std::filesystem::path BuildFolder() {
  // With the error code a failed read gives an empty path instead of an exception.
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
}

}  // namespace

std::filesystem::path DefaultAssetsFolder() {
  return BuildFolder().parent_path().parent_path() / "assets";
}

std::filesystem::path DefaultBakedFolder() { return BuildFolder() / "baked"; }

Random& GameRandom() { return Engine::Get().gameRandom_; }

Random& CosmeticRandom() { return Engine::Get().cosmeticRandom_; }

// The later members read config_, not the parameter, which has been moved from by then. The two
// generators get different seeds, so cosmetic draws do not shift the game's sequence.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      gameRandom_(config_.seed),
      cosmeticRandom_(~config_.seed),
      catalog_(std::make_unique<ember::Catalog>()),
      resources_(std::make_unique<ember::Resources>(config_.assets / "Resources")),
      settings_(std::make_unique<ember::Settings>(config_.home / "settings.json")),
      clock_(std::make_unique<ember::Clock>(config_.home)),
      mailbox_(std::make_shared<ember::Mailbox>()),
      world_(std::make_unique<World>(*catalog_)) {
  current_ = this;
  Time::Reset();
}

Engine::~Engine() {
  // Components hear of the quit while the world is whole. The world goes next, while services
  // still exist, and current_ stays set so that destructors can reach the engine.
  world_->Broadcast(&Component::OnApplicationQuit);
  world_.reset();
  while (!ownedServices_.empty()) ownedServices_.pop_back();
  settings_->Flush(Durability::OnDisk);
  current_ = nullptr;
}

void Engine::Step() {
  Time::Advance();
  // A manual clock moves by exactly one frame's length, whatever real time has passed.
  if (clock_->IsManual()) clock_->Advance(1.0 / Time::kFramesPerSecond);
  world_->SwitchSceneIfDue();

  // Input comes first, so that everything later in the frame sees the same touches and keys.
  Service<Input>().BeginFrame();
  RunSystems(&System::OnInput);
  mailbox_->Deliver();
  RunSystems(&System::OnServices);
  // Ahead of physics and Update, so Start comes before a component's first FixedUpdate.
  world_->StartNewComponents();
  StepPhysics();
  world_->Update();
  Service<Scheduler>().Tick();
  RunSystems(&System::OnTweens);
  world_->Animate();
  world_->LateUpdate();
  RunSystems(&System::OnFrameEnd);
  world_->ReleaseDestroyed();

  if (Time::Frame() % Time::kFramesPerSecond == 0) settings_->Flush();
  if (Time::Frame() % kClockFlushFrames == 0) clock_->Flush();
}

void Engine::StepPhysics() {
  // The debt counts fixed steps and carries its fraction over: at half a step per frame, physics
  // runs every second frame, and a debt of 2.5 runs two steps and leaves 0.5.
  for (physicsDebt_ += Time::Delta() / Time::kFixedDelta; physicsDebt_ >= 1; physicsDebt_ -= 1) {
    world_->FixedUpdate();
    RunSystems(&System::OnPhysics);
  }
}

// By index, because a hook may ask for a system that has not been made yet.
void Engine::RunSystems(void (System::*hook)()) {
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (size_t i = 0; i < systems_.size(); ++i) (systems_[i]->*hook)();
}

void Engine::Adopt(size_t index, std::shared_ptr<void> service) {
  // Indices come from a counter shared by all engines, so this one may skip some. The gaps stay
  // null, which Service takes as not made yet.
  if (index >= services_.size()) services_.resize(index + 1);
  services_[index] = service.get();
  // A service that asks for another in its constructor is adopted after it, and so is destroyed
  // before it.
  ownedServices_.push_back(std::move(service));
}

void Engine::SetScreenSize(Vec2 size) {
  if (size == config_.screenSize) return;
  // Stored before the event, so listeners that ask for ScreenSize get the new one.
  config_.screenSize = size;
  onScreenResized();
}

void Engine::SetFocus(bool hasFocus) {
  if (hasFocus == hasFocus_) return;
  hasFocus_ = hasFocus;
  world_->Broadcast([hasFocus](Component& each) { each.OnApplicationFocus(hasFocus); });
  if (hasFocus) return;
  // Written after the broadcast, so settings that components change on losing focus are included.
  settings_->Flush(Durability::OnDisk);
  clock_->Flush();
}

void Engine::SetPaused(bool paused) {
  world_->Broadcast([paused](Component& each) { each.OnApplicationPause(paused); });
}

void Engine::Fail(std::string_view message) {
  LogFailure("{}", message);
  exitStatus_ = 1;
  // This only raises a flag; the current frame still runs to its end.
  Quit();
}

}  // namespace ember
