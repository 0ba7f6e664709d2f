/*
 * Runs one endless coroutine on the network thread: connect, converse until the connection fails,
 * go offline, rest, and try again. Requests are posted to that thread, where they are sent or wait
 * for the next attempt. Each ends in one call of its `done`, with the answer, a refusal or the
 * failure that GoOffline hands out.
 */
#include "services/backend/backend_connection.h"

#include <algorithm>
#include <map>
#include <random>

#include "engine/core/log.h"
#include "services/http/dial.h"
#include "services/protocol/codec.h"
#include "services/protocol/endpoints.h"
#include "services/protocol/failure.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace ember {
namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Done = std::function<void(BackendResponse)>;

constexpr std::chrono::milliseconds kFirstRetry = 200ms;
constexpr std::chrono::milliseconds kLongestRetry = 10s;
constexpr auto kSteadyTime = 5s;  // A connection that lasted this long resets the back-off.

// The request that signs the same player in again.
BackendRequest Repeatable(BackendRequest signIn) {
  // Repeating a registration would ask for the account a second time, so its name and password are
  // used to sign in instead.
  const auto* registration = std::get_if<RegistrationRequest>(&signIn);
  if (!registration) return signIn;
  return PasswordSignInRequest{registration->userName, registration->password};
}

}  // namespace

// Its state has no lock: the coroutine and the posted calls all run on the network thread.
class BackendConnection::Loop {
 public:
  Loop(NetworkThread& network, Options options)
      : network_(network), options_(std::move(options)), retryTimer_(network.Context()) {}

  wire::Task<> Run() {
    // While attempts fail, the longest rest goes 200 ms, 400 ms, 800 ms and so on to 6.4 s, then
    // stays at 10 s.
    std::chrono::milliseconds retry = kFirstRetry;
    while (true) {
      co_await Connect();
      if (!channel_ && options_.startServer && !server_) {
        server_ = options_.startServer();
        // Even without one: another game may have got there first.
        co_await Connect();
      }
      if (channel_) {
        const Clock::time_point start = Clock::now();
        co_await Converse();
        if (Clock::now() - start > kSteadyTime) retry = kFirstRetry;
      }
      GoOffline();
      co_await Rest(retry);
      retry = std::min(retry * 2, kLongestRetry);
    }
  }

  void Send(BackendRequest request, Done done) {
    if (!channel_) {
      unsent_.push_back({std::move(request), std::move(done)});
      // Cuts a rest short. If an attempt is already under way there is no wait to cancel, and its
      // outcome settles the request.
      retryTimer_.cancel();
      return;
    }
    std::string text = wire::Encode(wire::Call{++lastId_, request});
    if (text.size() > wire::kMaxClientMessageBytes) {
      return done(BackendResponse::Refusal("request", refusal::kInvalid));
    }
    // Only the first request outstanding starts the clock. Later ones do not extend it, so a
    // steady flow of requests cannot hide a backend that has stopped answering.
    if (unanswered_.empty() && stream_) stream_->ExpireAfter(options_.patience);
    unanswered_[lastId_] = {std::move(request), std::move(done)};
    channel_->Send(std::move(text));
  }

  void AfterAttempt(std::function<void()> done) {
    if (channel_) return done();
    awaitingAttempt_.push_back(std::move(done));
    retryTimer_.cancel();
  }

 private:
  struct Pending {
    BackendRequest request;
    Done done;
  };

  wire::Task<> Connect() {
    try {
      const std::optional<Url> url = Url::Parse(options_.url);
      if (!url) throw std::runtime_error("the address is malformed");
      if (!url->IsPrivate()) throw std::runtime_error("beyond loopback the address must be wss://");
      stream_.emplace(wire::Tcp::socket(network_.Context()));
      // With the default patience of 10 s, this sets a limit of 5 s.
      stream_->ExpireAfter(options_.patience / 2);
      co_await Dial(network_, *stream_, *url);
      const auto channel = wire::Channel::Over(*stream_, wire::kMaxServerMessageBytes);
      const wire::Greeting greeting{url->Authority(), url->Below(wire::kBackendPath).target};
      co_await channel->Open(greeting, wire::Framing::Text);
      // Set only after the handshake, so that a channel_ that is not null is ready for Send.
      channel_ = channel;
    } catch (const std::exception& failure) {
      Log("Cannot connect to the backend: {}", wire::Reason(failure));
    }
  }

  wire::Task<> Converse() {
    // The backend answers in order, so what follows is asked as the signed-in player.
    if (signIn_) Send(*signIn_, [this](BackendResponse response) { OnSignedInAgain(response); });
    for (Pending& call : std::exchange(unsent_, {})) Send(call.request, call.done);
    Report(true);
    try {
      // Left only by an exception, such as Receive failing once the stream is closed or has
      // expired.
      while (true) {
        const std::string text = co_await channel_->Receive();
        Dispatch(text);
      }
    } catch (const std::exception& failure) {
      Log("Lost the backend: {}", wire::Reason(failure));
    }
  }

