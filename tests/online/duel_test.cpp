#include "data/tables/level_data_controller.h"
#include "online/duels/leaderboard_popup.h"
#include "online/online_test.h"
#include "pilot/paths.h"

namespace ember {
namespace {

// Most of these tell results as fast as a test can, on a server that believes a win however soon it
// comes: the rules for wins that come too soon are the server's own tests.
class Duel : public OnlineTest {
 protected:
  void SetUp() override {
    serverOptions.shortestBattle = 0ms;
    UseOwnServer();
  }

  // From the arena to the first frame of the battle, with the rival seated.
  void Begin(std::string rivalName = "Bo") {
    TestPlayer rival(BackendAddress());
    rival.SignIn(rivalName);
    rival.Search();
    Require("tap Find match");
    WaitUntil([] { return GameController::Instance != nullptr; });
    Seat(rival.Await<MatchFoundMessage>());
    while (heard.Take() != "joined") continue;
  }

  void Seat(const MatchFoundMessage& match) {
    const auto onPacket = [this](const RealtimePacket& packet) {
      heard.Put(packet.opCode == DuelLink::kResult
                    ? packet.data.GetString(2)
                    : fmt::to_string(packet.data.GetFloat(1).value_or(-99)));
    };
    seat.emplace(network, Url{false, "127.0.0.1", static_cast<uint16_t>(match.port)},
                 match.accessToken,
                 RealtimeCallbacks{.onPlayerConnected = [this](int) { heard.Put("joined"); },
                                   .onPacket = onPacket});
  }

  void SendHealth(const PacketData& data, double shown) {
    seat->Send(DuelLink::kHealth, data);
    WaitUntil([shown] { return std::stod(pilot::ReadPath("rivalhull")) == shown; });
  }

  void SendResult(std::string outcome) {
    seat->Send(DuelLink::kResult, PacketData().SetString(2, std::move(outcome)));
    WaitUntil([] { return Battle().object->Get<DuelLink>()->isSentStatus; });
  }

  void BackToArena() { Require("hub\n expect Global.isMultiPlayer == false\n tap Arena"); }

