// A list of listeners that is raised like a function. Each listener names its owner, and is
// forgotten when that is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace ember {

template <class... Args>
class Event {
 public:
  // `listener` is a member function of the owner, or any callable.
  template <std::derived_from<Referable> T, class Listener>
  void Add(T& owner, Listener listener) {
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      Append(owner, [&owner, listener](Args... args) { (owner.*listener)(args...); });
    } else {
      Append(owner, std::move(listener));
    }
  }

  void Remove(const Referable& owner) {
    if (entries_) entries_ = Survivors(&owner);
  }
  void Clear() { entries_.reset(); }

  bool Has(const Referable& owner) const {
    if (!entries_) return false;
    for (const Entry& entry : *entries_) {
      if (entry.owner.Get() == &owner) return true;
    }
    return false;
  }

  bool Empty() const {
    if (!entries_) return true;
    for (const Entry& entry : *entries_) {
      if (entry.owner) return false;
    }
    return true;
  }

  // Calls those who were listening when it began, so a listener may freely change the list.
  void operator()(Args... args) const {
    const std::shared_ptr<const Entries> entries = entries_;
    if (!entries) return;
    for (const Entry& entry : *entries) {
      if (entry.owner) entry.call(args...);
    }
  }

 private:
  struct Entry {
    Ref<const Referable> owner;
    std::function<void(Args...)> call;
  };
  using Entries = std::vector<Entry>;

  void Append(const Referable& owner, std::function<void(Args...)> call) {
    std::shared_ptr<Entries> entries = Survivors(nullptr);
    entries->push_back({&owner, std::move(call)});
    entries_ = std::move(entries);
  }

  std::shared_ptr<Entries> Survivors(const Referable* except) const {
    auto survivors = std::make_shared<Entries>();
    if (!entries_) return survivors;
    for (const Entry& entry : *entries_) {
      if (entry.owner && entry.owner.Get() != except) survivors->push_back(entry);
    }
    return survivors;
  }

  std::shared_ptr<const Entries> entries_;
};

}  // namespace ember
