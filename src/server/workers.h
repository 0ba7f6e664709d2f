// Threads for slow work, so that the network thread never waits for it.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/any_io_executor.hpp>

#include "services/protocol/channel.h"

namespace boost::asio {
class thread_pool;
}

namespace ember::server {

using wire::Task;

class Workers {
 public:
  Workers(int threads, int maxBacklog);
  // Waits for the jobs in hand and drops the rest. The network thread must have stopped.
  ~Workers();

  // Runs `job` on a worker and resumes with what it returns or throws. Throws at once when the
  // backlog is full. The job should capture by reference: the caller's frame outlives it, and
  // GCC 12 destroys the other captures of a lambda in a co_await expression twice.
  template <class Job>
  Task<std::invoke_result_t<Job>> Run(Job job) {
    std::packaged_task<std::invoke_result_t<Job>()> task(job);
    auto result = task.get_future();
    const std::function<void()> call = std::ref(task);
    co_await Execute(call);
    co_return result.get();
  }

 private:
  Task<> Execute(const std::function<void()>& job);

  std::unique_ptr<boost::asio::thread_pool> pool_;
  int room_;
};

// Threads for slow work that one caller could flood. Each job has a key, the address of whoever
// asked for it: a key has at most one job running at a time and the keys take turns, so that a
// flood waits for itself and everybody else goes on as before.
class FairWorkers {
 public:
  struct Busy : std::runtime_error {
    Busy() : std::runtime_error("too many jobs of one key") {}
  };

  FairWorkers(int threads, size_t maxWaitingPerKey);
  // As ~Workers.
  ~FairWorkers();

  // As Workers::Run. Throws Busy at once when the key already has its fill of jobs waiting.
  template <class Job>
  Task<std::invoke_result_t<Job>> Run(const std::string& key, Job job) {
    std::packaged_task<std::invoke_result_t<Job>()> task(job);
    auto result = task.get_future();
    const std::function<void()> call = std::ref(task);
    co_await Execute(key, call);
    co_return result.get();
  }

 private:
  struct Waiting {
    const std::function<void()>* job;
    boost::asio::any_completion_handler<void()> resume;
  };

  Task<> Execute(const std::string& key, const std::function<void()>& job);
  void Dispatch();

  std::unique_ptr<boost::asio::thread_pool> pool_;
  int idle_;
  size_t maxWaiting_;
  boost::asio::any_io_executor home_;  // Of the callers, where all but the jobs runs.
  std::map<std::string, std::deque<Waiting>> waiting_;
  std::set<std::string> running_;
  std::string lastTurn_;
};

// Resumes after `time`, on the same thread.
Task<> Sleep(std::chrono::milliseconds time);

}  // namespace ember::server
