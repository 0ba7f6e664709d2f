// Who holds the queue: one search per account, and none from a server that has gone.
#include "server/crowd.h"
#include "server/server_test.h"
#include "support/throwaway_postgresql.h"

namespace ember {
namespace {

using Queue = ServerTest;

TEST_F(Queue, AnAccountHasOneSearchWhereverItSearches) {
  TestPlayer ada(Address());
  TestPlayer adaAgain(Address());
  adaAgain.secret = ada.secret;
  TestPlayer bo(Address());
  ada.SignIn("Ada");
  adaAgain.SignIn("Ada");
  bo.SignIn("Bo");
  ada.Search();
  adaAgain.Search();
  EXPECT_EQ(ada.AwaitOutcome(5s), std::nullopt) << "the newer search takes its place";
  EXPECT_EQ(bo.Ask(PendingMatchesRequest{kDuelMatchGroup, kDuelMatch, 10}).pendingMatches.size(),
            1u);
  bo.Search();
  EXPECT_TRUE(adaAgain.AwaitOutcome(5s));
  EXPECT_TRUE(bo.AwaitOutcome(5s));
}

// The skill that a game sends chooses nobody: two who send different ones still meet.
TEST_F(Queue, TheServerDecidesWhoMeets) {
  TestPlayer ada(Address());
  TestPlayer bo(Address());
  ada.SignIn("Ada");
  bo.SignIn("Bo");
  EXPECT_EQ(ada.Errors(MatchmakingRequest{kDuelMatch, 1'234'567}), "{}");
  EXPECT_EQ(bo.Errors(MatchmakingRequest{kDuelMatch, -7}), "{}");
  EXPECT_EQ(ada.Await<MatchFoundMessage>().matchId, bo.Await<MatchFoundMessage>().matchId);
}

// 500 connections of one account search, and search again every 10 s, as the script that held the
// queue did. They make one search between them, and an honest pair is matched as before: with each
// other, or each with the account's search of the moment.
TEST_F(Queue, FiveHundredSearchesOfOneAccountStarveNobody) {
  const std::string secret = wire::NewSecret();
  const Crowd crowd(
      options.port, 500,
      [&](int, int round) -> BackendRequest {
        if (round == 0) return DeviceSignInRequest{"Crowd", secret};
        return MatchmakingRequest{kDuelMatch, 999};
      },
      10s);
  while (crowd.Answered() < 1000) std::this_thread::sleep_for(10ms);  // All in, each searching.

  TestPlayer ada(Address());
  TestPlayer bo(Address());
  ada.SignIn("Ada");
  bo.SignIn("Bo");
  const auto start = std::chrono::steady_clock::now();
  ada.Search();
  bo.Search();
  EXPECT_TRUE(ada.AwaitOutcome(5s));
  EXPECT_TRUE(bo.AwaitOutcome(5s));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

class KilledServer : public ServerTest {
 protected:
  // Ada searches on the server that is then stopped dead: her connection goes, and nothing of the
  // server's tidies up after it.
  void AdaSearchesThenTheServerDies(std::optional<server::Server>& where, const std::string& url) {
    ada.emplace(url);
    ada->SignIn("Ada");
    ada->Search();
    where.reset();
  }

  // Bo, who searches at once on `url`, never meets her, and meets Cy when he comes.
  void BoMeetsCyAndNeverAda(const std::string& url) {
    TestPlayer bo(url);
    TestPlayer cy(url);
    const std::string boId = bo.SignIn("Bo").userId;
    const std::string cyId = cy.SignIn("Cy").userId;
    bo.Search();
    EXPECT_EQ(bo.AwaitOutcome(4s), std::nullopt) << "matched with a search that had gone";
    cy.Search();
    const auto match = bo.AwaitOutcome(5s);
    ASSERT_TRUE(match);
    ASSERT_EQ(match->participants.size(), 2u);
    for (const MatchParticipant& participant : match->participants) {
      EXPECT_TRUE(participant.id == boId || participant.id == cyId);
    }
  }

  std::optional<TestPlayer> ada;
};

TEST_F(KilledServer, LeavesNoSearchToBeMatchedAfterARestart) {
  AdaSearchesThenTheServerDies(server, Address());
  Restart();
  BoMeetsCyAndNeverAda(Address());
}

TEST_F(KilledServer, LeavesNoSearchToBeMatchedOnAnotherServerOfItsDatabase) {
  ThrowawayPostgresql postgresql;
  options.database = postgresql.Address();
  Restart();
  std::optional<server::Server> other(std::in_place,
                                      server::Options{.port = 0, .database = options.database});
  const std::string otherUrl = fmt::format("ws://127.0.0.1:{}", other->Port());
  AdaSearchesThenTheServerDies(other, otherUrl);
  BoMeetsCyAndNeverAda(Address());
}

}  // namespace
}  // namespace ember
