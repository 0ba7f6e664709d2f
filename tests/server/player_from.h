// A player who connects from an address of their own on loopback, 127.0.0.2 say, as another machine
// would: the game's own client always leaves from 127.0.0.1.
#pragma once

#include <map>

#include "server/connect_from.h"
#include "server/server_test.h"
#include "services/protocol/codec.h"
#include "services/protocol/stream.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace ember {

class PlayerFrom {
 public:
  PlayerFrom(const std::string& from, uint16_t port) {
    boost::asio::co_spawn(network_.Context(), Converse(from, port), boost::asio::detached);
    if (!connected_.Take()) throw std::runtime_error("cannot connect from " + from);
  }
  ~PlayerFrom() { network_.Stop(); }

  BackendResponse Ask(const BackendRequest& request) {
    Inbox<BackendResponse>& answer = Slot(++lastId_);
    const std::string text = wire::Encode(wire::Call{lastId_, request});
    network_.Post([this, text] {
      if (channel_) channel_->Send(text);
    });
    return answer.Take();
  }
  std::string Errors(const BackendRequest& request) { return Ask(request).ErrorsJson(); }

  std::string secret = wire::NewSecret();
  BackendResponse SignIn(std::string name) { return Ask(DeviceSignInRequest{name, secret}); }

 private:
  wire::Task<> Converse(std::string from, uint16_t port) {
    try {
      channel_ = co_await ConnectFrom(network_.Context(), from, port);
      connected_.Put(true);
    } catch (const std::exception&) {
      connected_.Put(false);
      co_return;
    }
    try {
      while (true) {
        const std::optional<wire::Answer> answer = wire::DecodeAnswer(co_await channel_->Receive());
        if (answer) Slot(answer->id).Put(answer->response);
      }
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
      // The test has ended, or the server has gone.
    }
  }

  Inbox<BackendResponse>& Slot(int id) {
    const std::lock_guard lock(slots_);
    return answers_[id];
  }

  NetworkThread network_;
  Inbox<bool> connected_;
  std::shared_ptr<wire::Channel> channel_;
  int lastId_ = 0;
  std::mutex slots_;
  std::map<int, Inbox<BackendResponse>> answers_;  // Whose nodes stay put.
};

}  // namespace ember
