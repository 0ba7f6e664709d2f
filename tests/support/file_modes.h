// For tests of who may read the files that a program makes.
#pragma once

#include <fmt/format.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

namespace ember {

// Lets every file be made open to all, as a careless shell might, until this goes.
class OpenUmask {
 public:
  OpenUmask() : usual_(umask(0)) {}
  ~OpenUmask() { umask(usual_); }
  OpenUmask(const OpenUmask&) = delete;
  OpenUmask& operator=(const OpenUmask&) = delete;

 private:
  mode_t usual_;
};

// Lets no file be made open to anyone but its owner, as a careful shell might, until this goes.
class OwnerUmask {
 public:
  OwnerUmask() : usual_(umask(S_IRWXG | S_IRWXO)) {}
  ~OwnerUmask() { umask(usual_); }
  OwnerUmask(const OwnerUmask&) = delete;
  OwnerUmask& operator=(const OwnerUmask&) = delete;

 private:
  mode_t usual_;
};

inline constexpr char kReadByAll[] = "644";

// A file's mode as `ls` would show its digits: "600" is for its owner alone.
inline std::string ModeOf(const std::filesystem::path& file) {
  std::error_code missing;
  const auto mode = std::filesystem::status(file, missing).permissions();
  return missing ? "missing" : fmt::format("{:o}", static_cast<unsigned>(mode));
}

inline constexpr char kOwnerOnly[] = "600";

// Each file in the folder by name, with its mode.
inline std::map<std::string, std::string> ModesIn(const std::filesystem::path& folder) {
  std::map<std::string, std::string> modes;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) modes[entry.path().filename()] = ModeOf(entry.path());
  }
  return modes;
}

// Makes each file in the folder readable by all, as an older version left them.
inline void OpenToAll(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  for (const auto& [name, ignored] : ModesIn(folder)) {
    fs::permissions(folder / name, fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::add);
  }
}

}  // namespace ember
