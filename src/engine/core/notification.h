// Named notifications, for components that do not know each other. A notification is declared once,
// with its payload:
//
//   inline constexpr Notification<const RewardInfo&> kExposeReward{"ExposeReward"};
//
//   kExposeReward.Observe(*this, &Overlay::ExposeReward);
//   kExposeReward.Post(reward);
#pragma once

#include <any>
#include <map>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/event.h"

namespace ember {

// The observers of every notification, each list an `Event` of that notification's payload.
struct NotificationCentre {
  std::map<std::string_view, std::any> observers;
};

template <class... Payload>
struct Notification {
  std::string_view name;

  // The observer is called while its object is active, until it is destroyed.
  template <std::derived_from<Component> T, class Method>
  void Observe(T& observer, Method method) const {
    Observers().Add(observer, [&observer, method](Payload... payload) {
      if (observer.Component::object->ActiveInHierarchy()) (observer.*method)(payload...);
    });
  }

  // Reaches the observers at once, in the order in which they began to observe.
  void Post(Payload... payload) const { Observers()(payload...); }

 private:
  Event<Payload...>& Observers() const {
    std::any& observers = Engine::Get().Service<NotificationCentre>().observers[name];
    if (!observers.has_value()) observers.emplace<Event<Payload...>>();
    return std::any_cast<Event<Payload...>&>(observers);
  }
};

}  // namespace ember
