#include "server/server_test.h"
#include "support/throwaway_postgresql.h"

namespace ember {
namespace {

constexpr char kRefused[] = R"({"SCORE":"UNRECOGNISED"})";

std::string Post(TestPlayer& player, int cups) {
  return player.Errors(LogEventRequest{kSubmitScoreEvent, {}, {{kScoreAttribute, cups}}});
}

// The board once it reads `expected`, or as it reads after some seconds: a duel that ends with a
// departure may be settled after the last thing that its players hear.
std::string AwaitBoard(TestPlayer& player, const std::string& expected) {
  std::string board;
  for (int i = 0; i < 50 && (board = player.TopTen()) != expected; ++i) {
    std::this_thread::sleep_for(100ms);
  }
  return board;
}

// These duels are told as fast as the test can tell them: the rules for wins that come too soon
// are in farming_test.cpp.
class Cups : public ServerTest {
 protected:
  Cups() : ServerTest([](server::Options& o) { o.shortestBattle = 0ms; }) {}

  // Both must be signed in.
  static std::pair<MatchFoundMessage, MatchFoundMessage> Pair(TestPlayer& a, TestPlayer& b) {
    a.Search();
    b.Search();
    return {a.Await<MatchFoundMessage>(), b.Await<MatchFoundMessage>()};
  }

  void AdaThenBo(const std::string& adas, const std::string& bos) {
    TestDuel(Match(ada, bo)).Play(adas, bos);
  }

  void RestartWithPlayers() {
    server.reset();
    for (TestPlayer* player : {&ada, &bo}) {
      while (player->availability.Take()) continue;
    }
    Restart();
    for (TestPlayer* player : {&ada, &bo}) EXPECT_TRUE(player->availability.Take());
  }

