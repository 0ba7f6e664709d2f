/*
 * Runs blocking jobs on thread pools while the coroutine that asked is suspended, and resumes it
 * on its own executor. Counters and queues are touched only there, never on a pool thread, and
 * without locks, so callers must share an executor that runs one handler at a time.
 */
#include "server/workers.h"

#include <algorithm>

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
  // Room covers running and waiting jobs: with a backlog of 2, a third unfinished job is refused.
  if (room_ == 0) throw std::runtime_error("too busy");
  --room_;
  const auto start = [&](auto resume) {
    // `job` is held by reference, which the suspended caller keeps alive. It must not throw, as
    // nothing here carries an exception back.
    asio::post(*pool_, [&job, resume = std::move(resume)]() mutable {
      job();
      asio::post(std::move(resume));
    });
  };
  co_await asio::async_initiate<const asio::use_awaitable_t<>, void()>(start, asio::use_awaitable);
  ++room_;
}

FairWorkers::FairWorkers(int threads, size_t maxWaitingPerKey)
    : pool_(std::make_unique<asio::thread_pool>(threads)),
      idle_(threads),
      maxWaiting_(maxWaitingPerKey) {}

FairWorkers::~FairWorkers() = default;

Task<> FairWorkers::Execute(const std::string& key, const std::function<void()>& job) {
  // The running job is not counted: with a limit of 2, one runs, two wait and the next is refused.
  if (waiting_.contains(key) && waiting_.at(key).size() >= maxWaiting_) throw Busy();
  home_ = co_await asio::this_coro::executor;
  const auto queue = [&](auto resume) {
    waiting_[key].push_back({&job, std::move(resume)});
    Dispatch();
  };
  co_await asio::async_initiate<const asio::use_awaitable_t<>, void()>(queue, asio::use_awaitable);
}

// The next key after the last one to have had a turn, in the order of the map, takes its turn.
void FairWorkers::Dispatch() {
  while (idle_ > 0) {
    // With a, b and c waiting and b served last, c is next; if c is running, the search wraps
    // round to a.
    auto next = waiting_.upper_bound(lastTurn_);
    const auto isFree = [&](const auto& entry) { return !running_.contains(entry.first); };
    next = std::find_if(next, waiting_.end(), isFree);
    if (next == waiting_.end()) next = std::find_if(waiting_.begin(), waiting_.end(), isFree);
    if (next == waiting_.end()) return;

    const std::string key = lastTurn_ = next->first;
    Waiting taken = std::move(next->second.front());
    next->second.pop_front();
    // Empty queues are erased, so front() above always has an element.
    if (next->second.empty()) waiting_.erase(next);
    running_.insert(key);
    --idle_;
    asio::post(*pool_, [this, key, taken = std::move(taken)]() mutable {
      (*taken.job)();
      asio::post(home_, [this, key, resume = std::move(taken.resume)]() mutable {
        // The key and the thread are freed before Dispatch, or it could not choose them.
        running_.erase(key);
        ++idle_;
        Dispatch();
        std::move(resume)();
      });
    });
  }
}

Task<> Sleep(std::chrono::milliseconds time) {
  asio::steady_timer timer(co_await asio::this_coro::executor, time);
  co_await timer.async_wait(asio::use_awaitable);
}

}  // namespace ember::server
