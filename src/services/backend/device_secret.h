// The random secret by which the backend recognises a guest. It is kept in a folder that only its
// user can open. A second program using the same folder at once gets a secret of its own, and so
// counts as another player; a second game, though, plays on a data folder of its own.
#pragma once

#include <filesystem>
#include <string>

namespace ember {

class DeviceSecret {
 public:
  // If the folder cannot be written, the secret lasts for this run only.
  explicit DeviceSecret(const std::filesystem::path& folder);
  DeviceSecret(const DeviceSecret&) = delete;
  ~DeviceSecret();

  const std::string& Text() const { return text_; }

 private:
  bool TryLock(const std::filesystem::path& file);
  void LoadOrStore(const std::filesystem::path& file);

  std::string text_;
  int lock_ = -1;
};

}  // namespace ember
