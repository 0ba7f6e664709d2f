#include "data/saves/drone_order.h"

#include <gmock/gmock.h>

#include "data/records/player_data.h"

namespace ember {
namespace {

using testing::ElementsAre;

// What the two files hold.
struct Folder {
  PlayerData player;
  DroneOrderNote note;
};

// One run of the game on a folder. Its writes reach the folder until a kill, after which nothing
// does; or the one write numbered `failing` (from 1) fails and leaves its file as it was.
class GameRun final : public DroneOrderFiles {
 public:
  GameRun(Folder& disk, int killedAfter, int failing = 0)
      : memory(disk), disk_(disk), killedAfter_(killedAfter), failing_(failing) {}

  bool WriteNote(const DroneOrderNote& note) override {
    return Write([&] { disk_.note = note; });
  }
  bool WritePlayer() override {
    return Write([&] { disk_.player = memory.player; });
  }

  // The start, then the ordinary saves of the rest of the run: the player file, and the settings
  // as they stand in memory.
  void Play(bool startedBefore = true) {
    SettleDroneOrder(memory.player, memory.note, startedBefore, *this);
    Write([&] { disk_.player = memory.player; });
    Write([&] { disk_.note = memory.note; });
  }

  Folder memory;

 private:
  template <class Change>
  bool Write(Change change) {
    ++writes_;
    if (writes_ > killedAfter_) return true;  // nobody is left to hear
    if (writes_ == failing_) return false;
    change();
    return true;
  }

  Folder& disk_;
  int killedAfter_;
  int failing_;
  int writes_ = 0;
};

constexpr int kNoKill = 100;

// Levels and slots as an older version saved them: the Mender (then kind 5) at level 9 in the left
// slot, the Crescent (then kind 6) at level 4.
Folder OldFolder() {
  Folder folder;
  folder.player.ListDrone = {2, 0, 0, 0, 0, 9, 4, 0};
  folder.player.currentDrone = {6, 1};
  folder.note.upgradeCounts = {1, 0, 0, 0, 0, 8, 3, 0};
  return folder;
}

void ExpectTurnedOnce(const Folder& folder) {
  EXPECT_THAT(folder.player.ListDrone, ElementsAre(2, 0, 0, 0, 0, 4, 9, 0));
  EXPECT_THAT(folder.player.currentDrone, ElementsAre(7, 1));
  EXPECT_THAT(folder.note.upgradeCounts, ElementsAre(1, 0, 0, 0, 0, 3, 8, 0));
  EXPECT_EQ(folder.note.order, DroneOrderNote::kCurrentOrder);
  EXPECT_TRUE(folder.note.turned.empty());
}

TEST(DroneOrder, AFolderIsTurnedOnceWhereverAKillOrAFailedWriteStopsTheTurn) {
  const struct {
    int killedAfter;
    int failing;
  } cases[] = {
      {0, 0},       {1, 0},       {2, 0},
      {3, 0},  // killed before, between and after the three writes
      {kNoKill, 1}, {kNoKill, 2}, {kNoKill, 3},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << "killed after " << each.killedAfter << " writes, write "
                                    << each.failing << " failing");
    Folder disk = OldFolder();
    GameRun(disk, each.killedAfter, each.failing).Play();
    GameRun again(disk, kNoKill);
    again.Play();
    ExpectTurnedOnce(again.memory);
    ExpectTurnedOnce(disk);
    GameRun(disk, kNoKill).Play();
    ExpectTurnedOnce(disk);
  }
}

TEST(DroneOrder, ARunWhoseTurnFailedPlaysOnInTheOrderOnDisk) {
  for (const int failing : {1, 2, 3}) {
    Folder disk = OldFolder();
    GameRun failed(disk, kNoKill, failing);
    SettleDroneOrder(failed.memory.player, failed.memory.note, true, failed);
    EXPECT_THAT(failed.memory.player.currentDrone, ElementsAre(6, 1)) << failing;
    // The player raises the Crescent, in the order that run shows, and the game saves.
    failed.memory.player.ListDrone[6] = 5;
    disk.player = failed.memory.player;
    disk.note = failed.memory.note;

    GameRun again(disk, kNoKill);
    again.Play();
    EXPECT_THAT(disk.player.ListDrone, ElementsAre(2, 0, 0, 0, 0, 5, 9, 0)) << failing;
    EXPECT_THAT(disk.note.upgradeCounts, ElementsAre(1, 0, 0, 0, 0, 3, 8, 0)) << failing;
  }
}

TEST(DroneOrder, AFirstStartIsNotedAsCurrentWithoutWriting) {
  Folder disk = OldFolder();
  GameRun first(disk, kNoKill);
  SettleDroneOrder(first.memory.player, first.memory.note, /*startedBefore=*/false, first);
  EXPECT_EQ(first.memory.note.order, DroneOrderNote::kCurrentOrder);
  EXPECT_EQ(disk.note.order, DroneOrderNote::kOldOrder);
  EXPECT_THAT(first.memory.player.ListDrone, ElementsAre(2, 0, 0, 0, 0, 9, 4, 0));
}

TEST(DroneOrder, CountsThatStopShortAreTurnedAsIfPadded) {
  const struct {
    std::vector<int> saved;
    std::vector<int> turned;
  } cases[] = {
      {{}, {}},
      {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 0, 6}},
      {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 7, 6, 8}},
  };
  for (auto each : cases) {
    TurnCounts(each.saved);
    EXPECT_EQ(each.saved, each.turned);
  }
}

}  // namespace
}  // namespace ember
