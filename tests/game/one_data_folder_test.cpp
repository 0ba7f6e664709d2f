// Two games started on one data folder, as a player with a second window would. The second plays on
// a folder of its own beside the first, and neither loses a write, a save or anything it was
// granted, even when the other is killed in the middle of its saves.

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <random>
#include <ranges>

#include "engine/storage/folder_lock.h"
#include "game/holdings.h"
#include "services/backend/backend_client.h"
#include "support/another_user.h"
#include "support/game_test.h"
#include "support/loopback.h"
#include "support/process.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Starts a program as another user.
constexpr char kSwitchUser[] = "/usr/bin/setpriv";
using testing::IsEmpty;
using testing::Not;

// A socket bound at the path, as a program that listens there leaves it.
void ListenAt(const fs::path& path) {
  sockaddr_un address{.sun_family = AF_UNIX};
  path.string().copy(address.sun_path, sizeof address.sun_path - 1);
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(listener);
}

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
 public:
  ~OneDataFolder() override {
    for (int number = 2; number <= FolderLock::kMostFolders; ++number) {
      fs::remove_all(fmt::format("{}-{}", home.Path().string(), number));
    }
  }

  // A game, as the game starts: on the folder, or beside it if that is in use.
  Process Start(const std::string& script) const {
    if (!asNobody) return Process(PILOT_PROGRAM, Arguments(), script);
    Process::Arguments arguments = {"--reuid",        std::to_string(AsAnotherUser::kNobody),
                                    "--regid",        std::to_string(AsAnotherUser::kNobody),
                                    "--clear-groups", PILOT_PROGRAM};
    std::ranges::copy(Arguments(), std::back_inserter(arguments));
    return Process(kSwitchUser, arguments, script);
  }
  Process::Arguments Arguments() const {
    return {"--home",   named.empty() ? home.Path().string() : named,
            "--beside", "on",
            "--port",   std::to_string(port),
            "--date",   "2027-03-05",
            "-"};
  }

  fs::path Second() const { return Beside(2); }
  fs::path Beside(int number) const { return fmt::format("{}-{}", home.Path().string(), number); }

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

  // The data folder, one down in a folder of the test's own, whose writes a test may take away.
  struct Home {
    Home() { fs::create_directory(Path()); }
    fs::path Path() const { return parent.Path() / "home"; }
    TemporaryFolder parent;
  } home;
  // How the games are told the folder, when not by its own name.
  std::string named;
  // The games play as a user that owns nothing but the folder and what it holds, as the owner of
  // everything would pass by what hinders them.
  bool asNobody = false;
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
  for (const fs::path& folder : {home.Path(), Second()}) {
    EXPECT_THAT(ReadFile(folder / "settings.json").value_or(""),
                Not(HasSubstr(kLocalBackendPortSetting)))
        << "a game started later would look for the backend of a script";
  }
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
  Holdings firstShown = LastShown(firstOutput, HeldPaths());
  const Holdings found = LastShown(next.Output(), HeldPaths());
  // Killed after it bought an upgrade and saved it, but before it showed what it held again: the
  // gold went on a level that is kept, and only the level can be held to what was shown.
  const char* const kLevels = "Player.PlayerAircraftLevels";
  if (found.contains(kLevels) && found.at(kLevels) != firstShown[kLevels]) {
    firstShown.erase("Player.TotalCoin");
  }
  EXPECT_THAT(Losses(firstShown, found), IsEmpty());

  ExpectCleanRun(second);
  ExpectKept(home.Path(), firstShown);
  ExpectKept(Second(), LastShown(second.Output(), HeldPaths()));
}

// Gives what is there to the user that the games play as.
void GiveToNobody(const fs::path& path) {
  ASSERT_EQ(lchown(path.c_str(), AsAnotherUser::kNobody, AsAnotherUser::kNobody), 0) << path;
}

// Folders that a game cannot take, or cannot take as they are named; whichever way, no two games
// share one, and each keeps everything it showed.
struct Hindrance {
  const char* name;
  void (*make)(OneDataFolder& test);
  // Where the two games play, by the number of the folder beside the first (1 for the first).
  int first, second;
  // Only another user than the owner of everything meets it: the games play as nobody, who owns
  // the folder.
  bool asNobody = false;
};

