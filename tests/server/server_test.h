// A real server on a free port, and players who talk to it over real connections.
#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>

#include <fmt/format.h>

#include "engine/storage/temporary_folder.h"
#include "server/server.h"
#include "services/backend/backend_connection.h"
#include "services/backend/relay_link.h"
#include "services/protocol/duel_result.h"
#include "services/protocol/secrets.h"

namespace ember {

using namespace std::chrono_literals;

// What another thread has delivered, in order.
template <class T>
class Inbox {
 public:
  void Put(T item) {
    const std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
    arrived_.notify_one();
  }

  T Take() {
    std::optional<T> item = TakeWithin(30s);
    if (!item) throw std::runtime_error("nothing arrived");
    return *std::move(item);
  }

  std::optional<T> TakeWithin(std::chrono::milliseconds time) {
    std::unique_lock lock(mutex_);
    if (!arrived_.wait_for(lock, time, [this] { return !items_.empty(); })) return std::nullopt;
    T item = std::move(items_.front());
    items_.pop_front();
    return item;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<T> items_;
};

class TestPlayer {
 public:
  explicit TestPlayer(std::string url, std::string trustedCertificates = {})
      : connection_({.url = url,
                     .trustedCertificates = trustedCertificates,
                     .onAvailability = [this](bool available) { availability.Put(available); },
                     .onMessage = [this](BackendMessage message) { messages.Put(message); }}) {}

  BackendResponse Ask(BackendRequest request) {
    connection_.Send(request, [this](BackendResponse response) { answers_.Put(response); });
    return answers_.Take();
  }
  std::string Errors(BackendRequest request) { return Ask(request).ErrorsJson(); }

  BackendResponse SignIn(std::string name) { return Ask(DeviceSignInRequest{name, secret}); }
  void PostScore(int score) {
    EXPECT_EQ(Errors(LogEventRequest{kSubmitScoreEvent, {}, {{kScoreAttribute, score}}}), "{}");
  }
  void Search() { EXPECT_EQ(Errors(MatchmakingRequest{kDuelMatch}), "{}"); }

  // "1 Ada 1200, 2 Bo 990, "
  std::string TopTen() {
    const BackendResponse response = Ask(LeaderboardRequest{kScoreLeaderboard, 10});
    std::string text = response.HasErrors() ? response.ErrorsJson() : "";
    for (const LeaderboardEntry& entry : response.entries) {
      text += fmt::format("{} {} {}, ", entry.rank, entry.userName, entry.score);
    }
    return text;
  }

  // Skips messages of other kinds.
  template <class Message>
  Message Await() {
    while (true) {
      const BackendMessage message = messages.Take();
      if (const auto* wanted = std::get_if<Message>(&message)) return *wanted;
    }
  }

  // The end of a search: a match, or none when the search was given up or `time` passed.
  std::optional<MatchFoundMessage> AwaitOutcome(std::chrono::milliseconds time = 30s) {
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (true) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      const std::optional<BackendMessage> message = messages.TakeWithin(std::max(left, 0ms));
      if (!message || std::holds_alternative<MatchNotFoundMessage>(*message)) return std::nullopt;
      if (const auto* found = std::get_if<MatchFoundMessage>(&*message)) return *found;
    }
  }

  std::string secret = wire::NewSecret();
  Inbox<bool> availability;
  Inbox<BackendMessage> messages;

 private:
  Inbox<BackendResponse> answers_;
  BackendConnection connection_;
};

// A seat at the relay, which tells what it hears as lines of text.
class TestSeat {
 public:
  explicit TestSeat(const MatchFoundMessage& match, std::string trustedCertificates = {})
      : network_(std::make_shared<NetworkThread>(trustedCertificates)) {
    const Url relay{!trustedCertificates.empty(), match.host.empty() ? "localhost" : match.host,
                    static_cast<uint16_t>(match.port)};
    link_.emplace(network_, relay, match.accessToken,
                  RealtimeCallbacks{
                      [this](int) { heard_.Put("joined"); }, [this](int) { heard_.Put("left"); },
                      [this](bool ready) { heard_.Put(ready ? "ready" : "closed"); },
                      [this](const RealtimePacket& p) { heard_.Put(p.data.GetString(p.opCode)); }});
  }

  void Say(std::string text) { link_->Send(1, PacketData().SetString(1, text)); }
  // As a game tells how its battle ended.
  void Tell(std::string result) {
    link_->Send(kDuelResultOpCode, PacketData().SetString(kDuelResultOpCode, result));
  }
  void Leave() { link_.reset(); }

  std::optional<std::string> HearWithin(std::chrono::milliseconds time) {
    return heard_.TakeWithin(time);
  }

  // The next `count` things heard, with a space between them.
  std::string Hear(int count = 1) {
    std::string text = heard_.Take();
    while (--count > 0) text += " " + heard_.Take();
    return text;
  }

 private:
  Inbox<std::string> heard_;
  std::shared_ptr<NetworkThread> network_;
  std::optional<RelayLink> link_;
};

// Both players of a match, seated and each told that the other has come.
struct TestDuel {
  explicit TestDuel(const std::pair<MatchFoundMessage, MatchFoundMessage>& match)
      : first(match.first), second(match.second) {
    EXPECT_EQ(first.Hear(2), "ready joined");
    EXPECT_EQ(second.Hear(2), "ready joined");
  }

  // The first tells its result, the second hears it and tells its own, as two games do. The
  // duel is settled before the first hears that.
  void Play(const std::string& firsts, const std::string& seconds) {
    first.Tell(firsts);
    EXPECT_EQ(second.Hear(), firsts);
    second.Tell(seconds);
    EXPECT_EQ(first.Hear(), seconds);
  }

  TestSeat first;
  TestSeat second;
};

// What a seat tells of its battle.
inline constexpr char kWin[] = "Win";
inline constexpr char kLose[] = "Lose";

// What `player` holds on the board, as the answer to any post tells; -1 if it tells nothing.
inline int CountedCups(TestPlayer& player) {
  const BackendResponse answer =
      player.Ask(LogEventRequest{kSubmitScoreEvent, {}, {{kScoreAttribute, -1}}});
  return answer.entries.empty() ? -1 : answer.entries.front().score;
}

class ServerTest : public testing::Test {
 protected:
  // `adjust` changes the options of the first start.
  explicit ServerTest(void (*adjust)(server::Options&) = nullptr) {
    if (adjust) adjust(options);
    Restart();
  }

  // With the current `options`, on the same port and database.
  void Restart() {
    server.reset();
    server.emplace(options);
    options.port = server->Port();
  }

  std::string Address() const { return fmt::format("ws://127.0.0.1:{}", options.port); }

  static std::pair<MatchFoundMessage, MatchFoundMessage> Match(TestPlayer& a, TestPlayer& b) {
    a.SignIn("Ada");
    b.SignIn("Bo");
    a.Search();
    b.Search();
    return {a.Await<MatchFoundMessage>(), b.Await<MatchFoundMessage>()};
  }

  std::pair<MatchFoundMessage, MatchFoundMessage> NewMatch() {
    TestPlayer a(Address());
    TestPlayer b(Address());
    return Match(a, b);
  }

  TemporaryFolder folder;
  server::Options options{.port = 0, .database = folder.Path() / "with a space.db"};
  std::optional<server::Server> server;
};

}  // namespace ember
