// A node of the scene's tree: a name, a placement relative to its parent, and the components that
// give it a look and a behaviour. Include component.h to add and find components.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace ember {

class Component;

// What stays the same when an object changes its parent.
enum class Keep { Local, World };

class Object final : public Referable {
 public:
  ~Object() override;

  std::string name;
  std::string_view tag;  // Always a literal.
  Layer layer = Layer::Default;

  // The tree.

  Object& AddChild(std::string childName, Vec2 position = Vec2(0));
  // Null only for the roots, and while a template is being built.
  Object* Parent() const { return parent_; }
  // Null stands for the scene's root.
  void SetParent(Object* parent, Keep keep = Keep::World);
  // Do not add, move or destroy children while walking this.
  std::span<Object* const> Children() const { return children_; }
  int SiblingIndex() const;
  // Later siblings of the interface are drawn on top.
  void SetSiblingIndex(int index);
  void BringToFront();
  // The first object of that name below this one, active or not.
  Object* Find(std::string_view wanted) const;
  bool IsWithin(const Object& ancestor) const;

  // Life.

  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const { return live_; }
  void SetActive(bool active);
  // Moves the object out of the scene, so that it outlives scene loads.
  void KeepAcrossScenes();
  // Cancels the routines, delayed calls, tweens and requests of this object and all below it.
  void EndPending();
  // Takes effect at once; only the memory stays until the end of the frame.
  void Destroy();
  void DestroyChildren();

  // Placement.

  Vec2 LocalPosition() const { return local_.origin; }
  void SetLocalPosition(Vec2 position) { local_.origin = position; }
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float degrees);
  Vec2 LocalScale() const { return scale_; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

  Vec2 Position() const;
  void SetPosition(Vec2 position);
  void Move(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 Scale() const;
  Vec2 Up() const { return Normalized(ToWorld().y); }
  Vec2 Right() const { return Normalized(ToWorld().x); }

  const Affine& ToParent() const { return local_; }
  Affine ToWorld() const;

  // Components.

  // On an active object the component wakes at once. Scenes and templates are built asleep.
  template <class T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  T* Get() const;
  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing != nullptr ? *existing : Add<T>();
  }
  // These three look at this object too, and at inactive ones.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found != nullptr || parent_ == nullptr ? found : parent_->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = children_.begin(); found == nullptr && child != children_.end(); ++child) {
      found = (*child)->GetInChildren<T>();
    }
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    ForEachComponent([&all](auto& component) {
      if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

 private:
  friend class World;

  explicit Object(std::string objectName);

  template <class Visitor>
  void ForEachComponent(const Visitor& visit) const {
    for (const auto& component : components_) visit(*component);
    for (const Object* child : children_) child->ForEachComponent(visit);
  }

  void Attach(std::unique_ptr<Component> component);
  void Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& changed);
  void MarkDying();
  void MarkTreeDestroyed();

  Affine local_;
  Object* parent_ = nullptr;
  float rotation_ = 0;
  Vec2 scale_{1};
  bool active_ = true;
  bool live_ = false;
  bool root_ = false;
  bool dying_ = false;
  std::vector<Object*> children_;  // Owned.
  std::vector<std::unique_ptr<Component>> components_;
};

inline Vec2 Object::Position() const {
  Vec2 position = local_.origin;
  for (const Object* above = parent_; above != nullptr; above = above->parent_) {
    position = above->local_.Point(position);
  }
  return position;
}

inline Affine Object::ToWorld() const {
  Affine world = local_;
  for (const Object* above = parent_; above != nullptr; above = above->parent_) {
    world = above->local_ * world;
  }
  return world;
}

}  // namespace ember
