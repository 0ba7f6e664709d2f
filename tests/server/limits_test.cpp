// What one address may do, and what a flood from it costs everybody else.
#include "server/address_holder.h"
#include "server/crowd.h"
#include "server/player_from.h"
#include "server/server_test.h"

namespace ember {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr char kLimited[] = R"({"rate":"UNAVAILABLE"})";

class Limits : public ServerTest {
 protected:
  Limits() : ServerTest([](server::Options& o) { o.limits.guestsPerHour = 3; }) {}
};

// A host picks IPv6 addresses from a /64 at will, so that is what one allowance counts.
TEST(AddressHolder, IsTheSixtyFourOfAnIpv6AddressAndTheAddressOtherwise) {
  const std::pair<const char*, const char*> cases[] = {
      {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::"},
      {"2001:db8:1:2::1", "2001:db8:1:2::"},
      {"2001:db8:1:3::1", "2001:db8:1:3::"},
      {"::ffff:192.0.2.7", "192.0.2.7"},
      {"192.0.2.7", "192.0.2.7"},
      {"::1", "::1"},
  };
  for (const auto& [address, holder] : cases) {
    EXPECT_EQ(server::AddressHolder(boost::asio::ip::make_address(address)).to_string(), holder);
  }
}

// Guests and registered accounts share the allowance.
TEST_F(Limits, AnAddressMakesFewAccountsButEachSignsInAsOften) {
  std::deque<TestPlayer> guests;
  for (int i = 0; i < 2; ++i) {
    TestPlayer& guest = guests.emplace_back(Address());
    EXPECT_EQ(guest.Errors(DeviceSignInRequest{"G", guest.secret}), "{}");
  }
  TestPlayer registered(Address());
  EXPECT_EQ(registered.Errors(RegistrationRequest{"ada", "Ada", "open sesame"}), "{}");
  TestPlayer oneTooMany(Address());
  EXPECT_EQ(oneTooMany.Errors(DeviceSignInRequest{"G", oneTooMany.secret}), kLimited);
  EXPECT_EQ(oneTooMany.Errors(RegistrationRequest{"bo", "Bo", "open sesame"}), kLimited);
  EXPECT_EQ(registered.Errors(PasswordSignInRequest{"ada", "open sesame"}), "{}");
  for (TestPlayer& guest : guests)
    EXPECT_EQ(guest.Errors(DeviceSignInRequest{"G", guest.secret}), "{}");

  PlayerFrom elsewhere("127.0.0.2", options.port);
  EXPECT_EQ(elsewhere.SignIn("Elsewhere").ErrorsJson(), "{}");
}

TEST_F(Limits, PasswordsFromOneAddressComeInTurnAndAtAPace) {
  // Each connection may make a few account calls at once; the address as many as all of them.
  std::deque<TestPlayer> connections;
  for (int i = 0; i < 4; ++i) connections.emplace_back(Address());
  EXPECT_EQ(connections[0].Errors(RegistrationRequest{"ada", "Ada", "open sesame"}), "{}");
  std::vector<std::string> answers;
  for (int i = 0; i < 11; ++i) {
    answers.push_back(connections[i % 4].Errors(PasswordSignInRequest{"ada", "guess"}));
  }
  const std::string unrecognised = R"({"details":"UNRECOGNISED"})";
  std::vector<std::string> expected(9, unrecognised);
  expected.insert(expected.end(), 2, kLimited);
  EXPECT_EQ(answers, expected);
  PlayerFrom elsewhere("127.0.0.2", options.port);
  EXPECT_EQ(elsewhere.Errors(PasswordSignInRequest{"ada", "open sesame"}), "{}");
}

// 64 connections of one address, the most that one may hold, register and sign in with passwords
// as fast as the server lets them. Somebody at another address signs in as quickly as ever.
TEST_F(Limits, APasswordFloodSlowsOnlyItsSender) {
  PlayerFrom honest("127.0.0.2", options.port);
  EXPECT_EQ(honest.Errors(RegistrationRequest{"honest", "Honest", "open sesame"}), "{}");
  const Crowd flood(
      options.port, 64,
      [](int connection, int round) -> BackendRequest {
        const std::string name = fmt::format("flood{}x{}", connection, round);
        if (round % 2 == 0) return RegistrationRequest{name, "Flood", "password"};
        return PasswordSignInRequest{"honest", fmt::format("guess{}", round)};
      },
      100ms, "127.0.0.1");
  std::this_thread::sleep_for(500ms);

  std::vector<double> times;
  for (int i = 0; i < 6; ++i) {  // With the registration, within the honest address's burst.
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(honest.Errors(PasswordSignInRequest{"honest", "open sesame"}), "{}");
    times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    std::this_thread::sleep_for(200ms);
  }
  EXPECT_GT(flood.Answered(), 64);
  EXPECT_LT(*std::ranges::max_element(times), 0.5) << fmt::format("{}", fmt::join(times, " "));
  RecordProperty("flood answered", flood.Answered());
  RecordProperty("flood refused", flood.Refused());
}

}  // namespace
}  // namespace ember
