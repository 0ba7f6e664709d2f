// A bus of named events, through which the account operations report their results. A name keeps
// the kind of value with which it was first listened to.
#pragma once

#include <any>
#include <map>
#include <string>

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
    const bool isNew = bus->eventDictionary.try_emplace(eventName, Event<const Value&...>()).second;
    if (sizeof...(Value) > 0) Log("Start listenning{} to {}.", isNew ? "" : " again", eventName);
    if (auto* event = bus->Find<Value...>(eventName)) event->Add(owner, listener);
  }

  template <class T, class... Value>
  static void StopListening(const std::string& eventName, T& owner, void (T::*)(const Value&...)) {
    if (!eventManager) return;
    if (auto* event = eventManager->Find<Value...>(eventName)) event->Remove(owner);
  }

  template <class... Value>
  static void TriggerEvent(const std::string& eventName, const Value&... value) {
    EventManager* bus = Instance();
    if (auto* event = bus ? bus->Find<Value...>(eventName) : nullptr) (*event)(value...);
  }

 private:
  template <class... Value>
  Event<const Value&...>* Find(const std::string& eventName) {
    const auto found = eventDictionary.find(eventName);
    if (found == eventDictionary.end()) return nullptr;
    return std::any_cast<Event<const Value&...>>(&found->second);
  }

  static inline Ref<EventManager> eventManager;
  std::map<std::string, std::any> eventDictionary;
};

}  // namespace ember
