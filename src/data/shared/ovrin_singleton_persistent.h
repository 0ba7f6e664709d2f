// The base of a component of which there is one, made on demand if no scene has brought it.
#pragma once

#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace ember {

template <class T>
class OvrinSingletonPersistent : public Component {
 public:
  // One that has to be made gets an object of its own, which outlives scene loads.
  static T& Instance() {
    if (!instance) instance = World::Get().FindComponent<T>();
    if (!instance) instance = &World::Get().KeptRoot().AddChild(typeid(T).name()).Add<T>();
    return *instance;
  }

  void Awake() override {
    if (instance && instance.Get() != this) return object->Destroy();
    instance = static_cast<T*>(this);
  }

 protected:
  static inline Ref<T> instance;
};

}  // namespace ember
