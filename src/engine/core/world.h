// All the objects there are: the current scene, those kept across scenes, and the lists of
// components that each step of the frame visits.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/catalog.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace ember {

class World {
 public:
  explicit World(const Catalog& catalog);
  ~World();

  static World& Get() { return *current_; }

  Object& SceneRoot() { return *scene_; }
  Object& KeptRoot() { return *kept_; }
  const std::string& SceneName() const { return scene_->name; }

  // The scene is replaced at the beginning of the next frame. An unknown name is reported and
  // changes nothing.
  void LoadScene(std::string_view name);
  // The current scene runs on for a moment, long enough to show that it is loading.
  void LoadSceneInBackground(std::string_view name);
  bool IsLoading() const { return framesUntilLoad_ > 0; }

  // Raised between the end of the old scene and the building of the new one.
  Event<> onSceneUnloaded;
  // Raised once the new scene has woken, before its first frame.
  Event<> onSceneLoaded;

  // Builds a template asleep, and places it at `position` under `parent` (the scene's root when
  // null). It wakes there, unless `active` is false.
  Object& Instantiate(const Template& source, Object* parent = nullptr, Vec2 position = Vec2(0),
                      bool active = true);

  // These search active objects only, and the whole tree: keep what they find.
  Object* FindWithTag(std::string_view tag);
  template <class T>
  T* FindComponent() {
    const Object* found = FindActive([](const Object& each) { return each.Get<T>() != nullptr; });
    return found != nullptr ? found->Get<T>() : nullptr;
  }

 private:
  friend class Component;
  friend class Engine;
  friend class Object;

  static Object* NewRoot(std::string name, bool active);

  Object* FindActive(const std::function<bool(const Object&)>& matches);
  void RequestScene(std::string_view name, int frames);

  void Enrol(Component& component);
  void Withdraw(Component& component);

  void SwitchSceneIfDue();
  void StartNewComponents();
  void FixedUpdate();
  void Update();
  void Animate();
  void LateUpdate();
  void ReleaseDestroyed() { graveyard_.clear(); }
  void Broadcast(const std::function<void(Component&)>& tell);

  static inline World* current_ = nullptr;

  const Catalog& catalog_;
  Object* scene_;  // Owned, as is the next: destroying an object hands it to the graveyard.
  Object* kept_;
  std::string nextScene_;
  int framesUntilLoad_ = 0;

  Roster<Component> starting_;
  std::array<Roster<Component>, Component::kStepCount> steps_;
  std::vector<Component*> scratch_;
  std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace ember
