// An engine whose frames go on while a test waits for the network.
#pragma once

#include <chrono>
#include <optional>
#include <thread>

#include "engine/storage/settings.h"
#include "support/engine_test.h"

namespace ember {

class NetworkTest : public EngineTest {
 protected:
  template <class Condition>
  void StepUntil(Condition holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (; !holds(); Step()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Calls `start` with an owner and a callback, and gives what the callback is handed.
  template <class Result, class Start>
  Result Await(Start start) {
    std::optional<Result> result;
    start(Owner(NewObject()), [&](const Result& value) { result = value; });
    StepUntil([&] { return result.has_value(); });
    return *result;
  }
};

}  // namespace ember
