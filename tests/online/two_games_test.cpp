// Real programs: two games, each a `pilot` that plays by the controls, and their servers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>

#include "engine/storage/settings.h"
#include "services/backend/backend_client.h"
#include "services/protocol/secrets.h"
#include "support/loopback.h"
#include "support/process.h"
#include "support/throwaway_postgresql.h"

namespace ember {
namespace {

// Until the duel is being played. Nobody steers and the boss is beyond them both, so the hull
// decides. Every wait is for a condition, and generous.
constexpr char kIntoDuel[] = R"(
    set Global.Type Boss
    set Global.Mode Hell
    pace on
    await 90 Online.
    tap Find match
    until scene == Game 90
    expect Global.isMultiPlayer == true
    until state == IsPause 5
    until state == IsPlaying 5
    print state
)";

constexpr char kFrail[] = "set Player.currentAircraft.HP_Base 200\n";
constexpr char kLose[] = "until hull < 0.99 120\n await 120 DEFEAT\n see Current Cup : 993\n";
constexpr char kSturdy[] = "set Player.currentAircraft.HP_Base 1000000\n";
// With the cups that the board then counts.
std::string Win(int cups = 1010) {
  return fmt::format(R"(
    await 120 VICTORY
    # The boss's rewards are revealed first.
    wait 2
    tap OK
    absent REWARD
    await 30 Current Cup : {}
)",
                     cups);
}
constexpr char kSeeRivalHurt[] = "until rivalhull < 0.99 120\n";
constexpr char kPostCups[] = R"(
    tap OK
    until scene == MainScene 5
    tap Arena
    await 90 Online.
    tap Leaderboard
    await 90 Your cups
)";

// From "ready", 3.5 s into the opening, until well past the 8.5 s in which a battle can first be
// won, counted from the match.
constexpr auto kPastTheShortestBattle = std::chrono::seconds(7);

// The programs are run through `env`, to turn their logs on.
constexpr char kEnv[] = "/usr/bin/env";
constexpr char kLogging[] = "EMBERWAKE_LOG=1";

void ExpectNoSecretIn(const std::string& log) {
  const auto isHex = [](unsigned char c, int) { return std::isxdigit(c) != 0; };
  EXPECT_EQ(std::search_n(log.begin(), log.end(), wire::kSecretLength, 0, isHex), log.end()) << log;
}

class TwoGames : public testing::Test {
 protected:
  struct Game {
    std::string name;
    TemporaryFolder home;
    std::optional<Process> process;
  };

  // Returns its address.
  std::string StartServer(uint16_t port, const std::string& database) {
    const std::string listen = fmt::format("127.0.0.1:{}", port);
    servers.emplace_back(
        kEnv, Process::Arguments{kLogging, SERVER_PROGRAM, "--listen", listen, "--database",
                                 database, "--public-host", "127.0.0.1"});
    EXPECT_TRUE(servers.back().Await("Listening")) << servers.back().Output();
    return "ws://" + listen;
  }

  static void Point(const Game& game, const std::string& address) {
    Settings(game.home.Path() / "settings.json").SetString(kBackendUrlSetting, address);
  }

  void Play(Game& game, const std::string& script) {
    Process::Arguments arguments{kLogging, PILOT_PROGRAM,        "--home", game.home.Path(),
                                 "--port", std::to_string(port), "-"};
    if (sharedHome) {
      arguments = {kLogging, PILOT_PROGRAM,        "--home", *sharedHome, "--beside", "on",
                   "--port", std::to_string(port), "-"};
    }
    game.process.emplace(kEnv, arguments, script);
  }

  void PlayDuel(Game& game, const std::string& before, const std::string& after) {
    Play(game,
         fmt::format("tap Arena\n tap Sign in\n tap Play as guest\n tap Name\n type {}\n tap OK\n"
                     "{}print scene\n{}{}",
                     game.name, before, kIntoDuel, after));
  }

  static void ExpectSuccess(Game& game) {
    EXPECT_EQ(game.process->Finish(), 0) << game.name << ": " << game.process->Output();
    ExpectNoSecretIn(game.process->Output());
  }

