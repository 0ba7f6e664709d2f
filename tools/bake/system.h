// What the baker asks of the machine: files, other programs and all of its cores. Every failure is
// thrown as a BakeError.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ember::bake {

namespace fs = std::filesystem;

struct BakeError : std::runtime_error {
  template <typename... Args>
  explicit BakeError(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// Runs `work`, putting `place` in front of any error that it throws.
template <typename Work>
auto Blame(const std::string& place, Work work) {
  try {
    return work();
  } catch (const std::runtime_error& error) {
    throw BakeError("{}: {}", place, error.what());
  }
}

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view content);

// The files below `folder` with that extension, sorted. A missing folder has none.
std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension);

// A fresh folder inside `parent`, removed with its contents at the end of the scope.
class ScratchFolder {
 public:
  explicit ScratchFolder(const fs::path& parent = fs::temp_directory_path());
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  fs::path operator/(const fs::path& name) const { return path_ / name; }

 private:
  fs::path path_;
};

// A program and its arguments. No shell is involved.
using Command = std::vector<std::string>;

// Returns all that the program printed.
std::string Run(const Command& command);

// Runs every job, even after one has failed, so that one error can report all that went wrong.
using Jobs = std::vector<std::function<void()>>;
void RunInParallel(const Jobs& jobs);

}  // namespace ember::bake
