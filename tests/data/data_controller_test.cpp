/*
 * Starts the game over and over on a real folder and checks what its save files, settings and
 * noted day hold afterwards. A test changes the records in memory or the files on disk, closes and
 * boots again, then looks at the loaded records and at the files themselves. Closing the engine
 * saves what is in memory, so a file has to be tampered with between Restart and Boot, or once the
 * engine is destroyed. FullDisk and AsAnotherUser make writes or reads fail for as long as they
 * are in scope.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "data/saves/save_file.h"
#include "data/saves/saves_kept.h"
#include "data/state/field_paths.h"
#include "data/state/setting_keys.h"
#include "services/analytics/analytics.h"
#include "support/another_user.h"
#include "support/data_test.h"
#include "support/file_modes.h"
#include "support/full_disk.h"

namespace ember {
namespace {

using testing::_;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// The date comes from the fixture's own clock, `today`, which stands at 5 March 2026 when a test
// begins. A test moves it and boots again to play another day.
class SavedGame : public DataTest {
 protected:
  std::filesystem::path PlayerFile() const { return home.Path() / "bs.gd"; }
  std::filesystem::path ProgressFile() const { return home.Path() / "bs-gds.gd"; }

  // Reads the file and not the live record, so a value found here has really been written. A
  // failed read is reported but does not stop the test, which then compares against what ReadSave
  // left in a default record.
  GameData StoredProgress() const {
    GameData stored;
    EXPECT_TRUE(ReadSave(ProgressFile(), stored));
    return stored;
  }

  void StartNextDay() {
    today = today.AddSeconds(24 * 60 * 60);
    Reboot();
  }

  // Restart has to come first: it saves the records in memory and would overwrite the new content.
  // A failed ASSERT leaves only this helper, so the test would go on without a boot.
  void RebootWith(const std::filesystem::path& file, std::string_view content) {
    Restart();
    ASSERT_EQ(ReplaceFile(file, content), std::nullopt);
    Boot();
  }

  // As an older version left the folder: no note of the order, the Mender (kind 5 then) at level 9
  // in the left slot, the Crescent (kind 6) at level 4.
  void SaveInTheOldDroneOrder() {
    // Levels are indexed by kind, while a slot holds kind + 1, with 0 for an empty one. So slot
    // value 6 is kind 5, whose level is ListDrone[5] = 9, and slot value 1 is kind 0.
    Player().ListDrone = {2, 0, 0, 0, 0, 9, 4, 0};
    Player().currentDrone = {6, 1};
    setting::kDroneUpgradeCount.Set({1, 0, 0, 0, 0, 8, 3, 0});
    setting::kDroneOrder.Delete();
  }

  // Levels, slots and upgrade counts must move together: the level 9 goes from index 5 to 6, the
  // count 8 with it, and slot value 6 becomes 7. Turning twice would restore the old figures, so
  // this also catches a second turn.
  void ExpectDronesTurnedOnce() {
    EXPECT_THAT(Player().ListDrone, ElementsAre(2, 0, 0, 0, 0, 4, 9, 0));
    EXPECT_THAT(Player().currentDrone, ElementsAre(7, 1));
    EXPECT_THAT(setting::kDroneUpgradeCount.Get(), ElementsAre(1, 0, 0, 0, 0, 3, 8, 0));
  }
};

TEST_F(SavedGame, AFreshInstallOwnsTheFirstShipAndBeginsItsFirstDay) {
  EXPECT_THAT(Player().PlayerAircraftLevels, ElementsAre(1, 0, 0, 0, 0, 0));
  EXPECT_EQ(Player().currentAircraft.Class, "D");
  EXPECT_EQ(Global::Instance->ShipSelected, 1);
  EXPECT_TRUE(Saves().isFirsTimeInApp);
  EXPECT_EQ(setting::kDMY.Get(), "5/3/2026");
  // Parentheses, not braces: eight zeros, one for each kind of drone, and six for the ships below.
  EXPECT_EQ(setting::kDroneUpgradeCount.Get(), std::vector<int>(8));
  EXPECT_EQ(setting::kPlaneUpgradeCount.Get(), std::vector<int>(6));

  const GameData stored = StoredProgress();
  EXPECT_EQ(stored.numberOfDaily, 0);
  EXPECT_EQ(stored.NumberFreeBossMode, 3);
  EXPECT_EQ(stored.DailyMission.size(), 5u);
  EXPECT_EQ(stored.AchieventMission.size(), 9u);
}

TEST_F(SavedGame, OnlyANewDayResetsTheDaysState) {
  Player().PlayerIDUsed = 4;
  // 29 is the last valid day number, so the next day has to wrap to 0 and not reach 30.
  Progress().numberOfDaily = 29;
  Progress().DailyMission[1].process = -1;
  Progress().AchieventMission[1].process = 8;
  Progress().isOnlineReward[2] = true;
  Progress().NumberFreeBossMode = 0;
  // Same date, so even the claimed mission (-1) and the spent boss tries must come back unchanged.
  Reboot();
  EXPECT_FALSE(Saves().isNewDay);
  EXPECT_FALSE(Saves().isFirsTimeInApp);
  EXPECT_EQ(Global::Instance->ShipSelected, 4);
  EXPECT_EQ(Progress().DailyMission[1].process, -1);

  StartNextDay();
  EXPECT_TRUE(Saves().isNewDay);
  // Already in the file, so that a crash now loses nothing.
  const GameData stored = StoredProgress();
  EXPECT_EQ(stored.numberOfDaily, 0);
  EXPECT_EQ(stored.DailyMission[1].process, 0);
  // Achievements run across days: the 8 stays, while the daily mission beside it starts again from
  // 0.
  EXPECT_EQ(stored.AchieventMission[1].process, 8);
  EXPECT_EQ(stored.NumberFreeBossMode, 3);
  EXPECT_THAT(stored.isOnlineReward, Each(false));
}

TEST_F(SavedGame, OnlyALaterDayIsANewOne) {
  const DateTime first = today;
  const auto startOn = [&](DateTime day) {
    today = day;
    Reboot();
    return Saves().isNewDay;
  };
  constexpr double kDay = 24 * 60 * 60;
  // Put back, the clock grants no day, however often it is put forward again.
  EXPECT_FALSE(startOn(first.AddSeconds(-kDay)));
  EXPECT_FALSE(startOn(first));
  EXPECT_TRUE(startOn(first.AddSeconds(kDay)));

  // Once far ahead and then right again: today is the last day, and tomorrow a new one.
  EXPECT_TRUE(startOn(DateTime::FromDate(2106, 2, 7)));
  // The note says 2106 and the clock says 7/3/2026. No day is granted, but the note is moved back
  // to 7/3; otherwise no day would count as new until 2106.
  EXPECT_FALSE(startOn(first.AddSeconds(2 * kDay)));
  EXPECT_EQ(setting::kDMY.Get(), first.AddSeconds(2 * kDay).DayMonthYear());
  EXPECT_TRUE(startOn(first.AddSeconds(3 * kDay)));
}

// The resets must reach the file before the date does. With the date noted first and the resets
// lost, the next start would see the same day and skip them.
TEST_F(SavedGame, ADayIsNotNotedUntilItsResetsAreSaved) {
  today = today.AddSeconds(24 * 60 * 60);
  Restart();
  {
    const FullDisk full;
    Boot();
    EXPECT_EQ(setting::kDMY.Get(), "5/3/2026");
  }
  // The disk still holds day 0, as the boot on the full disk advanced the number in memory only.
  // The save below writes day 1 and then the date.
  EXPECT_EQ(StoredProgress().numberOfDaily, 0);

  Saves().SaveLocalGameData();
  EXPECT_EQ(setting::kDMY.Get(), "6/3/2026");
  EXPECT_EQ(StoredProgress().numberOfDaily, 1);
}

// The untold messages, in order.
std::vector<std::string> Untold() {
  // Taking a message removes it, so a second call returns only what was added since. Tests also
  // call this just to discard earlier messages.
  std::vector<std::string> told;
  while (std::optional<std::string> text = SavesKept::Get().TakeUntold()) told.push_back(*text);
  return told;
}

TEST_F(SavedGame, ADiskWithRoomForOneFileAndNotTheOtherIsToldOnce) {
  // The limit of 8 KB works only while the player file is smaller and the progress file larger. If
  // the records change size, these two lines fail first and show that the limit needs another
  // value.
  ASSERT_LT(std::filesystem::file_size(PlayerFile()), 8 * 1024);
  ASSERT_GT(std::filesystem::file_size(ProgressFile()), 8 * 1024);
  Untold();
  {
    const FullDisk roomForThePlayer(8 * 1024);
    // Each round has one save that works and one that fails. The working one must not count as a
    // recovery, or the warning would be repeated in each round.
    for (int pair = 0; pair < 3; ++pair) {
      Saves().SaveLocal();
      Saves().SaveLocalGameData();
    }
    EXPECT_THAT(Untold(), ElementsAre(HasSubstr("Your progress is not being saved")));
  }
  Saves().SaveLocal();
  EXPECT_THAT(Untold(), IsEmpty()) << "the progress has not been saved yet";
  Saves().SaveLocalGameData();
  EXPECT_THAT(Untold(), ElementsAre(HasSubstr("Your progress is being saved again")));
}

// As a run under sudo leaves it, or as the player narrowed it by hand: theirs, whole, but not for
// them to open.
TEST_F(SavedGame, ASaveThatIsNotThePlayersToReadIsLeftAsItIs) {
  Player().TotalCoin = 77;
  Progress().TotalStar = 9;
  Saves().SaveLocal();
  Saves().SaveLocalGameData();
  Restart();
  const std::string saved = *ReadFile(PlayerFile());
  // Permission bits do not stop root, so the unreadable file is staged in two ways: root gives the
  // folder and the other files to another user and then plays as that user, while an ordinary user
  // takes away their own right to read.
  const bool asOwnerOfEverything = geteuid() == 0;
  if (asOwnerOfEverything) {
    // The folder is the player's; the save is left by the owner of everything.
    ASSERT_EQ(chown(home.Path().c_str(), AsAnotherUser::kNobody, AsAnotherUser::kNobody), 0);
    for (const auto& entry : std::filesystem::directory_iterator(home.Path())) {
      if (entry.path() == PlayerFile()) continue;
      // lchown changes a link itself and not the file it points to.
      ASSERT_EQ(lchown(entry.path().c_str(), AsAnotherUser::kNobody, AsAnotherUser::kNobody), 0);
    }
  } else {
    std::filesystem::permissions(PlayerFile(), std::filesystem::perms::none);
  }
  {
    const AsAnotherUser player;
    if (asOwnerOfEverything && !player.Switched()) GTEST_SKIP() << "no other user to play as";
    CaptureStderr();
    Boot();
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("bs.gd cannot be read (Permission denied)"));
    EXPECT_EQ(Player().TotalCoin, 0);
    EXPECT_EQ(Progress().TotalStar, 9);
    const std::string mend =
        asOwnerOfEverything ? "belongs to another user: give it back (sudo chown 65534:65534 " +
                                  PlayerFile().string()
                            : "Let yourself read it again (chmod 600 " + PlayerFile().string();
    EXPECT_THAT(Untold(), ElementsAre(AllOf(HasSubstr(PlayerFile().string() + " cannot be read"),
                                            HasSubstr(mend))));
    // This run plays with an empty player record. Neither its explicit save nor the one on closing
    // may replace the file it could not read, so Restart also happens before the user is switched
    // back.
    Player().TotalCoin = 5;
    Saves().SaveLocal();
    Saves().SaveLocalGameData();
    Restart();
  }
  // Gives the reading right back after the branch that removed it; without it the comparison below
  // could not open the file.
  std::filesystem::permissions(PlayerFile(), std::filesystem::perms::owner_read,
                               std::filesystem::perm_options::add);
  EXPECT_EQ(ReadFile(PlayerFile()), saved);
  EXPECT_FALSE(exists(home.Path() / "bs.gd.damaged"));
}

TEST_F(SavedGame, ADamagedFileIsKeptAsideAndTheOtherRecordSurvives) {
  Player().TotalCoin = 77;
  Progress().TotalStar = 9;
  // The first 7,000 bytes of a longer file: a record that begins well and then breaks off.
  const std::string half = ReadFile(ProgressFile())->substr(0, 7000);
  CaptureStderr();
  RebootWith(ProgressFile(), half);
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("; kept as bs-gds.gd.damaged, starting afresh"));
  EXPECT_EQ(Player().TotalCoin, 77);
  EXPECT_EQ(Progress().TotalStar, 0);
  EXPECT_EQ(Progress().numberOfDaily, 0) << "a fresh record must count as a new day";

  // A second damaged file gets the suffix .2, so the first one kept is not overwritten.
  RebootWith(ProgressFile(), "worse");
  EXPECT_EQ(ReadFile(home.Path() / "bs-gds.gd.damaged"), half);
  EXPECT_EQ(ReadFile(home.Path() / "bs-gds.gd.damaged.2"), "worse");

  Progress().TotalStar = 9;
  // A well-formed save of the wrong kind: the progress record in the place of the player's. It is
  // refused like a damaged one, and the player starts afresh.
  RebootWith(PlayerFile(), *ReadFile(ProgressFile()));
  EXPECT_EQ(Player().TotalCoin, 0);
  EXPECT_EQ(Progress().TotalStar, 9);
  EXPECT_TRUE(Saves().isNewDay);

  // A text with one flipped byte is mended, and the rest of the record kept.
  Player().TotalCoin = 5;
  Player().UserName = "Zoë";
  Saves().SaveLocal();
  std::string flipped = *ReadFile(PlayerFile());
  // Both texts are four bytes long, because ë takes two, so the length stored before the text
  // still fits. The byte C3 announces a second byte that ! cannot be: C3 becomes U+FFFD and !
  // stays.
  flipped.replace(flipped.find("Zoë"), 4, "Zo\xC3!");
  CaptureStderr();
  RebootWith(PlayerFile(), flipped);
  EXPECT_THAT(GetCapturedStderr(), HasSubstr("bs.gd: UserName held bytes that are not UTF-8"));
  EXPECT_EQ(Player().UserName, "Zo\uFFFD!");
  EXPECT_EQ(Player().TotalCoin, 5);
  EXPECT_THAT(*ReadFile(PlayerFile()), HasSubstr("Zo\uFFFD!"));
  EXPECT_FALSE(exists(home.Path() / "bs.gd.damaged.2")) << "a mended file is not damaged";
}

// What may stand in the place of a file: each is kept aside as it is, with one line that names it.
const struct {
  // The text the log gives in brackets after "is damaged".
  const char* kind;
  // Creates the thing at a path that must be free, hence the remove before each call.
  void (*make)(const std::filesystem::path& file);
} kNotFiles[] = {
    {"it is a FIFO", [](const std::filesystem::path& file) { mkfifo(file.c_str(), 0600); }},
    {"it is a link to nothing",
     [](const std::filesystem::path& file) { create_symlink(file.string() + ".gone", file); }},
    {"it is a folder",
     [](const std::filesystem::path& file) { create_directories(file / "inside"); }},
};

TEST_F(SavedGame, WhatIsNoFileInTheSavesPlaceIsKeptAsideAtOnce) {
  Player().TotalCoin = 77;
  Progress().TotalStar = 9;
  Saves().SaveLocal();
  Saves().SaveLocalGameData();
  for (const char* name : {"bs.gd", "settings.json", "clock.txt"}) {
    const std::filesystem::path file = home.Path() / name;
    for (int copy = 1; const auto& [kind, make] : kNotFiles) {
      SCOPED_TRACE(fmt::format("{} in the place of {}", kind, name));
      // The configuration is copied first because it goes away with the engine, and the engine
      // goes before the file is touched because closing it writes to the folder.
      const EngineConfig config = engine->Config();
      engine.reset();
      std::filesystem::remove(file);
      make(file);
      // Capturing starts before the new Engine is built, so a message from its constructor is
      // caught as well as one from Boot.
      CaptureStderr();
      engine = std::make_unique<Engine>(config);
      Boot();
      EXPECT_THAT(GetCapturedStderr(),
                  HasSubstr(fmt::format("{} is damaged ({})", file.string(), kind)));
      // The three copies of one name end in .damaged, .damaged.2 and .damaged.3. In the second
      // round copy++ raises 2 to 3, so copy - 1 gives 2.
      const std::string kept = copy++ == 1 ? file.string() + ".damaged"
                                           : fmt::format("{}.damaged.{}", file.string(), copy - 1);
      // symlink_status looks at the link itself; exists() would follow the link to nothing and
      // report it as absent.
      EXPECT_NE(std::filesystem::symlink_status(kept).type(), std::filesystem::file_type::not_found)
          << kept;
      EXPECT_EQ(Player().TotalCoin, name == std::string_view("bs.gd") ? 0 : 77);
      EXPECT_EQ(Progress().TotalStar, 9);
      // Puts the coins back after a round that lost the player file, so the next round starts from
      // 77 again.
      Player().TotalCoin = 77;
      Saves().SaveLocal();
    }
  }
}

// An index out of range falls back to a default, and a short list is padded to its length: class 4
// does not exist, so [3,4] loads as [3,0,0,0,0,0]. Plain amounts such as -40 coins are left alone.
// With one weapon owned, the first entry of EquipUsed may stay 0, while the others become -1.
TEST_F(SavedGame, StrayIndicesAreResetAtLoadAndAllElseIsKept) {
  const struct {
    const char* path;
    const char* saved;
    // Null where the loaded text is not compared; the daily missions are checked by their count at
    // the end.
    const char* loaded;
  } cases[] = {
      {"Player.PlayerIDUsed", "7", "1"},
      {"Player.PlayerClass", "[3,4]", "[3,0,0,0,0,0]"},
      {"Player.AirPlanePiece", "[5]", "[5,0,0,0,0,0]"},
      {"Player.EquipWeapon", R"([{"id":16,"level":2,"classEquip":3}])",
       R"([{"id":1,"level":2,"classEquip":3}])"},
      {"Player.EquipUsed", "[0,1,0,-2]", "[0,-1,-1,-1]"},
      {"Player.currentDrone", "[8,9]", "[8,0]"},
      {"Player.TotalCoin", "-40", "-40"},
      {"Player.UserName", "Zo\xEB", "Zo\uFFFD"},
      {"Data.DailyMission", R"([{"process":0}])", nullptr},
      {"Data.AchieventMission.0.levelMission", "99", "0"},
      {"Data.AchieventMission.1.levelMission", "-1", "-1"},
      {"Data.CurrentLevel", "301", "1"},
      {"Data.CardIndex", "9", "0"},
      {"Data.numberOfDaily", "30", "0"},
  };
  for (const auto& each : cases) ASSERT_TRUE(SetByPath(each.path, each.saved)) << each.path;
  Reboot();
  for (const auto& each : cases) {
    if (!each.loaded) continue;
    EXPECT_EQ(GetByPath(each.path), each.loaded) << each.path;
  }
  EXPECT_EQ(GetByPath("Data.DailyMission.Count"), "5");
}

TEST_F(SavedGame, AnOlderFoldersMenderAndCrescentTradePlacesOnce) {
  SaveInTheOldDroneOrder();
  Reboot();
  ExpectDronesTurnedOnce();
  PlayerData stored;
  ASSERT_TRUE(ReadSave(PlayerFile(), stored));
  EXPECT_THAT(stored.currentDrone, ElementsAre(7, 1));
  EXPECT_EQ(Settings(home.Path() / "settings.json").GetInt("drone_order"), 1);

  // The note of the order, now 1, is what keeps this second start from turning the drones back.
  Reboot();
  ExpectDronesTurnedOnce();
}

TEST_F(SavedGame, ANewFoldersDronesStayWhereTheyAre) {
  Player().ListDrone[6] = 3;
  Player().currentDrone = {7, 0};
  Reboot();
  EXPECT_EQ(Player().ListDrone[6], 3);
  EXPECT_THAT(Player().currentDrone, ElementsAre(7, 0));

  // Nothing tells in which order a folder that lost its settings was saved, so it is left alone.
  engine.reset();
  // An old folder has settings that lack only the note of the order; here the whole file is gone,
  // and that must not be taken for an old folder.
  std::filesystem::remove(home.Path() / "settings.json");
  engine = std::make_unique<Engine>(EngineConfig{.home = home.Path()});
  Boot();
  EXPECT_EQ(Player().ListDrone[6], 3);
  EXPECT_THAT(Player().currentDrone, ElementsAre(7, 0));
}

TEST_F(SavedGame, AStartThatCannotSaveTheTurnedDronesLeavesTheTurnToTheNext) {
  SaveInTheOldDroneOrder();
  Restart();
  {
    // Room for the settings, not for the player file: as if killed between the two.
    const FullDisk roomForTheSettings(1024);
    Boot();
    // The turn could not be saved, so this run goes on in the old order, the one the file still
    // has. Restart stays inside the block so that saving on close fails too.
    EXPECT_THAT(Player().currentDrone, ElementsAre(6, 1));
    Restart();
  }
  Boot();
  ExpectDronesTurnedOnce();
}

TEST_F(SavedGame, APlayerRecordWithoutShipsIsValid) {
  // Replaces the whole record, leaving everything but the diamonds at its default. The diamonds
  // must survive, which shows that the file was not refused, and the first ship is filled in.
  Player() = {.TotalDiamond = 12};
  Reboot();
  EXPECT_EQ(Player().TotalDiamond, 12);
  EXPECT_THAT(Player().PlayerAircraftLevels, ElementsAre(1, 0, 0, 0, 0, 0));
}

TEST_F(SavedGame, LosingTheFocusWritesTheTimeOnlineAndWhatScreensAdd) {
  // The handler changes the record while focus is being lost, so it has to run before the file is
  // written. The 2.5 seconds are stored as 3, not cut to 2.
  Saves().onFocusLost.Add(Saves(), [] { Progress().CardIndex = 3; });
  RunFor(2.5f);
  engine->SetFocus(false);
  EXPECT_EQ(StoredProgress().TimeOnlineInday, 3);
  EXPECT_EQ(StoredProgress().CardIndex, 3);
}

TEST_F(SavedGame, NothingStaticOutlivesTheEngine) {
  DataController::isConnect = true;
  // Restart without Boot: the data objects are gone and not yet made again, and a path into them
  // must give nothing instead of following a null pointer.
  Restart();
  EXPECT_FALSE(DataController::isConnect);
  EXPECT_FALSE(DataController::Instance || Global::Instance || LevelDataController::Instance);
  EXPECT_EQ(GetByPath("Global.Level"), std::nullopt);
}

TEST_F(SavedGame, PathsReachTheRecordsAndTheSharedState) {
  EXPECT_TRUE(SetByPath("Data.EasyStar.0.2", "1"));
  // No save is called in between, so setting a value by path writes the record itself.
  EXPECT_EQ(StoredProgress().EasyStar[0][2], 1);
  EXPECT_TRUE(SetByPath("Global.Mode", "Hell"));
  EXPECT_EQ(Global::Instance->Mode, GameMode::Hell);
  EXPECT_TRUE(SetByPath("Global.Level", "2"));
  EXPECT_EQ(GetByPath("Global.Level"), "2");
  EXPECT_FALSE(SetByPath("Player.TotalCoin", "lots"));
  EXPECT_FALSE(SetByPath("Nobody.TotalCoin", "1"));
}

class ThePlayersFiles : public SavedGame {
  // Built after the SavedGame base and before SetUp, and kept until the test ends, so it covers
  // the boot and the saves if those happen in SetUp or later.
  const OpenUmask openUmask;
};

TEST_F(ThePlayersFiles, AreReadableByThePlayerAlone) {
  Analytics().LogEvent(AnalyticsClient::kLoginEvent);
  Restart();
  const auto modes = ModesIn(home.Path());
  // Each would also hold for an empty map, so the names are checked first.
  for (const char* name :
       {"bs.gd", "bs-gds.gd", "settings.json", "clock.txt", AnalyticsClient::kFileName}) {
    EXPECT_TRUE(modes.contains(name)) << name;
  }
  EXPECT_THAT(modes, Each(Pair(_, kOwnerOnly)));

  // As an older version left them: they are narrowed as the game starts.
  OpenToAll(home.Path());
  Reboot();
  // Called for its effect alone, as its result is dropped: the modes below must hold once
  // analytics is in use too.
  Analytics();
  EXPECT_THAT(ModesIn(home.Path()), Each(Pair(_, kOwnerOnly)));
}

TEST(Ranks, RiseEveryTwoHundredCups) {
  // Rank 1 starts at 1,000 cups and each further 200 add one: 3,599 gives 1 + 2,599 / 200 = 13.
  // Rank 14 is the last, so 9,000 cups do not go beyond it, and negative cups stay at 0.
  for (const auto& [cups, rank] : {std::pair{-5, 0}, {999, 0}, {1000, 1}, {3599, 13}, {9000, 14}}) {
    EXPECT_EQ(DataController::RankOf(cups), rank) << cups;
  }
}

}  // namespace
}  // namespace ember
