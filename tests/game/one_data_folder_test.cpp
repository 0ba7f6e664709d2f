// Two games started on one data folder, as a player with a second window would. The second plays on
// a folder of its own beside the first, and neither loses a write, a save or anything it was
// granted, even when the other is killed in the middle of its saves.

#include <gmock/gmock.h>

#include <random>
#include <ranges>

#include "engine/storage/folder_lock.h"
#include "game/holdings.h"
#include "support/game_test.h"
#include "support/loopback.h"
#include "support/process.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Wins a battle, then spends in the hangar; each step saves.
std::string Rounds(int count) {
  std::string script = "print scene\n set Player.TotalCoin 50000\n";
  for (int round = 0; round < count; ++round) {
    script += R"(battle campaign 1 easy
                 fly 300
                 until page == ResultUI 10
                 wait 2
                 hub
                 tap Hangar
                 wait 0.6
                 tap Ships
                 wait 0.3
                 tap Upgrade with gold
                 hub
                 )" +
              PrintLines(HeldPaths());
  }
  return script;
}

class OneDataFolder : public testing::Test {
 protected:
  ~OneDataFolder() override {
    for (int number = 2; number <= FolderLock::kMostFolders; ++number) {
      fs::remove_all(fmt::format("{}-{}", home.Path().string(), number));
    }
  }

  // A game, as the game starts: on the folder, or beside it if that is in use.
  Process Start(const std::string& script) const {
    return Process(PILOT_PROGRAM, Arguments(), script);
  }
  Process::Arguments Arguments() const {
    return {"--home", home.Path(),  "--beside", "on", "--port", std::to_string(port),
            "--date", "2027-03-05", "-"};
  }

  fs::path Second() const { return home.Path().string() + "-2"; }

  static void ExpectCleanRun(Process& game) {
    EXPECT_EQ(game.Finish(), 0) << game.Output();
    EXPECT_THAT(game.Output(), Not(HasSubstr("Cannot write"))) << game.Output();
  }

  // What a game on the folder finds there.
  static void ExpectKept(const fs::path& folder, const Holdings& shown) {
    ASSERT_FALSE(shown.empty());
    for (const auto& entry : fs::directory_iterator(folder)) {
      EXPECT_THAT(entry.path().string(), Not(HasSubstr(".damaged")));
      EXPECT_THAT(entry.path().string(), Not(HasSubstr(".new")));
    }
    pilot::Driver driver({.home = folder, .date = DateTime::FromDate(2027, 3, 5)});
    EXPECT_THAT(Losses(shown, HoldingsNow()), IsEmpty());
  }

  TemporaryFolder home;
  uint16_t port = FreePort();
};

TEST_F(OneDataFolder, TheSecondGamePlaysBesideTheFirstAndBothKeepAll) {
  Process first = Start(Rounds(2));
  ASSERT_TRUE(first.Await("scene = MainScene")) << first.Output();
  Process second = Start(Rounds(2));
  ExpectCleanRun(first);
  ExpectCleanRun(second);

  EXPECT_THAT(first.Output(), Not(HasSubstr("plays on")));
  EXPECT_THAT(second.Output(), HasSubstr(fmt::format("{} is in use by another program, so this one "
                                                     "plays on {}",
                                                     home.Path().string(), Second().string())));
  EXPECT_FALSE(fs::exists(Second() / "backend.db")) << "the second found the first one's backend";
  const Holdings firstShown = LastShown(first.Output(), HeldPaths());
  const Holdings secondShown = LastShown(second.Output(), HeldPaths());
  ExpectKept(home.Path(), firstShown);
  ExpectKept(Second(), secondShown);
}

TEST_F(OneDataFolder, AGameKilledMidSaveLeavesItsFolderWholeForTheNext) {
  constexpr int kFirstRounds = 8;
  std::optional<Process> first;
  first.emplace(PILOT_PROGRAM, Arguments(), Rounds(kFirstRounds));
  ASSERT_TRUE(first->Await("scene = MainScene")) << first->Output();
  Process second = Start(Rounds(2));
  // Into its second round, among the saves of a battle and a purchase.
  ASSERT_TRUE(first->Await("Data.EndLessMission = ")) << first->Output();
  const unsigned seed = std::random_device()();
  SCOPED_TRACE(fmt::format("killed after a delay drawn with seed {}", seed));
  std::mt19937 dice(seed);
  std::this_thread::sleep_for(std::chrono::milliseconds(dice() % 1500));
  const std::string firstOutput = first->Output();
  first.reset();
  ASSERT_LT(
      std::ranges::distance(std::views::split(firstOutput, std::string_view("EndLessMission = "))),
      kFirstRounds + 1)
      << "it had finished";
  EXPECT_THAT(firstOutput, Not(HasSubstr("Cannot write")));

  // The next game takes the folder that the killed one held, while the second still plays.
  Process next = Start(PrintLines(HeldPaths()));
  ExpectCleanRun(next);
  EXPECT_THAT(next.Output(), Not(HasSubstr("plays on")));
  EXPECT_THAT(Losses(LastShown(firstOutput, HeldPaths()), LastShown(next.Output(), HeldPaths())),
              IsEmpty());

  ExpectCleanRun(second);
  ExpectKept(home.Path(), LastShown(firstOutput, HeldPaths()));
  ExpectKept(Second(), LastShown(second.Output(), HeldPaths()));
}

}  // namespace
}  // namespace ember
