/*
 * Checks how ObjectPool creates, hands out, takes back and looks up instances of small templates.
 * Open puts a startup list into the pool and builds its pools. Tests then spawn and recycle by
 * template or by name and compare the counts of pooled and spawned objects. The last test instead
 * lets a pool and a manager wake with their own lists.
 */
#include "weapons/object_pool.h"

#include "support/engine_test.h"

namespace ember {
namespace {

class ObjectPoolTest : public EngineTest {
 protected:
  // The plain Component gives Spawn<Component> something to find on each instance.
  const Template& Add(std::string_view path) {
    return engine->Catalog().AddTemplate(path, [](Object& made) { made.Add<Component>(); });
  }

  static void Open(std::vector<ObjectPool::StartupPool> list) {
    ObjectPool::instance().startupPools = std::move(list);
    // Walks the pool's own list, as the argument has been moved from. A null prefab is passed on
    // too, and CreatePool has to put up with it.
    for (const auto& [size, prefab] : ObjectPool::instance().startupPools) {
      ObjectPool::CreatePool(prefab, size);
    }
  }
};

TEST_F(ObjectPoolTest, FindsByNameOnlyTheLastOfTheStartupList) {
  const Template& early = Add("Early/Spark");
  const Template& late = Add("Late/Spark");
  const Template& unlisted = Add("Unlisted");
  // The second entry for early does not enlarge its pool, which stays at 2 and not 11. The name
  // Spark belongs to both templates and finds late, the later in the list.
  Open({{2, &early}, {1, &late}, {9, &early}, {0, nullptr}, {0, &late}});
  ObjectPool::CreatePool(unlisted, 1);

  EXPECT_NE(ObjectPool::Spawn("Spark"), nullptr);
  EXPECT_EQ(ObjectPool::CountSpawned(late), 1);
  EXPECT_EQ(ObjectPool::CountPooled(early), 2);
  // Having a pool is not enough to be found by name: Unlisted was never in the startup list. The
  // lookup below shows that case matters as well.
  EXPECT_EQ(ObjectPool::Spawn("Unlisted"), nullptr);
  EXPECT_EQ(ObjectPool::Spawn<Component>("spark"), nullptr);
  // Two of early and one of Unlisted remain, as the only copy of late is out.
  EXPECT_EQ(ObjectPool::CountAllPooled(), 3);
}

TEST_F(ObjectPoolTest, ListsFillTheListTheyAreGivenEmptyingItFirstUnlessToldToAppend) {
  const Template& spark = Add("Spark");
  Open({{2, &spark}});
  Object& out = *ObjectPool::Spawn(spark);
  Object& earlier = NewObject("Earlier", {0, 0});
  std::vector<Object*> list{&earlier};

  // The same list comes back, not a copy, and appending keeps what it held.
  EXPECT_EQ(&ObjectPool::GetSpawned(spark, list, true), &list);
  EXPECT_EQ(list, (std::vector<Object*>{&earlier, &out}));
  ObjectPool::GetSpawned(spark, list);
  EXPECT_EQ(list, std::vector<Object*>{&out});
  // One instance is out and one is pooled, so appending gives 2 and refilling gives 1.
  ObjectPool::GetPooled(spark, list, true);
  EXPECT_EQ(list.size(), 2u);
  ObjectPool::GetPooled(spark, list);
  EXPECT_EQ(list, ObjectPool::GetPooled(spark));
  EXPECT_EQ(list.size(), 1u);
}

TEST_F(ObjectPoolTest, HandsOutInTheOrderOfReturnWithNothingLeftOfTheLastLife) {
  const Template& spark = Add("Spark");
  Open({{0, &spark}});
  auto& first = *ObjectPool::Spawn<Component>(spark);
  auto& second = *ObjectPool::Spawn<Component>(spark);
  bool haunted = false;
  // A pending call, a scale and a layer are left on the object to see whether any of them reaches
  // its next life.
  second.Invoke([&haunted] { haunted = true; }, 0.5f);
  second.object->SetLocalScale(3);
  second.object->layer = Layer{5};
  // Returned in the reverse of the order in which they were handed out, so the next spawn tells a
  // queue from a stack: it must give second.
  ObjectPool::Recycle(second);
  ObjectPool::Recycle(first);
  EXPECT_FALSE(second.object->ActiveSelf());

  Object* again = ObjectPool::Spawn(spark, &NewObject("Parent", {10, 0}), {1, 2}, 90);
  // Runs past the 0.5 s of the old call, which would have fired by now. The position is local to
  // the parent, so (1, 2) under (10, 0) gives (11, 2).
  RunFor(1);
  EXPECT_EQ(again, second.object);
  EXPECT_EQ(again->Position(), Vec2(11, 2));
  EXPECT_EQ(again->LocalScale(), Vec2(1));
  EXPECT_EQ(again->layer, Layer::Default);
  EXPECT_FALSE(haunted);
}

TEST_F(ObjectPoolTest, DestroysWhatItDidNotHandOutAndSkipsTheDead) {
  const Template& spark = Add("Spark");
  Open({{1, &spark}});
  const Ref<Object> twice = ObjectPool::Spawn(spark);
  const Ref<Object> plain = ObjectPool::Spawn(Add("Plain"));
  ObjectPool::Recycle(*twice);
  // The second return finds an object that is no longer handed out and destroys it. Plain has no
  // pool, so its first return does the same.
  ObjectPool::Recycle(*twice);
  ObjectPool::Recycle(*plain);
  EXPECT_FALSE(twice || plain);

  Step();
  // The pool may still hold the destroyed object, and the spawn has to pass over it and give a
  // live one.
  EXPECT_TRUE(ObjectPool::Spawn(spark)->ActiveInHierarchy());
  ObjectPool::RecycleAll();
  EXPECT_EQ(ObjectPool::CountSpawned(spark), 0);
}

TEST_F(ObjectPoolTest, AManualPoolWaitsToBeToldAndAManagerPlacesItsInstances) {
  const Template& spark = Add("Spark");
  const Template& lamp = Add("Lamp");
  Object& holder = NewObject();
  holder.SetActive(false);
  auto& pool = holder.Add<ObjectPool>();
  pool.startupPoolMode = ObjectPool::StartupPoolMode::CallManually;
  pool.startupPools = {{3, &spark}};
  Object& shelf = NewObject("Shelf");
  holder.Add<ObjectPoolManager>().lstPool = {{2, &lamp, shelf}};
  // The holder is woken only now, when the mode and both lists are set. The manager fills the
  // shelf with its 2 lamps, while the manual pool stays empty.
  holder.SetActive(true);
  Step();
  EXPECT_EQ(ObjectPool::CountPooled(spark), 0);
  EXPECT_EQ(shelf.Children().size(), 2u);

  ObjectPool::CreateStartupPools();
  // A second call must change nothing, so the count stays at 3 and does not become 6.
  ObjectPool::CreateStartupPools();
  EXPECT_EQ(ObjectPool::CountPooled(spark), 3);
}

}  // namespace
}  // namespace ember