  Inbox<std::string> heard;
  std::shared_ptr<NetworkThread> network = std::make_shared<NetworkThread>("");
  std::optional<RelayLink> seat;
};

TEST(Cups, MoveByTheBandThatTheyStartIn) {
  constexpr GameState kWin = GameState::Win;
  constexpr GameState kLose = GameState::Lose;
  const std::tuple<int, GameState, int> cases[] = {
      {999, kLose, 997},  {1000, kLose, 993},
      {1199, kWin, 1209}, {1200, kWin, 1212},
      {1999, kWin, 2017}, {2000, kLose, 1982},
      {1, kLose, -1},     {1500, GameState::IsPause, 1500}};
  for (const auto& [before, outcome, after] : cases) {
    EXPECT_EQ(before + CupChange(before, outcome), after);
  }
}

TEST_F(Duel, MirrorsHealthAndSavesTheCupsAsTheyMove) {
  SignInAsGuest("<b>Ada");
  Begin("<b>Ada");  // A namesake is still recognised, and their markup is only text.
  PLAY("wait 4\n see <b>Ada\n lint");
  EXPECT_EQ(heard.Take(), "1");
  PlayerAircraft& ship = *UnitController::Instance->SamplePlayer;
  // Each hit of a frame is told, in the order taken.
  for (int hit = 0; hit < 4; ++hit) ship.UpdateHP(-ship.Data.HP / 8);
  driver.Step();
  for (const float left : {0.875f, 0.75f, 0.625f, 0.5f}) {
    EXPECT_NEAR(std::stof(heard.Take()), left, 0.01);
  }

  SendHealth(PacketData().SetFloat(1, 0.25f), 0.25);
  SendHealth(PacketData().SetFloat(1, NAN), 0);
  SendHealth(PacketData().SetFloat(1, 1e30f), 1);
  SendHealth(PacketData().SetString(1, "half"), 0);

  SendResult("Lose");
  seat.reset();
  PLAY("wait 1\n see VICTORY\n see Current Cup : 1010\n restart\n expect Player.NumberCup == 1010");
}

TEST_F(Duel, HoldsAResultThroughTheOpeningAndAPause) {
  SignInAsGuest("Ada");
  Begin();
  Time::SetScale(0);  // However slow the network, the opening is still to come.
  SendResult("Win");
  Time::SetScale(1);
  PLAY("wait 2\n expect state == IsPause\n until state == Lose 2\n wait 1\n see Current Cup : 993");
  BackToArena();

  for (const char* pause : {"tap Pause", "key Escape"}) {
    Begin();
    PLAY(fmt::format("wait 4\n {}\n wait 1", pause));
    SendResult("Lose");
    driver.Wait(1);
    EXPECT_FALSE(Battle().IsDecided());
    PLAY("key Escape\n wait 1\n see VICTORY");
    BackToArena();
  }
  EXPECT_EQ(Player().NumberCup, 1013);
}

TEST_F(Duel, OnlyTheFirstToFinishWins) {
  SignInAsGuest("Ada");
  Begin();
  PLAY("wait 4");
  Battle().SetState(GameState::IsPause);  // As while a boss dies.
  SendResult("Win");
  Battle().SetState(GameState::Win);
  PLAY("wait 1\n see DEFEAT");
  while (heard.Take() != "Lose") continue;
  BackToArena();

  // The rival hears of a win before the ship has flown off.
  Begin();
  PLAY("wait 4");
  Battle().SetState(GameState::Win);
  while (heard.Take() != "Win") continue;
}

TEST_F(Duel, ADepartureIsAWinAndLeavingEndsTheDuel) {
  SignInAsGuest("Ada");
  Begin();
  seat.reset();
  Await("Current Cup : 1010");
  BackToArena();

  Begin();
  PLAY("wait 4\n key Escape\n tap Leave\n until scene == MainScene 2");
  EXPECT_FALSE(Global::Instance->isMultiPlayer);
}

TEST_F(Duel, FliesTheLastBattleChosenAndNothingLockedThatWasOnlyLookedAt) {
  SignInAsGuest("Ada");
  const auto winDuel = [this](std::string_view choosing) {
    Require(fmt::format("{}\n wait 1\n tap Arena\n wait 1", choosing));
    Begin();
    SendResult("Lose");
    Require("await 10 VICTORY");
  };

  Progress().BossStar[0][0] = 1;
  winDuel("set Global.Type Boss\n tap Boss\n wait 1\n tap Next\n expect Global.BossNumber == 2");
  PLAY("expect Data.BossStar.0.1 == 1\n expect Data.BossStar.1.1 == 0\n hub");

  winDuel(
      "set Global.Type Endless\n set Global.Level 1\n tap Endless\n wait 1\n tap Next\n"
      "expect Global.EndlessMode == 1");
  PLAY("expect Global.EndlessMode == 0\n hub\n set Global.Type Campaign");
  const auto endlessStage = LevelDataController::Instance->levelData;
  PLAY("tap Arena");
  EXPECT_NE(LevelDataController::Instance->levelData, endlessStage);

  // A trial flight saves nothing, but the cups of a duel after one are kept.
  winDuel("set Global.Type Try");
  PLAY("restart\n expect Player.NumberCup == 1030");
}

TEST_F(Duel, LosingADistantServerWinsNothingAndTheBattleGoesOn) {
  UseOwnServer();
  SignInAsGuest("Ada");
  Begin();
  SendHealth(PacketData().SetFloat(1, 0.5f), 0.5);
  server.reset();
  WaitUntil([] { return !Backend().IsAvailable(); });
  PLAY("wait 5\n expect state == IsPlaying");
  Battle().End(GameState::Lose);
  PLAY("wait 1\n see Current Cup : 993");
}

TEST_F(Duel, ASearchEndsWhenLeftUnansweredOrCutOff) {
  serverOptions.searchTime = 1s;
  UseOwnServer();
  SignInAsGuest("Ada");
  PLAY("tap Find match");
  Await("No Match Found ...");
  PLAY("expect page == default\n wait 1\n lint");

  server.reset();
  Await("Cannot connect");
  serverOptions.searchTime = 10min;
  StartServer();
  Await("Online.");

  TestPlayer watcher(BackendAddress());
  watcher.SignIn("Bo");
  const auto searches = [&] {
    driver.Wait(0.1f);
    std::this_thread::sleep_for(120ms);  // Within the server's limit on calls.
    return watcher.Ask(PendingMatchesRequest{kDuelMatchGroup, kDuelMatch, 1}).pendingMatches.size();
  };
  for (const char* leave : {"tap Cancel", "key Escape"}) {
    PLAY("tap Find match");
    Await("Finding a rival");
    WaitUntil([&] { return searches() == 1; });
    PLAY(fmt::format("wait 1\n lint\n {}", leave));
    WaitUntil([&] { return searches() == 0; });
  }

  PLAY("tap Find match");
  Await("Finding a rival");
  server.reset();
  Await("Cannot connect");
  PLAY("expect page == default");
}

TEST_F(Duel, TheBootScreenOpensTheSessionOfADuelThatIsSetUp) {
  TestPlayer ada(BackendAddress());
  TestPlayer bo(BackendAddress());
  for (TestPlayer* player : {&ada, &bo}) {
    player->SignIn("Pilot");
    player->Search();
  }
  const auto match = ada.Await<MatchFoundMessage>();
  Seat(bo.Await<MatchFoundMessage>());
  Global::Instance->tempRTSessionInfo = RTSessionInfo{"127.0.0.1", match.accessToken, match.port};
  Global::Instance->isMultiPlayer = true;
  World::Get().LoadScene("Boot");
  PLAY("until scene == Boot 1");
  driver.Step();
  EXPECT_EQ(heard.Take(), "joined");

  // That session ends with the boot screen, so the next battle must not pass for the duel.
  PLAY("until scene == MainScene 2\n wait 0.1\n expect Global.isMultiPlayer == false");
}

// The game shows the cups that the board ranks, and takes them up wherever the two differ.
TEST_F(Duel, AnOlderSaveShowsTheCupsThatTheBoardCounts) {
  Player().NumberCup = 1234;  // Moved by duels before the server kept a count.
  SignInAsGuest("Ada");
  WaitUntil([] { return Player().NumberCup == 1000; });
  PLAY("tap Leaderboard");
  Await("Your cups: 1000");
  PLAY("restart\n expect Player.NumberCup == 1000");
}

TEST_F(Duel, AResultThatCrossedTheOthersShowsTheCupsThatTheBoardCounts) {
  SignInAsGuest("Ada");
  Begin();
  PLAY("wait 4");
  // The rival's win reaches the relay first, but this battle is won before the game hears of it.
  seat->Send(DuelLink::kResult, PacketData().SetString(2, "Win"));
  std::this_thread::sleep_for(200ms);
  Battle().SetState(GameState::Win);
  PLAY("until page == ResultMultiUI 10");
  Await("Current Cup : 993");
  PLAY("see -7");
  EXPECT_EQ(Player().NumberCup, 993);
  testing::internal::CaptureStderr();
  BackToArena();
  PLAY("tap Leaderboard");
  Await("Your cups: 993");
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("posted"), std::string::npos)
      << "a later post is borne out";
}

// On a server that believes no win sooner than a battle could be won, a departure at once wins
// nothing, and the result page says so once the board has settled the duel.
TEST_F(Duel, AWinTooSoonShowsNoCupsOnceTheBoardHasSpoken) {
  serverOptions.shortestBattle = server::Options().shortestBattle;
  UseOwnServer();
  SignInAsGuest("Ada");
  Begin();
  seat.reset();
  Await("VICTORY");
  Await("Current Cup : 1000");
  EXPECT_EQ(Battle().numAddCup, 0);
  EXPECT_EQ(Player().NumberCup, 1000);
}

TEST_F(Duel, TheLeaderboardShowsWhatItCanOfAnAnswer) {
  SignInAsGuest("Ada");
  TestPlayer rival(BackendAddress());
  TestPlayer loser(BackendAddress());
  rival.SignIn(std::string(24, 'W'));
  loser.SignIn("Loser");
  rival.Search();
  loser.Search();
  TestDuel({rival.Await<MatchFoundMessage>(), loser.Await<MatchFoundMessage>()})
      .Play("Win", "Lose");
  PLAY("tap Leaderboard");
  Await("Your cups: 1000");
  PLAY("wait 1\n see WWW...\n see 1010\n see 993\n lint");
  LeaderboardPopup& board = *LeaderboardPopup::Instance;
  EXPECT_EQ(board.ListSprRank[0]->sprite->name, "rank_1");
  EXPECT_EQ(board.ListSprRank[2]->sprite->name, "rank_0");

  board.ShowAnswer({.entries = {{0, "Nought", 5}, {11, "Eleven", 5}, {1, "<b>Cy</b>", 999}}});
  PLAY("absent Nought\n absent Eleven\n see <b>Cy</b>");
  EXPECT_EQ(board.ListNameTopRank[1]->text, "Ada");
  PLAY("key Escape\n expect page == default");
}

}  // namespace
}  // namespace ember
