/*
 * Lends out instances of templates and takes them back to sleep under the pool's own object. The
 * static functions work on one shared component. Each template has a Pool that owns its Member
 * records and links the waiting ones in a queue, while `members_` leads from an object's address
 * back to its record. Spawn takes a record from the queue or makes one, Recycle returns it, and
 * the `spawned` flag tells the two states apart.
 */
#include "weapons/object_pool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ember {

ObjectPool& ObjectPool::instance() {
  // The search lets others use the scene's pool, and its startup list, before its own Awake has
  // run.
  if (!instance_) instance_ = World::Get().FindComponent<ObjectPool>();
  if (!instance_) instance_ = World::Get().SceneRoot().AddChild("ObjectPool").Add<ObjectPool>();
  return *instance_;
}

void ObjectPool::Awake() {
  instance_ = this;
  if (startupPoolMode == StartupPoolMode::Awake) CreateStartupPools();
}

void ObjectPool::Start() {
  if (startupPoolMode == StartupPoolMode::Start) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
  ObjectPool& self = instance();
  // The flag is raised before any pool is made, so a further call in any mode returns here.
  if (std::exchange(self.startupPoolsCreated_, true)) return;
  // If a template is listed twice, the first entry sets the size, because CreatePool ignores a
  // template that has a pool.
  for (const StartupPool& entry : self.startupPools) CreatePool(entry.prefab, entry.size);
}

// A size of 0 still registers the pool, and from then on spawns of that template are pooled
// instead of plain.
void ObjectPool::CreatePool(Key key, int initialPoolSize) {
  ObjectPool& self = instance();
  if (key.prefab == nullptr || self.PoolOf(key) != nullptr) return;
  // The map keeps its elements in place when it grows, so members can hold on to this address.
  Pool& pool = self.pools_[key.prefab];
  self.pooledTemplates_.push_back(key.prefab);
  for (int i = 0; i < initialPoolSize; ++i) pool.Push(self.AddMember(pool, *key.prefab));
}

Object* ObjectPool::Spawn(Key key, Object* parent, Vec2 position, float rotation) {
  if (key.prefab == nullptr) return nullptr;
  ObjectPool& self = instance();

  Object* spawned = nullptr;
  if (Pool* pool = self.PoolOf(key)) {
    Member* member = pool->PopLiving();
    if (member == nullptr) {
      Log("The pool of {} grows", key.prefab->name);
      member = &self.AddMember(*pool, *key.prefab);
    }
    // Marked before it is enabled, so that a Recycle from then on finds it out of the pool.
    member->spawned = true;
    spawned = member->object;
    // The last user may have changed the layer, so the one recorded when the object was made is
    // put back.
    spawned->layer = member->layer;
    spawned->SetParent(parent, Keep::Local);
  } else {
    // This instance gets no Member record, so Recycle will destroy it.
    spawned = &World::Get().Instantiate(*key.prefab, parent, position, /*active=*/false);
  }
  spawned->SetLocalPosition(position);
  spawned->SetLocalRotation(rotation);
  spawned->SetLocalScale(1);
  spawned->SetActive(true);
  return spawned;
}

void ObjectPool::Recycle(Object& spawned) {
  // While a scene closes, its pool may be gone before the last of its objects.
  Member* member = instance_ ? instance_->SpawnedMember(spawned) : nullptr;
  if (member == nullptr) return spawned.Destroy();

  member->spawned = false;
  spawned.SetActive(false);
  spawned.EndPending();
  spawned.SetParent(instance_->object);
  // It joins the end of the queue, so the object that has waited longest is the next to go out.
  member->pool->Push(*member);
}

void ObjectPool::RecycleAll(Key key) {
  // GetSpawned returns a list of its own, so recycling can't disturb this loop.
  for (Object* spawned : GetSpawned(key)) {
    // An object can take others back with it.
    if (IsSpawned(*spawned)) Recycle(*spawned);
  }
}

void ObjectPool::RecycleAll() {
  // Works on a copy, since a pool created along the way would grow the vector under the loop.
  for (const Template* prefab : std::vector(instance().pooledTemplates_)) RecycleAll(prefab);
}

bool ObjectPool::IsSpawned(const Object& candidate) {
  return instance_ && instance_->SpawnedMember(candidate) != nullptr;
}

int ObjectPool::CountPooled(Key key) { return static_cast<int>(GetPooled(key).size()); }

