#include "screens/campaign/gen_map.h"

#include "engine/core/random.h"
#include "engine/core/world.h"

namespace ember {
namespace {

constexpr int kNodeCount = 80;
constexpr int kSpacing = 200;
// How far to the side of the middle a node stands.
constexpr int kNearest = 120;
constexpr int kFurthest = 200;

}  // namespace

void GenMap::Start() {
  for (int i = 0; i < kNodeCount; ++i) {
    const int x = i % 2 == 0 ? CosmeticRandom().Range(-kFurthest, -kNearest)
                             : CosmeticRandom().Range(kNearest, kFurthest);
    Object& node = World::Get().Instantiate(*levelNode, content);
    node.SetLocalPosition(Vec2(x, kSpacing * i));
  }
}

}  // namespace ember
