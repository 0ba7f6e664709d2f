// Whether the player's progress reaches the data folder. The player is told, once, when it stops
// and when it starts again, and why a game plays beside its folder; the message dialog tells them.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/problem.h"

namespace ember {

class SavesKept {
 public:
  // The engine's one.
  static SavesKept& Get();

  // After each write of a record into `folder`: nothing, or what went wrong.
  void NoteWrite(const std::filesystem::path& folder, const Problem& failure);
  // Something else the player must read, such as why this game plays beside its folder.
  void Tell(std::string text);

  bool IsKept() const { return kept_; }
  // The next message not yet shown, which counts as shown from now on.
  std::optional<std::string> TakeUntold();

 private:
  bool kept_ = true;
  std::deque<std::string> untold_;
};

}  // namespace ember
