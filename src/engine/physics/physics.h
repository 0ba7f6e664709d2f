// Moves the bodies, finds which colliders have begun to touch, and answers questions about them.
//
// The contacts of a step are reported in the order in which they happened within it, and then by
// the age of their colliders. One that an earlier callback has undone, by disabling or recycling a
// collider or moving it to another layer, is not reported.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/core/roster.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace ember {

struct RayHit {
  Collider* collider = nullptr;
  Vec2 point{0};
  float distance = 0;
};

class Physics : public System {
 public:
  static constexpr Vec2 kGravity{0, -9.81f};
  // A collider that gets further than this in one step, by other means than its body, has jumped.
  static constexpr float kLongestStep = 3;

  static Physics& Get() { return Engine::Get().Service<Physics>(); }

  // The layer matrix. At first nothing collides, and each call adds to it.
  void SetCollides(Layer layer, LayerMask others);
  bool Collides(Layer a, Layer b) const { return matrix_[static_cast<size_t>(a)].Has(b); }

  // The questions see the colliders where they stand now.

  // The nearest collider on the ray that is not a projectile. A ray that starts inside one hits it.
  std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length,
                                LayerMask layers = LayerMask::All());
  // The oldest collider that covers the point, or null.
  Collider* OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());
  // Visits the enabled colliders of those layers, the oldest first.
  template <class Visitor>
  void ForEachCollider(LayerMask layers, Visitor&& visit) {
    colliders_.ForEach([&](Collider& collider) {
      if (layers.Has(collider.object->layer)) visit(collider);
    });
  }

  void OnPhysics() override;

 private:
  friend class Body;
  friend class Collider;

  // A collider as it stands in this step.
  struct Entry {
    Rect bounds;  // Of all the way that it swept.
    float reach;  // In a sorted group, the greatest bounds.max.x up to here.
    Vec2 sweep;
    Shape shape;
    Collider* collider;
  };
  struct Group {
    std::vector<Entry> entries;
    bool sorted = false;

    void Sort();
  };
  // Aloof colliders are the projectiles that never meet each other.
  enum Manner { kSociable, kAloof, kMannerCount };
  using LayerGroups = std::array<Group, kMannerCount>;
  // A collider in the life that it had when a contact was found.
  struct Party {
    Collider* collider;
    uint32_t serial;

    bool Present() const { return collider->serial_ == serial; }
    bool Reborn() const { return collider->serial_ > serial; }
  };
  struct Contact {
    float moment;
    uint64_t key;
    Party older;
    Party newer;
  };

  // Gives the part of the collider's latest move along which it is to be tested.
  static Vec2 NoteTravel(Collider& collider, Vec2 position);
  static void Tell(const Party& party, const Party& other);

  void Gather();
  void FindContacts();
  void Sweep(Group& a, Group& b);
  void Test(const Entry& a, const Entry& b);
  void Report();

  std::array<LayerMask, kLayerCount> matrix_;
  Roster<Body> bodies_;
  Roster<Collider> colliders_;
  Roster<Collider> arrivals_;  // Enabled or teleported since the last step.
  uint32_t lastSerial_ = 0;

  std::array<LayerGroups, kLayerCount> layers_;
  std::vector<uint64_t> touching_;
  std::vector<uint64_t> wereTouching_;  // Sorted.
  std::vector<Contact> begun_;
};

}  // namespace ember
