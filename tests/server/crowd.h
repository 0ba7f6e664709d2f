// Many connections from one address on loopback, on one thread, as one script would make them:
// one after another, spread over one pause, each signs in, then asks again and again, pausing
// after each call, and connects anew whenever the server hangs up. It stops when it goes, so a test
// bounds it in time; and in count, by its size.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>

#include "server/connect_from.h"
#include "services/http/network_thread.h"
#include "services/protocol/channel.h"
#include "services/protocol/codec.h"
#include "services/protocol/endpoints.h"
#include "services/protocol/stream.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace ember {

class Crowd {
 public:
  // The request that a connection makes on its `round`th call, counting from 0 for the sign-in.
  using Script = std::function<BackendRequest(int connection, int round)>;
  // Told how long each answer took, on the crowd's thread.
  using Timed = std::function<void(const BackendResponse& answer, std::chrono::duration<double>)>;

  Crowd(uint16_t port, int connections, Script script, std::chrono::milliseconds pause,
        std::string from = std::string(kLoopbackHost), Timed timed = {})
      : port_(port),
        connections_(connections),
        script_(std::move(script)),
        pause_(pause),
        from_(std::move(from)),
        timed_(std::move(timed)) {
    for (int i = 0; i < connections; ++i) {
      boost::asio::co_spawn(network_.Context(), Visit(i), boost::asio::detached);
    }
  }
  ~Crowd() { network_.Stop(); }

  int Answered() const { return answered_; }
  int Refused() const { return refused_; }

 private:
  wire::Task<> Visit(int connection) {
    co_await Pause(pause_ * connection / connections_);
    for (int round = 0;;) {
      try {
        const auto channel = co_await ConnectFrom(network_.Context(), from_, port_);
        round = 0;
        while (true) {
          const auto asked = std::chrono::steady_clock::now();
          channel->Send(wire::Encode(wire::Call{round, script_(connection, round)}));
          std::optional<wire::Answer> answer;
          while (!(answer = wire::DecodeAnswer(co_await channel->Receive()))) continue;
          if (timed_) timed_(answer->response, std::chrono::steady_clock::now() - asked);
          ++answered_;
          if (answer->response.HasErrors()) ++refused_;
          if (round++ > 0) co_await Pause();  // The sign-in is followed at once.
        }
      } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // Hung up on: come again, as a script would.
      }
      co_await Pause();
    }
  }

  wire::Task<> Pause() { co_await Pause(pause_); }
  wire::Task<> Pause(std::chrono::milliseconds time) {
    boost::asio::steady_timer timer(network_.Context(), time);
    co_await timer.async_wait(boost::asio::use_awaitable);
  }

  uint16_t port_;
  int connections_;
  Script script_;
  std::chrono::milliseconds pause_;
  std::string from_;
  Timed timed_;
  std::atomic<int> answered_ = 0;
  std::atomic<int> refused_ = 0;
  NetworkThread network_;  // Last, so that it stops first.
};

}  // namespace ember