  void AdaBeatsBo() {
    PlayDuel(ada, kSturdy, fmt::format("{}{}{}", kSeeRivalHurt, Win(), kPostCups));
    PlayDuel(bo, kFrail, fmt::format("{}{}", kLose, kPostCups));
    ExpectSuccess(bo);
    ExpectSuccess(ada);
    for (const Process& server : servers) ExpectNoSecretIn(server.Output());
  }

  // Bo starts first, and so hosts if anybody does. Ada wins her battle, and her result page then
  // shows the cups that the board counts: with the backend inside Bo's game, the relay went with
  // it before it could settle the duel, and the board moved nothing.
  void BoIsKilledInMidDuel(int adasCups) {
    PlayDuel(bo, kSturdy, "wait 300");
    ASSERT_TRUE(bo.process->Await("scene = MainScene")) << bo.process->Output();
    PlayDuel(ada, kSturdy, fmt::format("{}{}", Win(adasCups), kPostCups));
    for (Game* game : {&ada, &bo}) {
      ASSERT_TRUE(game->process->Await("state = IsPlaying")) << game->process->Output();
    }
    // Later than any battle could have been won: a departure sooner wins nothing (protocol.md).
    std::this_thread::sleep_for(kPastTheShortestBattle);
    bo.process.reset();
    ExpectSuccess(ada);
  }

  // In a new run of the game.
  void ExpectLeaderboard(Game& game, int ownCups, const std::vector<std::string>& texts) {
    Play(game,
         fmt::format("expect Player.NumberCup == {}\n tap Arena\n pace on\n await 90 Online.\n"
                     "tap Leaderboard\n await 90 Your cups\n see {}",
                     ownCups, fmt::join(texts, "\n see ")));
    ExpectSuccess(game);
  }

  ~TwoGames() override {
    if (!sharedHome) return;
    for (int number = 2; number <= 8; ++number) {
      std::filesystem::remove_all(fmt::format("{}-{}", sharedHome->string(), number));
    }
  }

  uint16_t port = FreePort();
  TemporaryFolder folder;
  // As games started by hand: on one data folder, or on one beside it while that is in use.
  std::optional<std::filesystem::path> sharedHome;
  std::string database = folder.Path() / "server.db";
  std::deque<Process> servers;
  Game ada{"Ada"};
  Game bo{"Bonnie"};
};

TEST_F(TwoGames, DuelAndStayOnTheLeaderboardAfterTheServerRestarts) {
  const std::string address = StartServer(port, database);
  Point(ada, address);
  Point(bo, address);
  AdaBeatsBo();

  servers.clear();
  StartServer(port, database);
  ExpectLeaderboard(ada, 1010, {"Bonnie", "993"});
}

TEST_F(TwoGames, DuelAcrossTwoServersThatSharePostgresql) {
  const ThrowawayPostgresql postgresql;
  Point(ada, StartServer(port, postgresql.Address()));
  Point(bo, StartServer(FreePort(), postgresql.Address()));
  AdaBeatsBo();

  servers.clear();
  StartServer(port, postgresql.Address());
  ExpectLeaderboard(ada, 1010, {"Bonnie", "993"});
}

TEST_F(TwoGames, TheSurvivorWinsWhenTheOtherIsKilled) {
  const std::string address = StartServer(port, database);
  Point(ada, address);
  Point(bo, address);
  BoIsKilledInMidDuel(1010);

  servers.clear();
  StartServer(port, database);
  ExpectLeaderboard(bo, 1000, {"Ada", "1010"});
}

TEST_F(TwoGames, NeedNoSetUpOnOneMachineEvenIfTheHostIsKilled) { BoIsKilledInMidDuel(1000); }

// As the README says: the first game to start runs the backend inside itself, the second plays on a
// folder beside the first one's and finds it, and the backend keeps its accounts in the first
// folder whichever game runs it.
TEST_F(TwoGames, DuelOnOneMachineWithNoSetUpAndMoveCups) {
  sharedHome = ada.home.Path();
  PlayDuel(ada, kSturdy, fmt::format("{}{}{}", kSeeRivalHurt, Win(), kPostCups));
  ASSERT_TRUE(ada.process->Await("scene = MainScene")) << ada.process->Output();
  PlayDuel(bo, kFrail, fmt::format("{}{}", kLose, kPostCups));
  ExpectSuccess(bo);
  ExpectSuccess(ada);
  ExpectLeaderboard(ada, 1010, {"Bonnie", "993"});
}

}  // namespace
}  // namespace ember