class Hindered : public OneDataFolder, public testing::WithParamInterface<Hindrance> {
 protected:
  fs::path Played(int number) const { return number == 1 ? home.Path() : Beside(number); }
};

const Hindrance kHindrances[] = {
    {"LockIsALinkToNothing",
     [](OneDataFolder& test) { fs::create_symlink("gone/lock", test.home.Path() / "lock"); }, 2, 3},
    {"LockIsALinkLoop",
     [](OneDataFolder& test) { fs::create_symlink("lock", test.home.Path() / "lock"); }, 2, 3},
    {"LockIsASocket", [](OneDataFolder& test) { ListenAt(test.home.Path() / "lock"); }, 2, 3},
    {"NamedWithADot", [](OneDataFolder& test) { test.named = test.home.Path() / "."; }, 1, 2},
    {"FolderBesideIsAFile",
     [](OneDataFolder& test) { ASSERT_FALSE(ReplaceFile(test.Beside(2), "a file")); }, 1, 3},
    // Left by a run as the owner of everything, for it alone.
    {"LockOfAnotherUser",
     [](OneDataFolder& test) { ASSERT_FALSE(ReplaceFile(test.home.Path() / "lock", "")); }, 2, 3,
     true},
    {"LockOfMode000",
     [](OneDataFolder& test) {
       const fs::path lock = test.home.Path() / "lock";
       ASSERT_FALSE(ReplaceFile(lock, ""));
       GiveToNobody(lock);
       fs::permissions(lock, fs::perms::none);
     },
     2, 3, true},
    // Were it held without a lock, a game started once it took writes would share it.
    {"ReadOnlyWithNoLock",
     [](OneDataFolder& test) {
       fs::permissions(test.home.Path(), fs::perms::owner_read | fs::perms::owner_exec);
     },
     2, 3, true},
    {"FolderBesideIsReadOnly",
     [](OneDataFolder& test) {
       fs::create_directory(test.Beside(2));
       GiveToNobody(test.Beside(2));
       fs::permissions(test.Beside(2), fs::perms::owner_read | fs::perms::owner_exec);
     },
     1, 3, true},
    // The player's folders, in one where no other can be made.
    {"ParentTakesNoWrites",
     [](OneDataFolder& test) {
       fs::create_directory(test.Beside(2));
       GiveToNobody(test.Beside(2));
       ASSERT_EQ(chown(test.home.parent.Path().c_str(), 0, 0), 0);
       fs::permissions(test.home.parent.Path(),
                       fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
     },
     1, 2, true},
};

TEST_P(Hindered, TwoGamesNeverShareAFolderAndBothKeepAll) {
  if (GetParam().asNobody) {
    if (geteuid() != 0 || access(kSwitchUser, X_OK) != 0) {
      GTEST_SKIP() << "needs the owner of everything and " << kSwitchUser
                   << ", to play as another user";
    }
    asNobody = true;
    GiveToNobody(home.Path());
    GiveToNobody(home.parent.Path());
  }
  GetParam().make(*this);
  const bool lockBroken = GetParam().first != 1;
  // The player is told in the game's own dialog, and closes it.
  const std::string told = lockBroken ? "await 5 cannot be held\n tap OK\n" : "";
  Process first = Start(told + Rounds(1));
  ASSERT_TRUE(first.Await("scene = MainScene")) << first.Output();
  Process second = Start(told + Rounds(1));
  ExpectCleanRun(first);
  ExpectCleanRun(second);

  const fs::path firstFolder = Played(GetParam().first);
  const fs::path secondFolder = Played(GetParam().second);
  const std::string saysBeside =
      lockBroken ? "Until then this game plays on " : "so this one plays on ";
  EXPECT_THAT(second.Output(), HasSubstr(saysBeside + secondFolder.string()));
  if (lockBroken) {
    EXPECT_THAT(first.Output(), HasSubstr(saysBeside + firstFolder.string()));
  }
  ExpectKept(firstFolder, LastShown(first.Output(), HeldPaths()));
  ExpectKept(secondFolder, LastShown(second.Output(), HeldPaths()));
  for (const auto& entry : fs::directory_iterator(home.Path())) {
    EXPECT_NE(entry.symlink_status().type(), fs::file_type::directory)
        << entry.path() << " was made in the first folder";
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, Hindered, testing::ValuesIn(kHindrances),
                         [](const testing::TestParamInfo<Hindrance>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace ember
