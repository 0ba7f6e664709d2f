/*
 * Keeps a tree in which parents own their children, and works out where each object is and whether
 * it is active. Activity is cached in `live_`: SetParent, SetActive and Destroy go through
 * RefreshActivity, which updates the subtree and then lets the affected components react. Destroy
 * works in stages: it marks, deactivates and finishes the subtree, empties its handles, and passes
 * the top object, children included, to the world's graveyard.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace ember {

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() {
  for (const Object* child : children_) delete child;
}

Object& Object::AddChild(std::string childName, Vec2 position) {
  auto* child = new Object(std::move(childName));
  children_.push_back(child);
  child->parent_ = this;
  // Copying the flag is enough, since a new child is active itself and has no components to tell.
  child->live_ = live_;
  child->local_.origin = position;
  return *child;
}

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == nullptr) parent = &World::Get().SceneRoot();
  // Nothing escapes destruction by moving, and nothing is left hanging under what is destroyed.
  if (dying_ || parent == parent_ || parent->IsWithin(*this)) return;
  if (parent->dying_) return Destroy();

  if (keep == Keep::World) {
    // World values are read through the old parent, so this must come before Detach. An object
    // turned 50 degrees in the world gets a local -40 under a parent turned 90. If the new
    // parent's scale is zero on either axis, the local scale stays as it was.
    const Vec2 parentScale = parent->Scale();
    SetLocalPosition(parent->ToWorld().Inverse().Point(Position()));
    SetLocalRotation(Rotation() - parent->Rotation());
    if (parentScale.x != 0 && parentScale.y != 0) SetLocalScale(Scale() / parentScale);
  }
  Detach();
  parent_ = parent;
  parent->children_.push_back(this);
  RefreshActivity();
}

void Object::Detach() {
  if (parent_ == nullptr) return;
  parent_->children_.erase(parent_->children_.begin() + SiblingIndex());
  parent_ = nullptr;
}

int Object::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Object::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(siblings.begin() + SiblingIndex());
  // The index counts without this object: in A, B, C, moving A to 1 gives B, A, C. BringToFront
  // passes 3 there, which is clamped to 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::BringToFront() {
  if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Object* Object::Find(std::string_view wanted) const {
  for (Object* child : children_) {
    // Depth first: a match below the first child wins over the second child itself.
    if (child->name == wanted) return child;
    if (Object* found = child->Find(wanted)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

void Object::SetActive(bool active) {
  active_ = active;
  RefreshActivity();
}

// First the whole subtree's flags, then the callbacks, which are then free to change the tree.
void Object::RefreshActivity() {
  // Nested calls share this list, because a callback may change activity again. Each call handles
  // what lies from `first` on and cuts the list back to there. The loop uses an index because a
  // nested call may reallocate the list.
  std::vector<Component*>& changed = World::Get().scratch_;
  const size_t first = changed.size();
  SpreadActivity(changed);
  for (size_t i = first; i < changed.size(); ++i) changed[i]->Reconcile();
  changed.resize(first);
}

void Object::SpreadActivity(std::vector<Component*>& changed) {
  const bool live = active_ && !dying_ && (parent_ != nullptr ? parent_->live_ : root_);
  // An unchanged flag changes nothing below, so the walk can stop.
  if (live == live_) return;
  live_ = live;
  for (const auto& component : components_) {
    if (!live) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (Object* child : children_) child->SpreadActivity(changed);
}

void Object::KeepAcrossScenes() { SetParent(&World::Get().KeptRoot()); }

void Object::EndPending() {
  NextLife();
  for (const auto& component : components_) component->NextLife();
  for (Object* child : children_) child->EndPending();
}

void Object::Destroy() {
  if (dying_) return;
  // Marked first, so that a callback can neither move any of the subtree nor destroy it a second
  // time.
  MarkDying();
  RefreshActivity();
  for (Component* component : GetAllInChildren<Component>()) component->Finish();
  MarkTreeDestroyed();

  // It keeps its place in the world for the code that is still running on it.
  if (parent_ != nullptr) {
    // Must precede Detach, which cuts off the parents that these values are worked out through.
    rotation_ = Rotation();
    scale_ = Scale();
    local_ = ToWorld();
  }
  Detach();
  World::Get().graveyard_.emplace_back(this);
}

void Object::DestroyChildren() {
  // Walks a copy, because Destroy takes each child out of `children_`.
  for (Object* child : std::vector(children_)) child->Destroy();
}

void Object::MarkDying() {
  dying_ = true;
  for (Object* child : children_) child->MarkDying();
}

void Object::MarkTreeDestroyed() {
  MarkDestroyed();
  for (const auto& component : components_) component->MarkDestroyed();
  for (Object* child : children_) child->MarkTreeDestroyed();
}

void Object::SetLocalRotation(float degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  local_ = Affine::From(local_.origin, rotation_, scale_);
}

void Object::SetLocalScale(Vec2 scale) {
  if (scale == scale_) return;
  scale_ = scale;
  local_ = Affine::From(local_.origin, rotation_, scale_);
}

void Object::SetPosition(Vec2 position) {
  local_.origin = parent_ != nullptr ? parent_->ToWorld().Inverse().Point(position) : position;
}

float Object::Rotation() const {
  return rotation_ + (parent_ != nullptr ? parent_->Rotation() : 0);
}

void Object::SetRotation(float degrees) {
  SetLocalRotation(degrees - (parent_ != nullptr ? parent_->Rotation() : 0));
}

Vec2 Object::Scale() const { return parent_ != nullptr ? scale_ * parent_->Scale() : scale_; }

void Object::Attach(std::unique_ptr<Component> component) {
  component->object = this;
  components_.push_back(std::move(component));
  components_.back()->Reconcile();
}

}  // namespace ember
