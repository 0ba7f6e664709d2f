/*
 * Turns the outcome of each write into messages for the player, queued until TakeUntold hands them
 * out, oldest first. Only a change between kept and not kept queues one from NoteWrite.
 */
#include "data/saves/saves_kept.h"

#include <fmt/format.h>

#include "engine/core/engine.h"

namespace ember {
namespace {

// A write's problem reads "Cannot write FILE: REASON".
std::string ReasonIn(const std::string& problem) {
  // The last colon counts, as the path may hold one too: "Cannot write a: b: No space" gives "No
  // space".
  const size_t colon = problem.rfind(": ");
  return colon == std::string::npos ? problem : problem.substr(colon + 2);
}

}  // namespace

SavesKept& SavesKept::Get() { return Engine::Get().Service<SavesKept>(); }

void SavesKept::NoteWrite(const std::filesystem::path& file, const Problem& failure) {
  const bool wasKept = IsKept();
  if (failure) {
    unwritten_.insert(file);
  } else {
    unwritten_.erase(file);
  }
  // If A and then B fail, only A's failure is told; writing A again says nothing, and writing B
  // then reports the recovery.
  if (wasKept == IsKept()) return;
  const std::filesystem::path folder = file.parent_path();
  if (failure) {
    Tell(fmt::format(
        "Your progress is not being saved: the folder {} takes no writes ({}). You can play on; "
        "what was saved before is kept.",
        folder.string(), ReasonIn(*failure)));
  } else {
    Tell(fmt::format("Your progress is being saved again, in {}.", folder.string()));
  }
}

void SavesKept::Tell(std::string text) { untold_.push_back(std::move(text)); }

std::optional<std::string> SavesKept::TakeUntold() {
  if (untold_.empty()) return std::nullopt;
  std::string text = std::move(untold_.front());
  untold_.pop_front();
  return text;
}

}  // namespace ember