  TestPlayer ada{Address()};
  TestPlayer bo{Address()};
};

TEST_F(Cups, AForgedScoreChangesNothingOnTheBoard) {
  ada.SignIn("Ada");
  bo.SignIn("Bo");
  for (int forged : {2147483647, 1010, 999, -1}) EXPECT_EQ(Post(ada, forged), kRefused);
  EXPECT_EQ(bo.TopTen(), "");

  // The cups of a new player are borne out, and only the first post of them is a best.
  ada.PostScore(1000);
  EXPECT_EQ(ada.Await<NewHighScoreMessage>().score, 1000);
  ada.PostScore(1000);
  EXPECT_EQ(Post(ada, 2147483647), kRefused);
  EXPECT_EQ(bo.TopTen(), "1 Ada 1000, ");
  ada.Search();
  EXPECT_TRUE(std::holds_alternative<MatchUpdatedMessage>(ada.messages.Take()));

  bo.Search();
  TestDuel({ada.Await<MatchFoundMessage>(), bo.Await<MatchFoundMessage>()}).Play(kWin, kLose);
  EXPECT_EQ(Post(bo, 1000), kRefused);
  bo.PostScore(993);
  ada.PostScore(1010);
  EXPECT_EQ(ada.Await<NewHighScoreMessage>().score, 1010);
  EXPECT_EQ(bo.TopTen(), "1 Ada 1010, 2 Bo 993, ");
}

TEST_F(Cups, AForgedScoreIsLoggedWithThePlayerButNotTheirSecret) {
  const std::string adaId = ada.SignIn("Ada").userId;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Post(ada, 1234), kRefused);
  const std::string logged = testing::internal::GetCapturedStderr();
  EXPECT_NE(logged.find(fmt::format("Player {} posted 1234 cups, where 1000 are counted\n", adaId)),
            std::string::npos)
      << logged;
  EXPECT_EQ(logged.find(ada.secret), std::string::npos);
}

TEST_F(Cups, TheBoardBearsOutARunOfDuelsAcrossARestart) {
  AdaThenBo(kWin, kLose);
  AdaThenBo(kWin, kLose);
  EXPECT_EQ(ada.TopTen(), "1 Ada 1020, 2 Bo 991, ");

  RestartWithPlayers();
  EXPECT_EQ(ada.TopTen(), "1 Ada 1020, 2 Bo 991, ");
  AdaThenBo(kLose, kWin);
  AdaThenBo(kLose, kLose);  // Both ships lost at once.
  EXPECT_EQ(ada.TopTen(), "1 Ada 1006, 2 Bo 994, ");
  // Each game has counted the same for itself.
  ada.PostScore(1006);
  bo.PostScore(994);
}

TEST_F(Cups, OfTwoWinsOnlyTheFirstToReachTheRelayStands) {
  TestDuel duel(Match(ada, bo));
  duel.second.Tell(kWin);
  EXPECT_EQ(duel.first.Hear(), kWin);
  duel.first.Tell(kWin);
  EXPECT_EQ(duel.second.Hear(), kWin);
  // Later results change nothing.
  duel.first.Tell(kLose);
  duel.second.Tell(kLose);
  EXPECT_EQ(duel.second.Hear(), kLose);
  EXPECT_EQ(duel.first.Hear(), kLose);
  EXPECT_EQ(ada.TopTen(), "1 Bo 1010, 2 Ada 993, ");
}

TEST_F(Cups, WhoLeavesWithoutAResultMovesNothing) {
  {
    TestDuel duel(Match(ada, bo));
    duel.second.Leave();
    EXPECT_EQ(duel.first.Hear(), "left");
    duel.first.Tell(kWin);
    EXPECT_EQ(AwaitBoard(bo, "1 Ada 1010, "), "1 Ada 1010, ");
  }

  // A result told before going still counts.
  {
    TestDuel duel(Match(ada, bo));
    duel.first.Tell(kLose);
    duel.first.Leave();
    EXPECT_EQ(duel.second.Hear(2), "Lose left");
    duel.second.Tell(kWin);
    EXPECT_EQ(AwaitBoard(bo, "1 Bo 1010, 2 Ada 1003, "), "1 Bo 1010, 2 Ada 1003, ");
  }

  // Nor does a player who never comes.
  options.joinTime = 1s;
  RestartWithPlayers();
  TestSeat seat(Match(ada, bo).second);
  EXPECT_EQ(seat.Hear(2), "ready left");
  seat.Tell(kWin);
  EXPECT_EQ(AwaitBoard(bo, "1 Bo 1020, 2 Ada 1003, "), "1 Bo 1020, 2 Ada 1003, ");
  ada.PostScore(1003);
  bo.PostScore(1020);
}

TEST_F(Cups, WhoStaysButLetsAResultGoUnansweredMovesNothing) {
  options.answerTime = 1s;
  RestartWithPlayers();
  // An answer within the time counts, as ever, and the duel ends before its wait does.
  AdaThenBo(kWin, kLose);
  EXPECT_EQ(ada.TopTen(), "1 Ada 1010, 2 Bo 993, ");

  // A partner who stays connected and silent no longer holds the reporter's cups back, and what
  // it says too late counts for nothing.
  TestDuel silent(Match(ada, bo));
  silent.first.Tell(kLose);
  EXPECT_EQ(silent.second.Hear(), kLose);
  EXPECT_EQ(AwaitBoard(bo, "1 Ada 1003, 2 Bo 993, "), "1 Ada 1003, 2 Bo 993, ");
  silent.second.Tell(kWin);
  EXPECT_EQ(silent.first.Hear(), kWin);
  EXPECT_EQ(bo.TopTen(), "1 Ada 1003, 2 Bo 993, ");
  ada.PostScore(1003);
}

TEST_F(Cups, ADuelWhoseRelayIsLostMovesNothing) {
  {
    TestDuel duel(Match(ada, bo));
    duel.first.Tell(kWin);
    EXPECT_EQ(duel.second.Hear(), kWin);
    RestartWithPlayers();
    duel.second.Tell(kLose);
    EXPECT_EQ(duel.first.Hear(), "closed");
  }
  EXPECT_EQ(ada.TopTen(), "");
  AdaThenBo(kLose, kWin);
  EXPECT_EQ(ada.TopTen(), "1 Bo 1010, 2 Ada 993, ");
}

TEST_F(Cups, ServersOnOnePostgresqlAgreeOnEveryonesCups) {
  ThrowawayPostgresql postgresql;
  options.database = postgresql.Address();
  RestartWithPlayers();
  const server::Server other({.port = 0, .database = options.database, .shortestBattle = 0ms});
  const std::string addresses[] = {Address(), fmt::format("ws://127.0.0.1:{}", other.Port())};

  // Ada plays on both servers, with a rival on each, so that each server relays one of her duels.
  TestPlayer adaElsewhere(addresses[1]);
  adaElsewhere.secret = ada.secret;
  TestPlayer cy(addresses[0]);
  TestPlayer di(addresses[1]);
  ada.SignIn("Ada");
  adaElsewhere.SignIn("Ada");
  cy.SignIn("Cy");
  di.SignIn("Di");

  // She flies one duel at a time, but once she has told her result she may fly the next, and the
  // first may be settled after it: each server moves her cups from what the other has written.
  constexpr int kRounds = 8;
  for (int round = 0; round < kRounds; ++round) {
    TestDuel here(Pair(ada, cy));
    here.first.Tell(kWin);
    EXPECT_EQ(here.second.Hear(), kWin);
    TestDuel(Pair(adaElsewhere, di)).Play(kWin, kLose);
    here.second.Tell(kLose);
    EXPECT_EQ(here.first.Hear(), kLose);
  }
  TestDuel(Pair(cy, di)).Play(kWin, kLose);
  AdaThenBo(kLose, kWin);

  const std::string board = "1 Ada 1153, 2 Bo 1010, 3 Cy 989, 4 Di 977, ";
  EXPECT_EQ(AwaitBoard(cy, board), board);
  EXPECT_EQ(di.TopTen(), board);
  adaElsewhere.PostScore(1153);
}

}  // namespace
}  // namespace ember
