// The game killed at a random moment of a short career: in a battle, on a result page, while a gift
// is claimed or something is bought. Whatever it had shown as granted must be there when it starts
// again.

#include <gmock/gmock.h>

#include <random>

#include "game/holdings.h"
#include "support/game_test.h"
#include "support/process.h"

namespace ember {
namespace {

using Clock = std::chrono::steady_clock;

// Each of these only grows in the career below.
const std::vector<std::string> kGrowing = {
    "Player.TotalCoin",  "Player.SpecialItems",    "Player.AirPlanePiece",
    "Player.DronePiece", "Player.EquipAmor.Count", "Player.EquipWeapon.Count",
    "Data.CurrentLevel", "Data.TotalStar",         "Data.EasyStar.0",
    "Data.EasyStar.1",   "Data.BossStar.0",        "Data.AchieventMission",
};

// Printed wherever the career has just shown something granted.
std::string Shown() { return PrintLines(kGrowing); }

// A script for one short career, with the printing lines put in at each `{0}`. They come while the
// reward or result is still on screen, before the tap that leaves it, so a kill right after them
// tests whether the grant was saved by the time it was shown. Moved after the tap, they would miss
// a grant that is saved only on leaving.
std::string Career() {
  return fmt::format(R"(set Player.TotalDiamond 100
                        tap Daily Gift
                        tap Claim
                        await 3 REWARD
                        {0}
                        tap OK
                        tap Close
                        tap Shop
                        tap Gold Pouch
                        tap Yes
                        await 3 REWARD
                        {0}
                        tap OK
                        tap Home
                        tap Lucky Box
                        tap Open for 15
                        wait 4.5
                        see REWARD
                        {0}
                        tap OK
                        tap Close
                        tap Level 1
                        until page == SelectLevel_Popup 3
                        tap Play
                        until scene == Game 2
                        fly 300
                        until page == ResultUI 10
                        {0}
                        wait 2
                        tap OK
                        until page == Popup 6
                        tap No
                        wait 0.5
                        see VICTORY
                        {0}
                        tap Next
                        until state == IsPlaying 10
                        fly 300
                        until page == ResultUI 10
                        {0}
                        hub
                        battle boss 1 easy
                        fly 300
                        until page == ResultUI 10
                        {0}
                        hub
                        {0})",
                     Shown());
}

Process StartCareer(const std::filesystem::path& home) {
  // The date is fixed, and the restart in `KillAtRandomMoments` uses the same one, so a change of
  // day plays no part in what is kept.
  return Process(PILOT_PROGRAM, {"--home", home, "--date", "2027-03-05", "-"}, Career());
}

// Times one full career, then starts new ones and kills each at a drawn moment, restarts the game
// on the same folder, and compares what was printed with what is there. It returns nothing because
// the `ASSERT` macros need a void function.
void KillAtRandomMoments(int kills) {
  // How long a career takes, played to its end.
  Clock::duration whole;
  {
    const TemporaryFolder home;
    const Clock::time_point start = Clock::now();
    Process career = StartCareer(home.Path());
    ASSERT_EQ(career.Finish(), 0) << career.Output();
    whole = Clock::now() - start;
    // Each path must have been printed at least once. A path that never appears would make the
    // comparison below pass without testing it.
    ASSERT_THAT(LastShown(career.Output(), kGrowing), testing::SizeIs(kGrowing.size()));
  }

  // The seed goes into every failure message. It brings back the same fractions, though the
  // moments also scale with `whole`, which is measured anew.
  const unsigned seed = std::random_device()();
  SCOPED_TRACE(fmt::format("moments drawn with seed {}", seed));
  std::mt19937 dice(seed);
  for (int kill = 0; kill < kills; ++kill) {
    // The career is cut into `kills` equal parts with one moment drawn in each, so no stretch goes
    // untested. With 4 kills and a career of 20 seconds, kill 1 with a draw of 0.5 falls at 20 *
    // 1.5 / 4 = 7.5 seconds.
    const auto moment = std::chrono::duration_cast<Clock::duration>(
        whole * (kill + std::uniform_real_distribution<>()(dice)) / kills);
    // Declared outside the block below, so the folder outlives the killed process and the next
    // start finds its files.
    const TemporaryFolder home;
    std::string output;
    {
      Process career = StartCareer(home.Path());
      std::this_thread::sleep_for(moment);
      // Read before the kill, so that nothing can be shown after it.
      output = career.Output();
    }
    SCOPED_TRACE(fmt::format("killed after {} ms, having printed:\n{}",
                             std::chrono::duration_cast<std::chrono::milliseconds>(moment).count(),
                             output));
    // This start runs inside the test's own process, which lets `ValueAt` read the state directly.
    pilot::Driver driver({.home = home.Path(), .date = DateTime::FromDate(2027, 3, 5)});
    PLAY("expect scene == MainScene");
    Holdings kept;
    for (const std::string& path : kGrowing) kept[path] = ValueAt(path);
    // Only paths printed before the kill are compared, so an early kill may ask for nothing. More
    // than was shown is fine, since the career ran on after its output was read: 500 shown and 700
    // kept passes, 400 kept is a loss.
    EXPECT_THAT(Losses(LastShown(output, kGrowing), kept), testing::IsEmpty());
    for (const auto& entry : std::filesystem::directory_iterator(home.Path())) {
      // Checked after the restart, because a settings file is set aside under such a name when it
      // is read. One here would mean that the kill had left it unreadable.
      EXPECT_THAT(entry.path().string(), testing::Not(testing::HasSubstr(".damaged")));
    }
  }
}

// Four kills draw one moment from each quarter of the career; the long test below draws one from
// each fortieth.
TEST(KilledCareer, KeepsEverythingItShowedAsGranted) { KillAtRandomMoments(4); }

TEST(LongKilledCareer, KeepsEverythingItShowedAsGranted) { KillAtRandomMoments(40); }

}  // namespace
}  // namespace ember
