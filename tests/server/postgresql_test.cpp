// Servers on one PostgreSQL: any address that libpq takes, and the same rules wherever a player is.
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "server/server_test.h"
#include "support/throwaway_postgresql.h"

namespace ember {
namespace {

// The same database, as an address without a query string: the socket's folder is the host.
std::string WithoutQuery(const std::string& address) {
  const std::string folder = address.substr(address.find("host=") + 5);
  std::string encoded;
  for (const unsigned char c : folder) {
    encoded += std::isalnum(c) || c == '-' || c == '_' || c == '.' ? std::string(1, c)
                                                                   : fmt::format("%{:02X}", c);
  }
  return fmt::format("postgresql://ember@{}:5432/postgres", encoded);
}

std::string FailureToStart(const std::string& address) {
  try {
    server::Server server({.port = 0, .database = address});
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return "it started";
}

// Each in either form, run in an empty folder: none may become an SQLite file there.
TEST(PostgresqlAddress, ABadOneFailsAtStartWithOneLineThatKeepsThePasswordBack) {
  const std::pair<std::string, std::string> cases[] = {
      {"postgresql://ember:s3cret@127.0.0.1:1/postgres?bogus=1", "invalid URI query parameter"},
      {"postgresql://ember:s3cret@127.0.0.1:1/postgres", "the database cannot be reached"},
      {"postgresql://ember:s3cr%zzet@127.0.0.1/postgres", "not one that PostgreSQL takes"},
      {"postgresql://ember:s3cr/et@127.0.0.1:1/postgres", "the database cannot be reached"},
      {"postgres://ember:s3/cr@et@127.0.0.1:1/postgres", "the database cannot be reached"},
      {"host=127.0.0.1 port=1 password=s3cret user=ember", "the database cannot be reached"},
      {"host=127.0.0.1 port=1 password = 's3c ret' user=ember", "the database cannot be reached"},
      {"host=127.0.0.1 port=1 password='s3cret", "not one that PostgreSQL takes"},
      {"host=127.0.0.1 port=s3cret password=s3cret", "the database cannot be reached"},
      {"host=127.0.0.1 passwrd=s3cret", "not one that PostgreSQL takes"},
      {"cups=s3cret.db", "not one that PostgreSQL takes"},
  };
  const std::filesystem::path before = std::filesystem::current_path();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("addresses-{}", getpid());
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  for (const auto& [address, said] : cases) {
    const std::string failure = FailureToStart(address);
    EXPECT_NE(failure.find(said), std::string::npos) << address << ": " << failure;
    EXPECT_EQ(failure.find('\n'), std::string::npos) << failure;
    EXPECT_EQ(failure.find("s3c"), std::string::npos) << failure;
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << address;
  }
  std::filesystem::current_path(before);
  std::filesystem::remove_all(folder);
}

// One server is started with the throwaway's address, which has a query string, and the other
// with the same database named without one.
class TwoServers : public ServerTest {
 protected:
  TwoServers() {
    options.database = postgresql.Address();
    options.shortestBattle = 1s;
    options.limits.guestsPerHour = 12;
    Restart();
    other.emplace(server::Options{.port = 0,
                                  .database = WithoutQuery(postgresql.Address()),
                                  .shortestBattle = 1s,
                                  .limits = {.guestsPerHour = 12}});
  }

  std::string Here() const { return Address(); }
  std::string There() const { return fmt::format("ws://127.0.0.1:{}", other->Port()); }

  ThrowawayPostgresql postgresql;
  std::optional<server::Server> other;
};

TEST_F(TwoServers, AgreeOnEveryRule) {
  TestPlayer ada(Here());
  TestPlayer adaThere(There());
  adaThere.secret = ada.secret;
  TestPlayer bo(There());
  TestPlayer cy(Here());
  ada.SignIn("Ada");
  adaThere.SignIn("Ada");
  bo.SignIn("Bo");
  cy.SignIn("Cy");

  // One search for each player, across both.
  ada.Search();
  adaThere.Search();
  EXPECT_EQ(ada.AwaitOutcome(5s), std::nullopt);
  // The server pairs them, whatever skill each sends.
  EXPECT_EQ(bo.Errors(MatchmakingRequest{kDuelMatch, 77}), "{}");
  TestDuel first({adaThere.Await<MatchFoundMessage>(), bo.Await<MatchFoundMessage>()});

  // A win that comes too soon is neither passed on nor believed, wherever the duel is relayed.
  first.first.Tell(kWin);
  EXPECT_EQ(first.second.HearWithin(300ms), std::nullopt);

  // One duel at a time: a new search here ends the one relayed there.
  TestDuel second({[&] {
                     ada.Search();
                     cy.Search();
                     return ada.Await<MatchFoundMessage>();
                   }(),
                   cy.Await<MatchFoundMessage>()});
  std::this_thread::sleep_for(1s);
  second.second.Tell(kLose);
  EXPECT_EQ(second.first.Hear(), kLose);
  second.first.Tell(kWin);
  EXPECT_EQ(second.second.Hear(), kWin);
  first.second.Tell(kWin);
  EXPECT_EQ(first.first.Hear(), kWin);
  first.first.Leave();

  for (int i = 0; i < 50 && CountedCups(bo) != 1010; ++i) std::this_thread::sleep_for(100ms);
  EXPECT_EQ(CountedCups(ada), 1010);
  EXPECT_EQ(CountedCups(adaThere), 1010);
  EXPECT_EQ(CountedCups(bo), 1010);
  EXPECT_EQ(CountedCups(cy), 993);

  // The guests of one address are counted together: 3 so far, and 12 in all.
  std::deque<TestPlayer> guests;
  for (int i = 0; i < 9; ++i) {
    TestPlayer& guest = guests.emplace_back(i % 2 == 0 ? Here() : There());
    EXPECT_EQ(guest.Errors(DeviceSignInRequest{"Guest", guest.secret}), "{}");
  }
  for (const std::string& where : {Here(), There()}) {
    TestPlayer guest(where);
    EXPECT_EQ(guest.Errors(DeviceSignInRequest{"Guest", guest.secret}),
              R"({"rate":"UNAVAILABLE"})");
  }
}

// Guests and registrations of one address, asked of both servers at once, share one allowance:
// no server counts while another is between its count and the account it allows.
TEST_F(TwoServers, CountTheNewAccountsOfOneAddressTogetherEvenAtOnce) {
  constexpr int kTries = 32;
  std::atomic<int> made = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < kTries; ++i) {
    threads.emplace_back([&, i] {
      TestPlayer player(i % 2 == 0 ? Here() : There());
      const std::string errors =
          i % 4 < 2 ? player.Errors(DeviceSignInRequest{"Guest", player.secret})
                    : player.Errors(RegistrationRequest{fmt::format("new{}", i), "New", "pass"});
      if (errors == "{}") ++made;
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(made, 12);
}

}  // namespace
}  // namespace ember
