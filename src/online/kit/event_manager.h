// A bus of named events, through which the account operations report their results. A name keeps
// the kind of value with which it was first listened to.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ember {

class EventManager : public Component {
 public:
  // Null, with a complaint, if the scenes hold none. The operations then do nothing.
  static EventManager* Instance() {
    if (!eventManager) eventManager = World::Get().FindComponent<EventManager>();
    if (!eventManager) LogFailure("The scene needs one active EventManager");
    return eventManager;
  }

  template <class T, class... Value>
  static void StartListening(const std::string& eventName, T& owner,
                             void (T::*listener)(const Value&...)) {
    EventManager* bus = Instance();
    if (bus == nullptr) return;
    const bool isNew = bus->eventDictionary.try_emplace(eventName, Listeners<Value...>()).second;
    if (sizeof...(Value) > 0) Log("Start listenning{} to {}.", isNew ? "" : " again", eventName);
    if (auto* listeners = bus->Find<Value...>(eventName)) {
      listeners->push_back({&owner, listener, std::bind_front(listener, &owner)});
    }
  }

  template <class T, class... Value>
  static void StopListening(const std::string& eventName, T& owner,
                            void (T::*listener)(const Value&...)) {
    auto* listeners = eventManager ? eventManager->Find<Value...>(eventName) : nullptr;
    if (listeners == nullptr) return;
    std::erase_if(*listeners, [&](const Listener<Value...>& each) {
      const auto* member = std::any_cast<decltype(listener)>(&each.member);
      return !each.owner || (each.owner.Get() == &owner && member && *member == listener);
    });
  }

  template <class... Value>
  static void TriggerEvent(const std::string& eventName, const Value&... value) {
    EventManager* bus = Instance();
    const auto* listeners = bus ? bus->Find<Value...>(eventName) : nullptr;
    if (listeners == nullptr) return;
    // A copy, because a listener may stop listening as it is called.
    for (const auto& each : Listeners<Value...>(*listeners)) {
      if (each.owner) each.call(value...);
    }
  }

 private:
  template <class... Value>
  struct Listener {
    Ref<const Referable> owner;
    std::any member;  // Tells one owner's listeners apart.
    std::function<void(const Value&...)> call;
  };
  template <class... Value>
  using Listeners = std::vector<Listener<Value...>>;

  template <class... Value>
  Listeners<Value...>* Find(const std::string& eventName) {
    const auto found = eventDictionary.find(eventName);
    if (found == eventDictionary.end()) return nullptr;
    return std::any_cast<Listeners<Value...>>(&found->second);
  }

  static inline Ref<EventManager> eventManager;
  std::map<std::string, std::any> eventDictionary;
};

}  // namespace ember
