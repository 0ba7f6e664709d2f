// Random play by a player with no plan, from a fresh save, from a rich one and in both editors.
// Afterwards the game must still find its way home, and keep everything through a restart. The
// sanitizers turn any fault on the way into a failure.

#include <gmock/gmock.h>

#include "editors/copied_assets.h"
#include "game/holdings.h"
#include "support/game_test.h"

namespace ember {
namespace {

constexpr int kSteps = 1500;
constexpr int kLongSteps = 10000;

struct RandomPlay {
  Program program;
  bool rich;
  uint64_t seed;
  int steps;
};

std::string Name(const RandomPlay& play) {
  const char* where = play.program == Program::MapEditor    ? "MapEditor"
                      : play.program == Program::WaveEditor ? "WaveEditor"
                      : play.rich                           ? "RichSave"
                                                            : "FreshSave";
  return fmt::format("{}Seed{}", where, play.seed);
}

std::string Describe(const testing::TestParamInfo<RandomPlay>& info) { return Name(info.param); }

// How a failure names the play, instead of its bytes.
void PrintTo(const RandomPlay& play, std::ostream* out) {
  *out << Name(play) << ", " << play.steps << " steps";
}

std::vector<RandomPlay> EveryPlace(std::vector<uint64_t> seeds, int steps) {
  std::vector<RandomPlay> plays;
  for (const uint64_t seed : seeds) {
    plays.push_back({Program::Game, false, seed, steps});
    plays.push_back({Program::Game, true, seed, steps});
    plays.push_back({Program::MapEditor, false, seed, steps});
    plays.push_back({Program::WaveEditor, false, seed, steps});
  }
  return plays;
}

std::vector<std::filesystem::path> DamagedSaves(const std::filesystem::path& home) {
  std::vector<std::filesystem::path> damaged;
  for (const auto& entry : std::filesystem::directory_iterator(home)) {
    if (entry.path().string().find(".damaged") != std::string::npos) damaged.push_back(entry);
  }
  return damaged;
}

class Monkey : public testing::TestWithParam<RandomPlay> {
 protected:
  const TemporaryFolder home;
  const CopiedAssets copy;
};

TEST_P(Monkey, LeavesTheGameWholeAndItsSavesReadable) {
  const RandomPlay& play = GetParam();
  {
    pilot::Driver driver({.home = home.Path(),
                          .assets = copy.assets.Path(),
                          .seed = play.seed,
                          .date = DateTime::FromDate(2027, 3, 5),
                          .program = play.program});
    if (play.rich) PLAY(RichSave());
    PLAY(fmt::format("monkey {}", play.steps));
    if (play.program != Program::Game) {
      // What the editor saved must not stop it from starting again, nor the game (below).
      PLAY("restart");
    } else {
      PLAY("hub");
      const Holdings held = HoldingsNow();
      PLAY("restart");
      // A restart may finish research that was running, but takes nothing away.
      EXPECT_THAT(Losses(held, HoldingsNow()), testing::IsEmpty());
      EXPECT_THAT(DamagedSaves(home.Path()), testing::IsEmpty());
      return;
    }
  }
  pilot::Driver driver({.home = home.Path(), .assets = copy.assets.Path()});
  PLAY("expect scene == MainScene\n battle campaign 1 easy\n wait 2\n expect scene == Game");
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::ValuesIn(EveryPlace({1, 2}, kSteps)), Describe);
INSTANTIATE_TEST_SUITE_P(LongSeeds, Monkey,
                         testing::ValuesIn(EveryPlace({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, kLongSteps)),
                         Describe);

}  // namespace
}  // namespace ember
