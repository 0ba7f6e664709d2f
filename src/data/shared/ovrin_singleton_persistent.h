// The base of a component of which there is one, made on demand if no scene has brought it.
#pragma once

#include <boost/core/demangle.hpp>
#include <string>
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
    if (!instance) instance = &World::Get().KeptRoot().AddChild(TypeName()).template Add<T>();
    return *instance;
  }

  void Awake() override {
    if (instance && instance.Get() != this) return object->Destroy();
    instance = static_cast<T*>(this);
  }

 protected:
  static inline Ref<T> instance;

 private:
  // Only `T` itself can be made from this.
  OvrinSingletonPersistent() = default;
  friend T;

  static std::string TypeName() {
    const std::string qualified = boost::core::demangle(typeid(T).name());
    return qualified.substr(qualified.rfind(':') + 1);
  }
};

}  // namespace ember
