/*
 * Sends a running server frames that it must refuse or mend, and checks that only the sender's
 * connection pays for them. A coroutine on a network thread pushes raw messages down a bare
 * channel and counts the answers until the server closes, while the test's own thread waits for
 * that count. Ordinary players and seats alongside show that others can carry on.
 */
#include "server/server_test.h"
#include "services/http/dial.h"
#include "services/protocol/codec.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>

namespace ember {
namespace {

class BadInput : public ServerTest {
 protected:
  // Sends `messages` as they are, and counts what comes back until the server hangs up.
  int AnswersUntilClosed(std::string_view path, std::vector<std::string> messages,
                         std::string token = {}) {
    // Declared before the network, so destroyed after it: the completion handler on that thread
    // writes here by reference.
    Inbox<int> result;
    NetworkThread network;
    const wire::Greeting greeting{"localhost", std::string(path), token};
    // Shout catches only what Receive throws, so a failed dial or opening gives -1 and cannot pass
    // for a connection closed after 0 answers.
    boost::asio::co_spawn(network.Context(), Shout(network, greeting, messages),
                          [&](std::exception_ptr failed, int n) { result.Put(failed ? -1 : n); });
    return result.Take();
  }

 private:
  wire::Task<int> Shout(NetworkThread& network, wire::Greeting greeting,
                        std::vector<std::string> messages) {
    wire::Stream stream{wire::Tcp::socket(network.Context())};
    const Url url = Url::Parse(Address()).value();
    co_await Dial(network, stream, url);
    const auto channel = wire::Channel::Over(stream, wire::kMaxServerMessageBytes);
    co_await channel->Open(greeting, wire::Framing::Binary);
    for (const std::string& message : messages) channel->Send(message);
    int answers = 0;
    try {
      // The count rises only after a Receive that returned, so the throw that ends the loop leaves
      // the exact number of answers.
      for (;; ++answers) co_await channel->Receive();
    } catch (const std::exception&) {
      co_return answers;
    }
  }
};

TEST_F(BadInput, EndsOnlyTheConnectionThatSentIt) {
  TestPlayer bystander(Address());
  bystander.SignIn("Ada");
  const std::string cases[] = {
      "",
      "\xff\xfe",
      "[]",
      std::string(2000, '[') + std::string(2000, ']'),
      R"({"id":1,"request":7})",
      R"({"id":1e99,"request":{"type":"CancelMatchmaking"}})",
      R"({"id":1,"request":{"type":"Shutdown"}})",
      R"({"id":1,"request":{"type":"Leaderboard","entryCount":18446744073709551615}})",
      R"({"id":1,"request":{"type":"PasswordSignIn","userName":{"a":1}}})",
      wire::Encode(wire::Call{1, PasswordSignInRequest{"ada", std::string(100'000, 'x')}})};
  for (const std::string& text : cases) {
    EXPECT_EQ(AnswersUntilClosed(wire::kBackendPath, {text}), 0) << text.substr(0, 80);
  }

  // A zero byte is refused, rather than cut off in the libraries behind, but the connection lives.
  TestPlayer zeroes(Address());
  // The length is given because a string made from the bare literal would stop at the zero byte,
  // as "ada".
  EXPECT_EQ(zeroes.Errors(PasswordSignInRequest{std::string("ada\0x", 5), "pass"}),
            R"({"userName":"INVALID"})");
  EXPECT_EQ(zeroes.Errors(RegistrationRequest{"ada", "Ada", std::string("pa\0ss", 5)}),
            R"({"password":"INVALID"})");
  EXPECT_EQ(
      zeroes.Errors(RegistrationRequest{"ada", "Ada", "pass", {{"email", std::string("a\0b", 3)}}}),
      R"({"email":"INVALID"})");
  // As are the characters that would make a name on the board read as another.
  const std::pair<std::string, std::string> names[] = {
      {std::string("Zq\0jkv", 6), "Zqjkv"},
      {"Ada\u202Eevil", "Adaevil"},
      {"A\u200Bd\u200Da\uFEFF", "Ada"},
      {"\u2066Bo\u2069\u061C", "Bo"},
      {"Cy\u0085\u009F", "Cy"},
      {"\u200B\u202E", "Pilot"},
      {"Zo\u00E9 \u4E2D\U0001F680", "Zo\u00E9 \u4E2D\U0001F680"},
  };
  // A name with nothing left to show becomes "Pilot"; accents, Chinese and emoji stay as typed.
  for (const auto& [typed, shown] : names) {
    TestPlayer named(Address());
    EXPECT_EQ(named.SignIn(typed).displayName, shown);
  }

  // Half a UTF-16 pair, or a byte that is not UTF-8, in any text is mended, not taken for a bad
  // frame: each call is answered, until the empty frame at the end.
  const auto withText = [](BackendRequest request, std::string_view text) {
    std::string frame = wire::Encode(wire::Call{1, std::move(request)});
    return frame.replace(frame.find("@@"), 2, text);
  };
  const std::vector<std::string> halves = {
      withText(DeviceSignInRequest{"@@", wire::NewSecret()}, R"(\ud800Bad)"),
      withText(DeviceSignInRequest{"@@", wire::NewSecret()}, R"(x\udfff)"),
      withText(DeviceSignInRequest{"@@", wire::NewSecret()}, R"(\udbff\u0041)"),
      withText(DeviceSignInRequest{"@@", wire::NewSecret()},
               "Ad\xff\xc0"
               "a"),
      withText(PasswordSignInRequest{"@@", "pass"}, R"(\udc00ada)"),
      withText(PasswordSignInRequest{"ada", "@@"}, R"(pa\ud83dss)"),
      "",
  };
  // Seven frames, six answers: the empty one only ends the connection, without which this call
  // would not return.
  EXPECT_EQ(AnswersUntilClosed(wire::kBackendPath, halves), 6);
  const std::string guess = wire::Encode(wire::Call{1, PasswordSignInRequest{"ada", "guess"}});
  const int guesses = AnswersUntilClosed(wire::kBackendPath, std::vector(2000, guess));
  // Rules out the -1 of a failed connection, which would pass the upper bound.
  EXPECT_GE(guesses, 0);
  EXPECT_LT(guesses, 50);

  // The other players named Ada have posted no score, so the board holds one row.
  bystander.PostScore(1000);
  EXPECT_EQ(bystander.TopTen(), "1 Ada 1000, ");
}

TEST_F(BadInput, AtTheRelayCostsOnlyTheSendersSeat) {
  const std::string packet = wire::EncodePacket(1, PacketData().SetString(1, "flood"));
  // The first three are refused for their form or size, the last for its number alone: each of its
  // packets is good.
  const std::vector<std::string> cases[] = {
      {"x"},
      {packet.substr(0, packet.size() - 1)},
      {wire::EncodePacket(1, PacketData().SetString(1, std::string(1000, 'x')))},
      std::vector(10'000, packet)};
  for (const auto& messages : cases) {
    const auto [theirs, ours] = NewMatch();
    TestSeat seat(ours);
    EXPECT_EQ(seat.Hear(), "ready");
    AnswersUntilClosed(wire::kRelayPath, messages, theirs.accessToken);
    EXPECT_EQ(seat.Hear(), "joined");
    std::string heard;
    // Good packets passed on before the cut-off are skipped, however many; the long text, if
    // passed on, would end the loop and fail the check for "left".
    while ((heard = seat.Hear()) == "flood") {
    }
    EXPECT_EQ(heard, "left");
  }
}

}  // namespace
}  // namespace ember
