// Threads for slow work, so that the network thread never waits for it.
#pragma once

#include <functional>
#include <future>
#include <memory>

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

// Resumes after `time`, on the same thread.
Task<> Sleep(std::chrono::milliseconds time);

}  // namespace ember::server
