// A class of which there is one keeps it in a static `Ref` of its own and sets it when it wakes:
//
//   static inline Ref<Global> Instance;
//   void Global::Awake() { Instance = this; ... }
//
// What some of them need beyond that is written here, once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace ember {

// The wake of a manager that lasts: the first copy becomes `instance`, and a later one destroys its
// own object. Whether `self` is the one.
template <class T>
bool KeepFirstInstance(Ref<T>& instance, T& self) {
  if (instance && instance.Get() != &self) {
    self.object->Destroy();
    return false;
  }
  instance = &self;
  return true;
}

// Every `T` in the scene, then every one kept across scenes; inactive ones too.
template <class T>
std::vector<T*> FindAllInstances() {
  std::vector<T*> all = World::Get().SceneRoot().GetAllInChildren<T>();
  for (T* kept : World::Get().KeptRoot().GetAllInChildren<T>()) all.push_back(kept);
  return all;
}

// For one that no scene has brought: an object of its own, which outlives scene loads.
template <class T>
T& MakeKeptInstance(std::string name) {
  return World::Get().KeptRoot().AddChild(std::move(name)).template Add<T>();
}

}  // namespace ember
