// The frame loop and what lives as long as it does. There is one engine at a time. It needs no
// window: the host, a script or a test hands it its folders, its seed and its input, and steps it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"

namespace ember {

class Catalog;
class Clock;
class Mailbox;
class Resources;
class Settings;
class World;

// A service that takes part in the frame. The hooks are listed in the order in which they run.
class System : public Referable {
 public:
  virtual void OnInput() {}
  virtual void OnServices() {}
  // After FixedUpdate; not at time scale 0.
  virtual void OnPhysics() {}
  virtual void OnTweens() {}
  // After LateUpdate.
  virtual void OnFrameEnd() {}
};

// The folders beside the running program: the source tree's assets, and what was baked from them.
std::filesystem::path DefaultAssetsFolder();
std::filesystem::path DefaultBakedFolder();

struct EngineConfig {
  std::filesystem::path home;  // Saves and settings.
  std::filesystem::path assets = DefaultAssetsFolder();
  std::filesystem::path baked = DefaultBakedFolder();
  uint64_t seed = 1;
  Vec2 screenSize{540, 960};
};

class Engine {
 public:
  explicit Engine(EngineConfig config);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Get() { return *current_; }

  // Plays one frame, without drawing it.
  void Step();

  // The engine's one `T`, made when it is first asked for. Services outlive every object, and end
  // in the reverse order of their making.
  template <class T>
  T& Service() {
    static const size_t index = serviceKinds_++;
    if (index >= services_.size() || services_[index] == nullptr) {
      auto service = std::make_shared<T>();
      if constexpr (std::is_base_of_v<System, T>) systems_.push_back(service.get());
      Adopt(index, std::move(service));
    }
    return *static_cast<T*>(services_[index]);
  }

  const EngineConfig& Config() const { return config_; }
  ember::Catalog& Catalog() { return *catalog_; }
  ember::Resources& Resources() { return *resources_; }
  ember::Settings& Settings() { return *settings_; }
  ember::Clock& Clock() { return *clock_; }
  // Shared, so that a thread that outlives the engine still has somewhere to post.
  const std::shared_ptr<ember::Mailbox>& Mailbox() { return mailbox_; }

  // In pixels.
  Vec2 ScreenSize() const { return config_.screenSize; }
  void SetScreenSize(Vec2 size);
  Event<> onScreenResized;

  // Tells every active component; losing the focus also writes the settings.
  void SetFocus(bool hasFocus);
  void SetPaused(bool paused);

  // Asks whoever steps the engine to stop.
  void Quit() { quitting_ = true; }
  // Reports why the game cannot go on, and quits with a failure status.
  void Fail(std::string_view message);
  bool IsQuitting() const { return quitting_; }
  int ExitStatus() const { return exitStatus_; }

 private:
  friend Random& GameRandom();
  friend Random& CosmeticRandom();

  void Adopt(size_t index, std::shared_ptr<void> service);
  void RunSystems(void (System::*hook)());
  void StepPhysics();

  static inline Engine* current_ = nullptr;
  static inline size_t serviceKinds_ = 0;

  EngineConfig config_;
  Random gameRandom_;
  Random cosmeticRandom_;
  std::unique_ptr<ember::Catalog> catalog_;
  std::unique_ptr<ember::Resources> resources_;
  std::unique_ptr<ember::Settings> settings_;
  std::unique_ptr<ember::Clock> clock_;
  std::shared_ptr<ember::Mailbox> mailbox_;
  std::unique_ptr<World> world_;

  std::vector<void*> services_;
  std::vector<std::shared_ptr<void>> ownedServices_;
  std::vector<System*> systems_;

  float physicsDebt_ = 0;
  bool hasFocus_ = true;
  bool quitting_ = false;
  int exitStatus_ = 0;
};

}  // namespace ember
