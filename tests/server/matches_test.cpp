#include "engine/storage/files.h"
#include "server/server_test.h"
#include "support/throwaway_postgresql.h"

namespace ember {
namespace {

using Matches = ServerTest;

size_t CountPending(TestPlayer& player) {
  return player.Ask(PendingMatchesRequest{kDuelMatchGroup, kDuelMatch, 10}).pendingMatches.size();
}

TEST_F(Matches, EachSeatHearsOnlyItsOwnMatch) {
  const auto [adaMatch, boMatch] = NewMatch();
  EXPECT_EQ(adaMatch.matchId, boMatch.matchId);
  ASSERT_EQ(adaMatch.participants.size(), 2u);
  EXPECT_NE(adaMatch.participants[0].id, adaMatch.participants[1].id);
  EXPECT_EQ(adaMatch.participants[1].peerId, 2);

  const auto [cyMatch, diMatch] = NewMatch();
  TestSeat ada(adaMatch), bo(boMatch), cy(cyMatch), di(diMatch);
  for (TestSeat* seat : {&ada, &bo, &cy, &di}) EXPECT_EQ(seat->Hear(2), "ready joined");
  cy.Say("theirs");
  EXPECT_EQ(di.Hear(), "theirs");
  ada.Say("ours");
  EXPECT_EQ(bo.Hear(), "ours");
  bo.Leave();
  EXPECT_EQ(ada.Hear(), "left");
}

TEST_F(Matches, ASeatNeedsItsOwnUnusedToken) {
  auto [match, partnerMatch] = NewMatch();
  TestSeat seated(match);
  EXPECT_EQ(seated.Hear(), "ready");
  EXPECT_EQ(TestSeat(match).Hear(), "closed");

  for (const std::string& token :
       {std::string(), wire::NewSecret(), match.matchId, wire::Digest(partnerMatch.accessToken)}) {
    match.accessToken = token;
    EXPECT_EQ(TestSeat(match).Hear(), "closed");
  }
}

TEST_F(Matches, AnotherMatchsTokenOpensNoSeatInThisOne) {
  const MatchFoundMessage ended = NewMatch().first;
  Restart();
  const auto [ours, partners] = NewMatch();
  const MatchFoundMessage theirs = NewMatch().first;
  TestSeat partner(partners);
  partner.Say("ours");

  MatchFoundMessage forged = ours;
  forged.accessToken = ended.accessToken;
  EXPECT_EQ(TestSeat(forged).Hear(), "closed");

  // A live token leads to its own match, whatever else its holder knows of ours.
  forged.accessToken = theirs.accessToken;
  TestSeat intruder(forged);
  intruder.Say("Lose");
  intruder.Leave();
  EXPECT_EQ(intruder.Hear(2), "ready closed");

  TestSeat seat(ours);
  seat.Say("genuine");
  EXPECT_EQ(partner.Hear(3), "ready joined genuine");
}

TEST_F(Matches, OnlyTheHashOfATokenIsStored) {
  const std::string token = NewMatch().first.accessToken;
  // SQLite's log still holds the rows of the finished search.
  const std::string stored =
      ReadFile(options.database).value() + ReadFile(options.database + "-wal").value();
  EXPECT_NE(stored.find(wire::Digest(token)), std::string::npos);
  EXPECT_EQ(stored.find(token), std::string::npos);
}

TEST_F(Matches, ALatecomerHearsEverythingInOrder) {
  const auto [first, second] = NewMatch();
  TestSeat early(first);
  early.Say("health");
  early.Say("Lose");
  early.Leave();
  EXPECT_EQ(early.Hear(2), "ready closed");
  EXPECT_EQ(TestSeat(second).Hear(5), "ready joined health Lose left");
}

TEST_F(Matches, APartnerWhoNeverComesHasLeft) {
  options.joinTime = 2s;
  Restart();
  const auto [first, second] = NewMatch();
  EXPECT_EQ(TestSeat(first).Hear(2), "ready left");
  EXPECT_EQ(TestSeat(second).Hear(), "closed");
}

TEST_F(Matches, NobodyIsMatchedWithThemselves) {
  options.searchTime = 500ms;
  Restart();
  TestPlayer ada(Address());
  TestPlayer adaAgain(Address());
  adaAgain.secret = ada.secret;
  for (TestPlayer* player : {&ada, &ada, &adaAgain}) {
    player->SignIn("Ada");
    player->Search();
  }
  for (TestPlayer* player : {&ada, &adaAgain}) player->Await<MatchNotFoundMessage>();
}

TEST_F(Matches, ASearchEndsWhenItIsLeftOrItsPlayerGoes) {
  TestPlayer watcher(Address());
  std::optional<TestPlayer> ada(Address());
  watcher.SignIn("Watcher");
  ada->SignIn("Ada");
  ada->Search();
  ada->Search();
  EXPECT_EQ(CountPending(watcher), 1u);
  EXPECT_EQ(CountPending(*ada), 0u);
  ada->Ask(CancelMatchmakingRequest());
  EXPECT_EQ(CountPending(watcher), 0u);

  ada->Search();
  ada.reset();
  for (int i = 0; i < 50 && CountPending(watcher) > 0; ++i) std::this_thread::sleep_for(100ms);
  EXPECT_EQ(CountPending(watcher), 0u);
}

TEST_F(Matches, ServersOnOnePostgresqlShareAccountsScoresAndTheQueue) {
  ThrowawayPostgresql postgresql;
  options.database = postgresql.Address();
  Restart();
  const server::Server other({.port = 0, .database = options.database});
  const std::string addresses[] = {Address(), fmt::format("ws://127.0.0.1:{}", other.Port())};

  // Both servers reach for the same searches at once; each player must get exactly one partner.
  std::deque<TestPlayer> players;
  for (int i = 0; i < 12; ++i) players.emplace_back(addresses[i % 2]).SignIn("Guest");
  for (TestPlayer& player : players) player.Search();
  std::map<std::string, std::deque<TestSeat>> seats;
  for (TestPlayer& player : players) {
    const auto match = player.Await<MatchFoundMessage>();
    seats[match.matchId].emplace_back(match).Say(match.matchId);
  }
  for (auto& [id, pair] : seats) {
    for (TestSeat& seat : pair) EXPECT_EQ(seat.Hear(3), "ready joined " + id);
  }

  TestPlayer& ada = players[0];
  TestPlayer& bo = players[1];
  const auto [adaMatch, boMatch] = Match(ada, bo);
  EXPECT_EQ(adaMatch.port, boMatch.port);
  ada.PostScore(1000);
  EXPECT_EQ(players[2].Errors(RegistrationRequest{"cy", "Cy", "pass"}), "{}");
  EXPECT_EQ(players[3].Errors(RegistrationRequest{"cy", "Cy", "pass"}), R"({"userName":"TAKEN"})");
  EXPECT_EQ(players[3].Errors(PasswordSignInRequest{"cy", "pass"}), "{}");
  EXPECT_EQ(
      bo.Errors(LogEventRequest{kUpgradeGuestEvent,
                                {{"username", "bo"}, {"displayName", "Bo"}, {"password", "p"}}}),
      "{}");

  postgresql.Stop();
  EXPECT_EQ(ada.TopTen(), R"({"server":"UNAVAILABLE"})");
  postgresql.Start();
  EXPECT_EQ(ada.TopTen(), "1 Ada 1000, ");
}

}  // namespace
}  // namespace ember