int ObjectPool::CountSpawned(Key key) { return static_cast<int>(GetSpawned(key).size()); }

int ObjectPool::CountAllPooled() {
  int count = 0;
  for (const Template* prefab : instance().pooledTemplates_) count += CountPooled(prefab);
  return count;
}

std::vector<Object*> ObjectPool::GetPooled(Key key) {
  std::vector<Object*> list;
  return GetPooled(key, list);
}

std::vector<Object*>& ObjectPool::GetPooled(Key key, std::vector<Object*>& list, bool appendList) {
  if (!appendList) list.clear();
  const Pool* pool = instance().PoolOf(key);
  if (pool == nullptr) return list;
  // Destroyed members can linger in the queue until PopLiving reaches them, so they are skipped
  // here and not counted.
  for (const Member* member = pool->firstWaiting; member != nullptr; member = member->nextWaiting) {
    if (member->object) list.push_back(member->object);
  }
  return list;
}

std::vector<Object*> ObjectPool::GetSpawned(Key key) {
  std::vector<Object*> list;
  return GetSpawned(key, list);
}

std::vector<Object*>& ObjectPool::GetSpawned(Key key, std::vector<Object*>& list, bool appendList) {
  if (!appendList) list.clear();
  const Pool* pool = instance().PoolOf(key);
  if (pool == nullptr) return list;
  // Walks every record the pool has ever made, so the cost follows its largest size and not the
  // number that is out.
  for (const auto& member : pool->members) {
    if (member->spawned && member->object) list.push_back(member->object);
  }
  return list;
}

const Template* ObjectPool::Find(std::string_view name) {
  const std::vector<StartupPool>& list = instance().startupPools;
  // Searching from the back makes the last entry of a name win. Only the startup list is searched,
  // so a template pooled by CreatePool alone has no name here.
  const auto last = std::find_if(list.rbegin(), list.rend(), [name](const StartupPool& entry) {
    return entry.prefab != nullptr && entry.prefab->name == name;
  });
  return last != list.rend() ? last->prefab : nullptr;
}

ObjectPool::Pool* ObjectPool::PoolOf(Key key) {
  const auto found = pools_.find(key.prefab);
  return found != pools_.end() ? &found->second : nullptr;
}

ObjectPool::Member* ObjectPool::SpawnedMember(const Object& candidate) {
  const auto found = members_.find(&candidate);
  if (found == members_.end()) return nullptr;
  // A destroyed member's address may have passed to a stranger.
  Member* member = found->second;
  return member->spawned && member->object ? member : nullptr;
}

ObjectPool::Member& ObjectPool::AddMember(Pool& pool, const Template& prefab) {
  Object& made = World::Get().Instantiate(prefab, object, Vec2(0), /*active=*/false);
  // Each record is allocated on its own, so the queue links and `members_` stay valid when this
  // vector grows.
  pool.members.push_back(std::make_unique<Member>(Member{made, &pool, made.layer}));
  // Assignment replaces a stale entry if a destroyed member had the same address.
  return *(members_[&made] = pool.members.back().get());
}

void ObjectPool::Pool::Push(Member& member) {
  // A popped member still points to its old successor, so the link must be cut before it becomes
  // the last.
  member.nextWaiting = nullptr;
  (firstWaiting != nullptr ? lastWaiting->nextWaiting : firstWaiting) = &member;
  // `lastWaiting` means something only while `firstWaiting` is set; PopLiving leaves it behind
  // when the queue runs empty.
  lastWaiting = &member;
}

ObjectPool::Member* ObjectPool::Pool::PopLiving() {
  while (Member* member = firstWaiting) {
    firstWaiting = member->nextWaiting;
    // Destroyed members drop out of the queue here, though their records stay in `members`.
    if (member->object) return member;
  }
  return nullptr;
}

void ObjectPoolManager::Awake() {
  Instance = this;
  CreatePoolInstantiate();
}

void ObjectPoolManager::CreatePoolInstantiate() {
  for (const PoolAndInstantiate& entry : lstPool) CreatePool(entry);
}

void ObjectPoolManager::CreatePool(const PoolAndInstantiate& entry) {
  ObjectPool::CreatePool(entry.prefab, entry.Size);
  // With a new pool of Size 3, all three members go straight out, and none is left waiting.
  // Calling this again spawns three more.
  for (int i = 0; i < entry.Size; ++i) ObjectPool::Spawn(entry.prefab, entry.Parent);
}

}  // namespace ember
