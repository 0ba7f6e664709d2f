// The base of a component of which there is one, found in the scenes or made when it is first asked
// for. `T` names itself in `kName`.
#pragma once

#include <mutex>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/single_instance.h"

namespace ember {

template <class T>
class ATavrelSingleton : public Component {
 public:
  // Null once the application is quitting.
  static T* Instance() {
    State& state = Engine::Get().Service<State>();
    const std::scoped_lock guard(state.Lock);
    if (state.applicationIsQuitting) {
      state.instance = nullptr;
      Report("Application is quitting and instance is already destroyed therefore returning null.");
    } else if (!state.instance) {
      state.instance = FindOrMake();
    }
    return state.instance;
  }

  // Whether Instance would find one, rather than make it.
  static bool Exists() { return !FindAllInstances<T>().empty(); }

  void OnApplicationQuit() override { Engine::Get().Service<State>().applicationIsQuitting = true; }

 private:
  // Only `T` itself can be made from this.
  ATavrelSingleton() = default;
  friend T;

  struct State {
    std::recursive_mutex Lock;  // An instance may ask for itself as it wakes.
    bool applicationIsQuitting = false;
    Ref<T> instance;
  };

  static T* FindOrMake() {
    const std::vector<T*> found = FindAllInstances<T>();
    if (found.empty()) {
      Report("Initialized with new instance.");
      return &MakeKeptInstance<T>(fmt::format("[Singleton] {}", T::kName));
    }
    Report(found.size() > 1 ? "More than one instance!" : "Initialized with scene object.");
    return found.front();
  }

  static void Report(std::string_view what) { Log("[Singleton] Instance '{}: {}", T::kName, what); }
};

}  // namespace ember