  // Trouble on the server's side passes, and so does a limit on the address: start over, with the
  // usual back-off, rather than stay signed out. A refusal of any other kind would only be refused
  // again, and is not repeated.
  void OnSignedInAgain(const BackendResponse& response) {
    const bool passes = std::ranges::any_of(
        response.errors, [](const auto& error) { return error.second == refusal::kUnavailable; });
    // Closing makes the next Receive fail, which leads Run to GoOffline and a new attempt.
    // GoOffline also answers a pending sign-in with kUnavailable, so losing the connection midway
    // keeps signIn_.
    if (passes && stream_) stream_->Close();
    if (!passes && response.HasErrors()) signIn_.reset();
  }

  void Dispatch(const std::string& text) {
    if (auto answer = wire::DecodeAnswer(text)) {
      OnAnswer(std::move(*answer));
    } else if (auto message = wire::DecodeMessage(text)) {
      options_.onMessage(std::move(*message));
    }
  }

  void OnAnswer(wire::Answer answer) {
    // Taken out first, so that the test for emptiness below counts only the requests still
    // waiting. An unknown id is ignored.
    const auto call = unanswered_.extract(answer.id);
    if (!call) return;
    if (stream_ && unanswered_.empty()) {
      stream_->NeverExpire();
    } else if (stream_) {
      // Each answer renews the patience for the rest: with three requests waiting, the second has
      // 10 s from the first answer.
      stream_->ExpireAfter(options_.patience);
    }
    // The automatic sign-in after an outage passes here too, so onSignedIn is raised again, and
    // before the request's own `done`.
    if (IsSignIn(call.mapped().request) && !answer.response.HasErrors()) {
      signIn_ = Repeatable(call.mapped().request);
      options_.onSignedIn(answer.response.userId);
    }
    call.mapped().done(std::move(answer.response));
  }

  void GoOffline() {
    // The channel is reset before any callback runs, so a Send from one of them is queued and not
    // written to a dead connection. The exchanges below let callbacks add to the lists without
    // disturbing the loops.
    if (stream_) stream_->Close();
    channel_.reset();
    Report(false);
    const auto failure = BackendResponse::Refusal("connection", refusal::kUnavailable);
    for (auto& [id, call] : std::exchange(unanswered_, {})) call.done(failure);
    for (Pending& call : std::exchange(unsent_, {})) call.done(failure);
  }

  void Report(bool available) {
    // available_ starts empty, which differs from both true and false, so the first attempt is
    // reported even when it fails.
    if (std::exchange(available_, available) != available) options_.onAvailability(available);
    for (auto& done : std::exchange(awaitingAttempt_, {})) done();
  }

  // A random part of `longest`, so that a restarted backend is not met by every game at once.
  wire::Task<> Rest(std::chrono::milliseconds longest) {
    // For a longest rest of 200 ms this picks 100 to 200 ms.
    std::uniform_int_distribution milliseconds(longest.count() / 2, longest.count());
    retryTimer_.expires_after(std::chrono::milliseconds(milliseconds(jitter_)));
    // Receives the error of a cancelled wait, which would otherwise be thrown and end Run for
    // good.
    boost::system::error_code wokenEarly;
    co_await retryTimer_.async_wait(asio::redirect_error(asio::use_awaitable, wokenEarly));
  }

  NetworkThread& network_;
  Options options_;
  std::shared_ptr<void> server_;
  asio::steady_timer retryTimer_;
  std::minstd_rand jitter_{std::random_device()()};

  std::optional<wire::Stream> stream_;
  std::shared_ptr<wire::Channel> channel_;  // Set while connected.
  std::optional<bool> available_;
  // The last sign-in that succeeded, in repeatable form; emptied when the backend refuses it for
  // good.
  std::optional<BackendRequest> signIn_;

  int lastId_ = 0;
  std::map<int, Pending> unanswered_;
  std::vector<Pending> unsent_;
  std::vector<std::function<void()>> awaitingAttempt_;
};

// network_ is declared before loop_ and so is built first, reading the certificates before
// `options` is moved from.
BackendConnection::BackendConnection(Options options)
    : network_(std::make_shared<NetworkThread>(options.trustedCertificates)),
      loop_(std::make_unique<Loop>(*network_, std::move(options))) {
  asio::co_spawn(network_->Context(), loop_->Run(), asio::detached);
}

// Stops the thread while loop_ still exists, since the coroutine and the posted calls use it.
BackendConnection::~BackendConnection() { network_->Stop(); }

void BackendConnection::Send(BackendRequest request, Done done) {
  network_->Post(
      [this, request = std::move(request), done = std::move(done)] { loop_->Send(request, done); });
}

void BackendConnection::AfterAttempt(std::function<void()> done) {
  network_->Post([this, done = std::move(done)] { loop_->AfterAttempt(done); });
}

}  // namespace ember
