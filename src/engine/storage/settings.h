// The key-value store of small things kept between runs, held in one JSON file. Reading a key that
// is absent, or that holds another kind of value, gives the fallback.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/files.h"

namespace ember {

class Settings {
 public:
  // Far larger than the game writes: one this big is no settings file of its.
  static constexpr std::uintmax_t kLargestFile = 1 << 20;

  // A damaged file, one far too large or something other than a file in its place is kept aside,
  // and the store starts empty.
  explicit Settings(std::filesystem::path file);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  bool HasKey(std::string_view key) const;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  std::vector<int> GetIntArray(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  // Stored as the int 1 or 0.
  void SetBool(std::string_view key, bool value);
  // Stored as Base64 text: a type byte, then four little-endian bytes for each value.
  void SetIntArray(std::string_view key, const std::vector<int>& values);
  void DeleteKey(const std::string& key);

  // For this run only: the key reads as `value` whatever is stored, and the file keeps what it had.
  void SetIntForThisRun(std::string_view key, int value);

  // Writes the file if anything changed since it last reached that durability. False if the file
  // could not be written; it then holds what it held.
  bool Flush(Durability durability = Durability::Cached);

 private:
  using Entry = std::variant<int, float, std::string>;

  bool Parse(const std::string& text);
  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Entry value);

  std::filesystem::path file_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::map<std::string, Entry, std::less<>> forThisRun_;
  bool unwritten_ = false;
  bool unsynced_ = false;
};

}  // namespace ember
