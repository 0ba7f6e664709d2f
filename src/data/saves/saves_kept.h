// Whether the player's progress reaches the data folder. The player is told, once, when it stops
// and when it starts again, and why a game plays beside its folder; the message dialog tells them.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/storage/problem.h"

namespace ember {

class SavesKept {
 public:
  // The engine's one.
  static SavesKept& Get();

  // After each write of a record's file: nothing, or what went wrong. Progress is kept again only
  // once every file that failed has been written since: a disk with room for the small file and not
  // the large one keeps nothing whole.
  void NoteWrite(const std::filesystem::path& file, const Problem& failure);
  // Something else the player must read, such as why this game plays beside its folder.
  void Tell(std::string text);

  bool IsKept() const { return unwritten_.empty(); }
  // The next message not yet shown, which counts as shown from now on.
  std::optional<std::string> TakeUntold();

 private:
  // The files whose last write failed.
  std::set<std::filesystem::path> unwritten_;
  std::deque<std::string> untold_;
};

}  // namespace ember
