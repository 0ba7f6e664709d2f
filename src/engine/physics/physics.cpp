/*
 * Runs the physics step and answers ray and point queries. A step notes where new arrivals stand,
 * moves the bodies, groups the colliders by layer, sweeps the groups that may collide, and only
 * then calls back. The pairs found are kept as serial keys until the next step, so that a lasting
 * contact is not taken for a new one. Callbacks may disable, recycle or move colliders, so
 * contacts are checked again while they are reported.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace ember {
namespace {

// Grows `bounds` to cover the way by which they came.
Rect Swept(const Rect& bounds, Vec2 travel) {
  // A box from 0 to 1 that travelled by 3 started at -3, so the result spans -3 to 1.
  return {glm::min(bounds.min, bounds.min - travel), glm::max(bounds.max, bounds.max - travel)};
}

}  // namespace

void Physics::SetCollides(Layer layer, LayerMask others) {
  for (size_t i = 0; i < kLayerCount; ++i) {
    const auto other = static_cast<Layer>(i);
    if (!others.Has(other)) continue;
    // Both directions are set, and FindContacts relies on that by looking at each pair of layers
    // once.
    matrix_[i].Add(layer);
    matrix_[static_cast<size_t>(layer)].Add(other);
  }
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length,
                                       LayerMask layers) {
  const Vec2 ray = Normalized(direction) * length;
  // The point is placed at the ray's far end, as shapes are tested from where their travel ended.
  // The moment is a share of the ray: 0.3 on a length of 10 is a distance of 3.
  const Shape tip = Shape::Circle(origin + ray, 0);
  const Rect bounds = Swept(tip.Bounds(), ray);
  std::optional<RayHit> nearest;
  ForEachCollider(layers, [&](Collider& collider) {
    if (collider.projectile) return;
    const Shape shape = collider.WorldShape();
    if (!bounds.Overlaps(shape.Bounds())) return;
    const std::optional<float> moment = FirstTouch(tip, ray, shape);
    if (moment && (!nearest || *moment * length < nearest->distance)) {
      nearest = RayHit{&collider, origin + ray * *moment, *moment * length};
    }
  });
  return nearest;
}

Collider* Physics::OverlapPoint(Vec2 point, LayerMask layers) {
  Collider* found = nullptr;
  ForEachCollider(layers, [&](Collider& collider) {
    if (found != nullptr) return;
    const Shape shape = collider.WorldShape();
    if (shape.Bounds().Contains(point) && FirstTouch(Shape::Circle(point, 0), Vec2(0), shape)) {
      found = &collider;
    }
  });
  return found;
}

void Physics::OnPhysics() {
  // Not when they were enabled: objects are commonly placed just after that.
  arrivals_.ForEach([this](Collider& collider) {
    // Must come before the bodies move, so that the first travel holds this step's motion and not
    // the jump from an old place.
    collider.lastPosition_ = collider.Position();
    arrivals_.Leave(collider.arrivalSeat_);
  });
  bodies_.ForEach([](Body& body) { body.Step(); });
  Gather();
  FindContacts();
  Report();
}

Vec2 Physics::NoteTravel(Collider& collider, Vec2 position) {
  const Body* body = collider.body_;
  const Vec2 carried = body != nullptr ? body->velocity * Time::kFixedDelta : Vec2(0);
  const Vec2 travel = position - std::exchange(collider.lastPosition_, position);
  const Vec2 own = travel - carried;
  // If a body carries its collider by 0.2 and other code shifts it by 10, that is a jump, and just
  // the 0.2 counts.
  collider.travel_ = glm::dot(own, own) <= kLongestStep * kLongestStep ? travel : carried;
  return collider.projectile ? collider.travel_ : carried;
}

void Physics::Gather() {
  for (LayerGroups& layer : layers_) {
    for (Group& group : layer) {
      group.entries.clear();
      group.sorted = false;
    }
  }
  colliders_.ForEach([this](Collider& collider) {
    const Affine toWorld = collider.object->ToWorld();
    // Done before the layer test, so that ObservedVelocity also works for colliders that can touch
    // nothing.
    const Vec2 sweep = NoteTravel(collider, toWorld.origin);
    const auto layer = static_cast<size_t>(collider.object->layer);
    if (matrix_[layer].Empty()) return;

    const Shape shape = collider.ShapeAt(toWorld);
    const Rect bounds = Swept(shape.Bounds(), sweep);
    // A place that is not a number touches nothing, and would upset the sorting.
    if (!bounds.Overlaps(bounds)) return;
    const bool aloof = collider.projectile && !collider.meetsProjectiles;
    layers_[layer][aloof ? kAloof : kSociable].entries.push_back(
        {bounds, 0, sweep, shape, &collider});
  });
}

void Physics::FindContacts() {
  begun_.clear();
  touching_.clear();
  for (size_t i = 0; i < kLayerCount; ++i) {
    for (size_t j = i; j < kLayerCount; ++j) {
      if (!matrix_[i].Has(static_cast<Layer>(j))) continue;
      Sweep(layers_[i][kSociable], layers_[j][kSociable]);
      Sweep(layers_[i][kSociable], layers_[j][kAloof]);
      // Within one layer the sweep above already covers these pairs, and a second would find them
      // twice.
      if (i != j) Sweep(layers_[i][kAloof], layers_[j][kSociable]);
    }
  }
  std::ranges::sort(touching_);
  // Until here wereTouching_ holds the last step's keys, which Test searches.
  std::swap(touching_, wereTouching_);
  std::ranges::sort(begun_, {}, [](const Contact& c) { return std::tuple(c.moment, c.key); });
}

void Physics::Group::Sort() {
  if (std::exchange(sorted, true)) return;
  std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.bounds.min.x; });
  float reach = std::numeric_limits<float>::lowest();
  // Right edges of 5, 2 and 7 give reaches of 5, 5 and 7, so once a reach falls short of an entry,
  // those before it do too.
  for (Entry& entry : entries) entry.reach = reach = std::max(reach, entry.bounds.max.x);
}

// Only the smaller group is sorted. Each of the other looks back along it from its own right edge,
// until nothing further back reaches its left edge.
void Physics::Sweep(Group& a, Group& b) {
  const bool aIsSmaller = a.entries.size() < b.entries.size();
  Group& few = aIsSmaller ? a : b;
  const Group& many = aIsSmaller ? b : a;
  if (few.entries.empty()) return;
  few.Sort();

  const Entry* const first = few.entries.data();
  const auto leftEdge = [](const Entry& entry) { return entry.bounds.min.x; };
  for (const Entry& entry : many.entries) {
    // Within one group an entry looks back from its own place, so it meets each pair once and
    // never itself.
    const Entry* other = &a == &b ? &entry
                                  : std::to_address(std::ranges::upper_bound(
                                        few.entries, entry.bounds.max.x, {}, leftEdge));
    while (other != first) {
      --other;
      if (other->reach < entry.bounds.min.x) break;
      if (entry.bounds.Overlaps(other->bounds)) Test(entry, *other);
    }
  }
}

void Physics::Test(const Entry& a, const Entry& b) {
  // The older goes first, so a pair has the same key whichever way round it was found.
  if (a.collider->serial_ > b.collider->serial_) return Test(b, a);
  if (a.collider->object == b.collider->object) return;
  // Seen from where the second has ended up.
  const std::optional<float> moment = FirstTouch(a.shape, a.sweep - b.sweep, b.shape);
  if (!moment) return;

  const Party older{a.collider, a.collider->serial_};
  const Party newer{b.collider, b.collider->serial_};
  const uint64_t key = uint64_t{older.serial} << 32 | newer.serial;
  touching_.push_back(key);
  if (!std::ranges::binary_search(wereTouching_, key)) {
    begun_.push_back({*moment, key, older, newer});
  }
}

void Physics::Report() {
  for (const Contact& contact : begun_) {
    const Party& older = contact.older;
    const Party& newer = contact.newer;
    if (!older.Present() || !newer.Present()) continue;
    if (!Collides(older.collider->object->layer, newer.collider->object->layer)) continue;
    Tell(older, newer);
    Tell(newer, older);
  }
}

// By index, because a callback may add components.
void Physics::Tell(const Party& party, const Party& other) {
  const Object& object = *party.collider->object;
  for (size_t i = 0; i < object.Components().size(); ++i) {
    // A party that is disabled midway hears no more. The other may be disabled, as its serial is
    // then 0 and not higher, so a bullet that switches itself off on a hit is still reported to
    // its target. Enabled again, it has a higher serial and is no longer the one that touched.
    if (!party.Present() || other.Reborn()) return;
    Component& component = *object.Components()[i];
    if (component.ActiveAndEnabled()) component.OnTriggerEnter(*other.collider);
  }
}

}  // namespace ember
