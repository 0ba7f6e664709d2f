#include "server/workers.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace ember::server {

namespace asio = boost::asio;

Workers::Workers(int threads, int maxBacklog)
    : pool_(std::make_unique<asio::thread_pool>(threads)), room_(maxBacklog) {}

Workers::~Workers() = default;

Task<> Workers::Execute(const std::function<void()>& job) {
  if (room_ == 0) throw std::runtime_error("too busy");
  --room_;
  const auto start = [&](auto resume) {
    asio::post(*pool_, [&job, resume = std::move(resume)]() mutable {
      job();
      asio::post(std::move(resume));
    });
  };
  co_await asio::async_initiate<const asio::use_awaitable_t<>, void()>(start, asio::use_awaitable);
  ++room_;
}

Task<> Sleep(std::chrono::milliseconds time) {
  asio::steady_timer timer(co_await asio::this_coro::executor, time);
  co_await timer.async_wait(asio::use_awaitable);
}

}  // namespace ember::server
