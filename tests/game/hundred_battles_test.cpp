// A hundred battles in one process, campaign levels and bosses by turns, each left for the hub.
// What the heap holds must not grow from one battle to the next. bench/ measures the same figures.

#include <gmock/gmock.h>
#include <malloc.h>

#include "support/game_test.h"

namespace ember {
namespace {

constexpr int kBattles = 100;
constexpr int kSettled = 10;
// A battle that kept even a tenth of its pool, its level or its textures would pass this at once.
constexpr double kMostGrowthMB = 8;

// Drawn in the fight and at the hub, so that what the screen holds is counted too.
std::string NthBattle(int battle, const std::filesystem::path& picture) {
  const std::string which = battle % 3 == 2 ? fmt::format("boss {}", battle % 8 + 1)
                                            : fmt::format("campaign {}", battle % 10 + 1);
  return fmt::format("battle {} easy\n wait 5\n shot {}\n fly 300\n hub\n shot {}", which,
                     picture.string(), picture.string());
}

double HeapInUseMB() { return mallinfo2().uordblks / 1e6; }

class LongHundredBattles : public GameTest {};

TEST_F(LongHundredBattles, LeaveTheHeapAsTheTenthLeftIt) {
  const TemporaryFolder pictures;
  double settled = 0;
  for (int battle = 0; battle < kBattles; ++battle) {
    PLAY(NthBattle(battle, pictures.Path() / "shown.png"));
    if (battle + 1 == kSettled) settled = HeapInUseMB();
  }
  const double grown = HeapInUseMB() - settled;
  RecordProperty("heap growth from battle 10 to 100, MB", fmt::format("{:.2f}", grown));
  EXPECT_LT(grown, kMostGrowthMB) << "from " << settled << " MB";
}

}  // namespace
}  // namespace ember
