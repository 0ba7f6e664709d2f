/*
 * Keeps two trees of objects, one replaced at every scene change and one that outlives it, and
 * visits their components step by step. A load request only records a name and a countdown, and
 * SwitchSceneIfDue later makes the swap. A component enters through Enrol, waits in the starting
 * list until StartNewComponents reaches it, and then joins the roster of each step it uses.
 * Destroyed objects stay in the graveyard until ReleaseDestroyed empties it.
 */
#include "engine/core/world.h"

#include "engine/core/log.h"

namespace ember {
namespace {

constexpr int kBackgroundLoadFrames = 3;

// Depth first, a parent before its children, so the first match in child order wins. An inactive
// object ends the search of its whole branch.
Object* FindActiveBelow(Object& object, const std::function<bool(const Object&)>& matches) {
  if (!object.ActiveInHierarchy()) return nullptr;
  if (matches(object)) return &object;
  for (Object* child : object.Children()) {
    if (Object* found = FindActiveBelow(*child, matches)) return found;
  }
  return nullptr;
}

}  // namespace

World::World(const Catalog& catalog)
    : catalog_(catalog), scene_(NewRoot("", true)), kept_(NewRoot("Kept", true)) {
  current_ = this;
}

World::~World() {
  scene_->Destroy();
  kept_->Destroy();
  // The graveyard is emptied while current_ is still set, so whatever runs as the objects go can
  // still call World::Get().
  ReleaseDestroyed();
  current_ = nullptr;
}

Object* World::NewRoot(std::string name, bool active) {
  auto* root = new Object(std::move(name));
  root->root_ = true;
  root->active_ = root->live_ = active;
  return root;
}

void World::LoadScene(std::string_view name) { RequestScene(name, 1); }

void World::LoadSceneInBackground(std::string_view name) {
  RequestScene(name, kBackgroundLoadFrames);
}

void World::RequestScene(std::string_view name, int frames) {
  if (catalog_.FindScene(name) == nullptr) return LogFailure("There is no scene \"{}\"", name);
  // The latest name wins, but the shorter wait stays: LoadScene during a background load brings
  // the switch forward to the next call.
  nextScene_ = name;
  // Asking again every frame must not put the load off for ever.
  framesUntilLoad_ = IsLoading() ? std::min(frames, framesUntilLoad_) : frames;
}

void World::SwitchSceneIfDue() {
  // A count of 3 goes to 2, 1 and 0, so the third call switches. At 0 nothing is loading, and the
  // count is not lowered further.
  if (!IsLoading() || --framesUntilLoad_ > 0) return;
  // Copied, because a handler of onSceneUnloaded or the scene's builder may request another scene
  // and overwrite nextScene_.
  const std::string name = nextScene_;
  scene_->Destroy();
  // The new root is inactive while it is filled, so its objects wake together in SetActive, once
  // the scene is complete.
  scene_ = NewRoot(name, false);
  ReleaseDestroyed();
  onSceneUnloaded();

  (*catalog_.FindScene(name))(*scene_);
  scene_->SetActive(true);
  onSceneLoaded();
}

Object& World::Instantiate(const Template& source, Object* parent, Vec2 position, bool active) {
  Object& instance = *new Object(source.name);
  source.build(instance);
  // A template built inactive stays so even when `active` is true.
  instance.active_ = instance.active_ && active;
  instance.SetLocalPosition(position);
  instance.SetParent(parent, Keep::Local);
  return instance;
}

Object* World::FindWithTag(std::string_view tag) {
  return FindActive([tag](const Object& each) { return each.tag == tag; });
}

Object* World::FindActive(const std::function<bool(const Object&)>& matches) {
  Object* found = FindActiveBelow(*scene_, matches);
  return found != nullptr ? found : FindActiveBelow(*kept_, matches);
}

void World::Enrol(Component& component) {
  // Until it has started, a component sits in the starting list alone; StartNewComponents enrols
  // it again for its steps.
  if (!component.started_) return starting_.Join(component, component.startSeat_);
  for (size_t step = 0; step < steps_.size(); ++step) {
    if (component.uses_[step]) steps_[step].Join(component, component.seats_[step]);
  }
}

void World::Withdraw(Component& component) {
  starting_.Leave(component.startSeat_);
  for (size_t step = 0; step < steps_.size(); ++step) steps_[step].Leave(component.seats_[step]);
}

// What one component's Start creates starts in the same frame.
void World::StartNewComponents() {
  while (starting_.Size() > 0) {
    starting_.ForEach([this](Component& component) {
      // All the bookkeeping comes before Start, so a component that disables itself there is
      // already in the lists Withdraw takes it from.
      starting_.Leave(component.startSeat_);
      component.started_ = true;
      Enrol(component);
      component.Start();
    });
  }
}

void World::FixedUpdate() {
  steps_[Component::kFixedUpdate].ForEach([](Component& each) { each.FixedUpdate(); });
}

void World::Update() {
  steps_[Component::kUpdate].ForEach([](Component& each) { each.Update(); });
}

void World::Animate() {
  steps_[Component::kAnimate].ForEach([](Component& each) { each.Animate(); });
}

void World::LateUpdate() {
  steps_[Component::kLateUpdate].ForEach([](Component& each) { each.LateUpdate(); });
}

void World::Broadcast(const std::function<void(Component&)>& tell) {
  for (const Object* root : {kept_, scene_}) {
    for (Component* component : root->GetAllInChildren<Component>()) {
      // Checked just before each call, so a component that an earlier one switched off is passed
      // over.
      if (component->ActiveAndEnabled()) tell(*component);
    }
  }
}

}  // namespace ember
