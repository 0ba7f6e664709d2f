// Callables for motions, which start by the hundred and must not allocate when they do.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace ember {

template <class Signature>
class SmallFunction;

// A std::function that only moves, with room inside for a member pointer or a few captures.
template <class Result, class... Args>
class SmallFunction<Result(Args...)> {
 public:
  SmallFunction() = default;
  template <std::invocable<Args...> F>
  SmallFunction(F callable) {
    if constexpr (sizeof(F) <= sizeof(storage_) && alignof(F) <= alignof(void*)) {
      Hold(std::move(callable));
    } else {
      Hold([boxed = std::make_unique<F>(std::move(callable))](Args... args) {
        return (*boxed)(args...);
      });
    }
  }
  SmallFunction(SmallFunction&& other) noexcept { Take(other); }
  SmallFunction& operator=(SmallFunction&& other) noexcept {
    if (this != &other) {
      Drop();
      Take(other);
    }
    return *this;
  }
  ~SmallFunction() { Drop(); }

  explicit operator bool() const { return call_ != nullptr; }
  Result operator()(Args... args) { return call_(storage_, args...); }

 private:
  template <class F>
  void Hold(F callable) {
    new (storage_) F(std::move(callable));
    call_ = [](void* held, Args... args) {
      return static_cast<Result>((*static_cast<F*>(held))(args...));
    };
    vacate_ = [](void* held, void* destination) {
      if (destination != nullptr) new (destination) F(std::move(*static_cast<F*>(held)));
      static_cast<F*>(held)->~F();
    };
  }

  void Take(SmallFunction& other) {
    call_ = std::exchange(other.call_, nullptr);
    vacate_ = other.vacate_;
    if (call_ != nullptr) vacate_(other.storage_, storage_);
  }

  void Drop() {
    if (std::exchange(call_, nullptr) != nullptr) vacate_(storage_, nullptr);
  }

  Result (*call_)(void*, Args...) = nullptr;
  void (*vacate_)(void* held, void* destination) = nullptr;
  alignas(void*) std::byte storage_[48];
};

// An action that is forgotten when its owner is destroyed or returns to its pool.
class Callback {
 public:
  Callback() = default;
  // `action` is a member function of the owner, or any callable. An empty std::function is fine.
  template <std::derived_from<Referable> T, class Action>
  Callback(T& owner, Action action) : owner_(owner) {
    if constexpr (std::is_member_function_pointer_v<Action>) {
      action_ = [&owner, action] { (owner.*action)(); };
    } else if constexpr (std::is_same_v<Action, std::function<void()>>) {
      if (action) action_ = std::move(action);
    } else {
      action_ = std::move(action);
    }
  }

  void operator()() {
    if (action_ && owner_.Alive()) action_();
  }

 private:
  Owner owner_;
  SmallFunction<void()> action_;
};

}  // namespace ember
