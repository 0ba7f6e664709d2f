// Where everything short-lived in a battle comes from and goes back to. Once a pool is full enough,
// neither spawning nor recycling allocates.
//
//   auto* gold = ObjectPool::Spawn<ItemUpgrade>("Gold", field, position);
//   ObjectPool::Recycle(*gold);
#pragma once

#include <concepts>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/catalog.h"
#include "engine/core/component.h"

namespace ember {

class ObjectPool : public Component {
 public:
  enum class StartupPoolMode { Awake, Start, CallManually };

  struct StartupPool {
    int size = 0;
    const Template* prefab = nullptr;
  };

  // A template, or the name of one in the startup list, where the last of that name wins.
  struct Key {
    Key(const Template& source) : prefab(&source) {}
    Key(const Template* source) : prefab(source) {}
    template <std::convertible_to<std::string_view> Name>
    Key(const Name& name) : prefab(Find(name)) {}

    const Template* prefab;
  };

  StartupPoolMode startupPoolMode = StartupPoolMode::Awake;
  std::vector<StartupPool> startupPools;

  // A scene without a pool gets an empty one.
  static ObjectPool& instance();

  static void CreateStartupPools();
  // Does nothing for a template that already has a pool.
  static void CreatePool(Key key, int initialPoolSize = 0);

  // An active instance at scale 1 and on its template's layer, placed in the space of `parent` (the
  // scene's root when null) before it is enabled. Null for an unknown name. A template without a
  // pool gives a plain instance.
  static Object* Spawn(Key key, Object* parent = nullptr, Vec2 position = Vec2(0),
                       float rotation = 0);
  static Object* Spawn(Key key, Vec2 position, float rotation = 0) {
    return Spawn(key, nullptr, position, rotation);
  }
  template <std::derived_from<Component> T, class... Placement>
  static T* Spawn(Key key, Placement&&... placement) {
    Object* spawned = Spawn(key, placement...);
    return spawned != nullptr ? spawned->Get<T>() : nullptr;
  }

  // Ends all that is pending on the object and below it. What is not out of a pool is destroyed
  // instead, and so is an object that is recycled twice.
  static void Recycle(Object& spawned);
  static void Recycle(Component& spawned) { Recycle(*spawned.object); }
  static void RecycleAll(Key key);
  static void RecycleAll();

  static bool IsSpawned(const Object& candidate);
  static int CountPooled(Key key);
  static int CountSpawned(Key key);
  static int CountAllPooled();
  // Next to be spawned first, and oldest first. The second forms fill `list`, which they empty
  // first unless `appendList`, and return it.
  static std::vector<Object*> GetPooled(Key key);
  static std::vector<Object*>& GetPooled(Key key, std::vector<Object*>& list,
                                         bool appendList = false);
  static std::vector<Object*> GetSpawned(Key key);
  static std::vector<Object*>& GetSpawned(Key key, std::vector<Object*>& list,
                                          bool appendList = false);

  void Awake() override;
  void Start() override;

 private:
  struct Pool;
  // One object that the pool has made, whether it is waiting or out.
  struct Member {
    Ref<Object> object;
    Pool* pool = nullptr;
    Layer layer = Layer::Default;
    bool spawned = false;
    Member* nextWaiting = nullptr;
  };
  // The waiting members form a queue, first in, first out.
  struct Pool {
    Member* firstWaiting = nullptr;
    Member* lastWaiting = nullptr;
    std::vector<std::unique_ptr<Member>> members;

    void Push(Member& member);
    Member* PopLiving();
  };

  static const Template* Find(std::string_view name);

  Pool* PoolOf(Key key);
  Member* SpawnedMember(const Object& candidate);
  Member& AddMember(Pool& pool, const Template& prefab);

  static inline Ref<ObjectPool> instance_;

  std::unordered_map<const Template*, Pool> pools_;
  std::vector<const Template*> pooledTemplates_;  // In the order of their making.
  std::unordered_map<const Object*, Member*> members_;
  bool startupPoolsCreated_ = false;
};

// Puts pooled instances under chosen parents when its scene wakes.
class ObjectPoolManager : public Component {
 public:
  struct PoolAndInstantiate {
    int Size = 0;
    const Template* prefab = nullptr;
    Ref<Object> Parent;
  };

  static inline Ref<ObjectPoolManager> Instance;

  std::vector<PoolAndInstantiate> lstPool;

  void Awake() override;
  void CreatePoolInstantiate();
  static void CreatePool(const PoolAndInstantiate& entry);
};

}  // namespace ember
