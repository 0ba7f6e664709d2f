// The base of a component of which there is one, made on demand if no scene has brought it. `T`
// names itself in `kName`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/single_instance.h"

namespace ember {

template <class T>
class OvrinSingletonPersistent : public Component {
 public:
  // One that has to be made gets an object of its own, which outlives scene loads.
  static T& Instance() {
    if (!instance) {
      const std::vector<T*> found = FindAllInstances<T>();
      instance = found.empty() ? &MakeKeptInstance<T>(std::string(T::kName)) : found.front();
    }
    return *instance;
  }

  void Awake() override { KeepFirstInstance(instance, static_cast<T&>(*this)); }

 protected:
  static inline Ref<T> instance;

 private:
  // Only `T` itself can be made from this.
  OvrinSingletonPersistent() = default;
  friend T;
};

}  // namespace ember
