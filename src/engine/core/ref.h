// Handles that know when their target is gone. Anything kept beyond the current call is a `Ref`,
// and anything that runs later names an `Owner`. Both belong to the main thread.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace ember {

// What a `Ref` can point to: objects, components and services.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable();

  bool IsDestroyed() const { return generations_[slot_] % 2 != 0; }

 protected:
  Referable();

  // Empties every handle, although the memory is still there.
  void MarkDestroyed() { generations_[slot_] |= 1; }
  // Disowns everything that is pending; handles stay good.
  void NextLife() { ++life_; }

 private:
  template <class T>
  friend class Ref;
  friend class Owner;

  [[noreturn]] static void FailEmpty();

  // One count for each slot: even while its target lives, odd once that is destroyed, and the next
  // even number when its memory is released. Slot 0 is the empty handle's.
  static uint32_t* generations_;

  uint32_t slot_;
  uint32_t life_ = 0;
};

// Reads as a null pointer from the moment its target is destroyed. `->` and `*` keep working until
// the memory is released at the end of that frame, so that a callback that has destroyed its own
// object can run to its end; after that they stop the program rather than touch freed memory.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target == nullptr) return;
    slot_ = static_cast<const Referable*>(target)->slot_;
    generation_ = Referable::generations_[slot_] & ~1u;
  }
  template <std::derived_from<T> U>
  Ref(U& target) : Ref(static_cast<T*>(&target)) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return Referable::generations_[slot_] == generation_ ? target_ : nullptr; }
  operator T*() const { return Get(); }

  T* operator->() const {
    if (target_ == nullptr || (Referable::generations_[slot_] & ~1u) != generation_) {
      Referable::FailEmpty();
    }
    return target_;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* target_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

// One life of an object, component or service. It ends when that is destroyed or goes back to its
// pool. An owner may be copied on any thread, but asked only on the main one.
class Owner {
 public:
  Owner() = default;
  Owner(const Referable& owner) : ref_(&owner), life_(owner.life_) {}
  Owner(const Referable* owner) : Owner(*owner) {}

  bool Alive() const {
    const Referable* owner = ref_.Get();
    return owner != nullptr && owner->life_ == life_;
  }
  bool Is(const Referable& other) const { return ref_.Get() == &other && Alive(); }

 private:
  Ref<const Referable> ref_;
  uint32_t life_ = 0;
};

}  // namespace ember
