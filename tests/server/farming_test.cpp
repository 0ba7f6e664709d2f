// Cups as an attacker would farm them: one account, and throw-away partners of the same script,
// from one address on loopback, many lanes at once. Each lane is a thread that stops by itself.
#include <limits>
#include <thread>

#include "server/server_test.h"

namespace ember {
namespace {

class Farming : public ServerTest {
 protected:
  explicit Farming(void (*adjust)(server::Options&) = nullptr) : ServerTest(adjust) {}

  // `lanes` threads, each with a connection of Ada's and a partner of its own, that search and
  // duel until `time` has passed or `enough` duels were flown: `play` flies each duel from both
  // seats at once.
  void Farm(int lanes, std::chrono::milliseconds time,
            const std::function<void(TestSeat& ada, TestSeat& partner)>& play,
            int enough = std::numeric_limits<int>::max()) {
    const auto end = std::chrono::steady_clock::now() + time;
    std::vector<std::thread> threads;
    for (int lane = 0; lane < lanes; ++lane) {
      threads.emplace_back([&, lane] {
        TestPlayer adaHere(Address());
        adaHere.secret = ada.secret;
        TestPlayer partner(Address());
        partner.secret = partners.at(lane);
        adaHere.SignIn("Ada");
        partner.SignIn("Throwaway");
        while (std::chrono::steady_clock::now() < end && duels < enough) {
          adaHere.Search();
          partner.Search();
          const auto ours = adaHere.AwaitOutcome(3s);
          const auto theirs = partner.AwaitOutcome(3s);
          if (!ours || !theirs) continue;
          if (ours->matchId != theirs->matchId) continue;  // Each met another lane's player.
          ++duels;
          TestSeat adaSeat(*ours);
          TestSeat partnerSeat(*theirs);
          play(adaSeat, partnerSeat);
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
  }

  TestPlayer ada{Address()};
  // The partners' secrets: a script may make a few, but no more than it is allowed.
  std::vector<std::string> partners = {wire::NewSecret(), wire::NewSecret(), wire::NewSecret(),
                                       wire::NewSecret(), wire::NewSecret(), wire::NewSecret(),
                                       wire::NewSecret(), wire::NewSecret()};
  std::atomic<int> duels = 0;
};

TEST_F(Farming, InstantClaimsInFourLanesMoveNothing) {
  ada.SignIn("Ada");
  std::atomic<int> winsHeard = 0;
  // The partner leaves, or tells a loss to be answered with a win: at once, either way.
  // Ada's lanes take each other's searches, so duels are few: the run lasts until enough are flown.
  Farm(
      4, 40s,
      [&](TestSeat& adaSeat, TestSeat& partnerSeat) {
        if (duels % 2 == 0) {
          adaSeat.Tell(kWin);
          partnerSeat.Leave();
        } else {
          partnerSeat.Tell(kLose);
          adaSeat.Tell(kWin);
          partnerSeat.Hear(2);  // "ready joined"
          if (partnerSeat.HearWithin(200ms) == kWin) ++winsHeard;
        }
      },
      6);
  RecordProperty("duels", duels.load());
  EXPECT_GE(duels, 6);
  EXPECT_EQ(winsHeard, 0) << "a win that comes too soon is not passed on";
  EXPECT_EQ(CountedCups(ada), 1000);
  EXPECT_EQ(ada.TopTen().find("Ada 10"), std::string::npos) << ada.TopTen();
}

// Against an honest game, an instant win is neither passed on nor believed: the game flies on, and
// its own result counts.
class Claims : public Farming {
 protected:
  Claims() : Farming([](server::Options& o) { o.shortestBattle = 1s; }) {}
};

TEST_F(Claims, TheHonestSideOfAnInstantWinFliesOnAndItsOwnResultCounts) {
  TestPlayer bo(Address());
  ada.SignIn("Ada");
  bo.SignIn("Bo");
  ada.Search();
  bo.Search();
  TestDuel duel({ada.Await<MatchFoundMessage>(), bo.Await<MatchFoundMessage>()});
  duel.first.Tell(kWin);
  duel.first.Tell(kWin);  // Nor is a second try taken.
  duel.second.Say("health");
  EXPECT_EQ(duel.first.Hear(), "health");
  EXPECT_EQ(duel.second.HearWithin(300ms), std::nullopt);
  std::this_thread::sleep_for(1s);
  duel.second.Tell(kWin);
  EXPECT_EQ(duel.first.Hear(), kWin);
  duel.first.Tell(kLose);
  EXPECT_EQ(duel.second.HearWithin(300ms), std::nullopt);
  duel.first.Leave();
  EXPECT_EQ(duel.second.Hear(), "left");

  for (int i = 0; i < 50 && bo.TopTen() != "1 Bo 1010, "; ++i) std::this_thread::sleep_for(100ms);
  EXPECT_EQ(bo.TopTen(), "1 Bo 1010, ");
  EXPECT_EQ(CountedCups(ada), 1000);
}

TEST_F(Claims, OneDuelAtATime) {
  TestPlayer adaElsewhere(Address());
  adaElsewhere.secret = ada.secret;
  TestPlayer bo(Address());
  TestPlayer cy(Address());
  ada.SignIn("Ada");
  adaElsewhere.SignIn("Ada");
  bo.SignIn("Bo");
  cy.SignIn("Cy");
  ada.Search();
  bo.Search();
  TestDuel first({ada.Await<MatchFoundMessage>(), bo.Await<MatchFoundMessage>()});

  // A new search ends the duel under way, which gives way to it.
  adaElsewhere.Search();
  cy.Search();
  const auto second = adaElsewhere.Await<MatchFoundMessage>();
  const auto cysMatch = cy.Await<MatchFoundMessage>();
  std::this_thread::sleep_for(1s);
  first.first.Tell(kWin);
  EXPECT_EQ(first.second.HearWithin(300ms), std::nullopt);

  // Its seat is no longer open, if it was not taken, and a result told there counts for nothing.
  TestDuel duel({second, cysMatch});
  duel.first.Tell(kWin);
  EXPECT_EQ(duel.second.Hear(), kWin);
  duel.second.Tell(kLose);
  EXPECT_EQ(duel.first.Hear(), kLose);
  first.second.Tell(kWin);
  EXPECT_EQ(first.first.Hear(), kWin);
  for (int i = 0; i < 50 && CountedCups(bo) != 1010; ++i) std::this_thread::sleep_for(100ms);
  EXPECT_EQ(CountedCups(ada), 1010);
  EXPECT_EQ(CountedCups(bo), 1010);
  EXPECT_EQ(CountedCups(cy), 993);
}

// However many lanes an account farms in, it wins at most one duel in each shortest battle, as the
// best of players would: `time` of farming gains at most this much.
int MostThatCanBeWon(std::chrono::milliseconds time, std::chrono::milliseconds shortestBattle) {
  return CupChange(1000, DuelOutcome::Win) * static_cast<int>(time / shortestBattle + 1);
}

class PatientClaims : public Farming {
 protected:
  explicit PatientClaims(void (*adjust)(server::Options&) = nullptr) : Farming(adjust) {}

  // Ada waits out the shortest battle in each duel, then claims it, and the partner concedes.
  int Gain(std::chrono::milliseconds shortestBattle, std::chrono::milliseconds time,
           int lanes = 8) {
    ada.SignIn("Ada");
    Farm(lanes, time, [&](TestSeat& adaSeat, TestSeat& partnerSeat) {
      std::this_thread::sleep_for(shortestBattle + 100ms);
      adaSeat.Tell(kWin);
      partnerSeat.Hear(2);  // "ready joined"
      if (partnerSeat.HearWithin(500ms) == kWin) partnerSeat.Tell(kLose);
    });
    return CountedCups(ada) - kStartingCups;
  }
};

class QuickPatientClaims : public PatientClaims {
 protected:
  QuickPatientClaims() : PatientClaims([](server::Options& o) { o.shortestBattle = 1s; }) {}
};

TEST_F(QuickPatientClaims, InEightLanesGainNoFasterThanTheBestOfPlayers) {
  const int gain = Gain(1s, 6s);
  RecordProperty("gain", gain);
  EXPECT_GE(gain, 0);
  EXPECT_LE(gain, MostThatCanBeWon(6s, 1s));
}

using LongPatientClaims = PatientClaims;

TEST_F(LongPatientClaims, InEightLanesGainNoFasterThanTheBestOfPlayers) {
  const std::chrono::milliseconds shortest = server::Options().shortestBattle;
  const int gain = Gain(shortest, 30s);
  EXPECT_GE(gain, 0);
  EXPECT_LE(gain, MostThatCanBeWon(30s, shortest));
}

// Lanes of one account end each other's duels; in one lane, a win told after the shortest battle
// is believed.
TEST_F(LongPatientClaims, InOneLaneAWinAfterTheShortestBattleCounts) {
  const std::chrono::milliseconds shortest = server::Options().shortestBattle;
  const int gain = Gain(shortest, 20s, 1);
  RecordProperty("gain", gain);
  EXPECT_GE(gain, 2 * CupChange(1000, DuelOutcome::Win));
  EXPECT_LE(gain, MostThatCanBeWon(20s, shortest));
}

}  // namespace
}  // namespace ember
