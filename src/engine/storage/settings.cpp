/*
 * Keeps typed entries in memory and mirrors them to one JSON file. The constructor loads the file,
 * changes go through Set or DeleteKey, which mark the store as changed, and Flush writes it all
 * out, at the latest from the destructor. Lookups try the values for this run before the stored
 * ones, and only the stored ones are written. Booleans and int arrays have no type of their own:
 * they travel as ints and as Base64 text.
 */
#include "engine/storage/settings.h"

#include <fmt/format.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/base64.h"

namespace ember {
namespace {

constexpr char kIntArrayTag = 1;
constexpr int kBytesPerInt = 4;

// Why the file cannot be taken as settings, or nothing if it can, or if there is none.
Problem Unreadable(const std::filesystem::path& file) {
  if (Problem notAFile = NotARegularFile(file)) return notAFile;
  std::error_code missing;
  // The size is checked before the file is read, so an oversized one is never loaded into memory.
  const std::uintmax_t size = std::filesystem::file_size(file, missing);
  if (missing) return std::nullopt;
  if (size > Settings::kLargestFile) return fmt::format("it is {} bytes long", size);
  return std::nullopt;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
  RestrictToOwner(file_);
  Problem damage = Unreadable(file_);
  std::error_code error;
  // A missing file is a normal first start and logs nothing. An empty file, or one that ReadFile
  // gives nothing for, parses as no object and so counts as damaged.
  if (!damage && (!std::filesystem::exists(file_, error) || Parse(ReadFile(file_).value_or("")))) {
    return;
  }
  LogFailure("{} is damaged{}; using the default settings", file_.string(),
             damage ? fmt::format(" ({})", *damage) : "");
  if (Problem problem = KeepAsDamaged(file_)) LogFailure("{}", *problem);
}

// Whatever goes wrong, the game still gets to close.
Settings::~Settings() {
  try {
    // Asks for OnDisk, so changes that were only flushed as Cached are written once more.
    Flush(Durability::OnDisk);
  } catch (const std::exception& failure) {
    LogFailure("Cannot keep the settings: {}", failure.what());
  }
}

bool Settings::Parse(const std::string& text) {
  const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return false;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      entries_[key] = value.get<std::string>();
    } else if (value.is_number_float()) {
      entries_[key] = value.get<float>();
    } else if (value.is_number() || value.is_boolean()) {
      // A hand-written true becomes 1, as SetBool would store it. Nulls, arrays and objects are
      // passed over, and the next write drops them.
      entries_[key] = value.get<int>();
    }
  }
  return true;
}

bool Settings::Flush(Durability durability) {
  const bool onDisk = durability == Durability::OnDisk;
  // A change sets both flags. A Cached flush clears only unwritten_, so a second one does nothing,
  // while a later OnDisk flush still writes. A failed write leaves both as they were, so the next
  // call tries again.
  if (!(onDisk ? unsynced_ : unwritten_)) return true;

  auto document = nlohmann::json::object();
  for (const auto& entry : entries_) {
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  }
  const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  if (Problem problem = ReplaceFile(file_, text + '\n', durability)) {
    LogFailure("{}", *problem);
    return false;
  }
  unwritten_ = false;
  unsynced_ = !onDisk;
  return true;
}

template <class T>
const T* Settings::Find(std::string_view key) const {
  // The first map that has the key decides, even if its value is of another type: a string hidden
  // by an int for this run reads as the fallback. The pointer is good only until the entry
  // changes.
  for (const auto* entries : {&forThisRun_, &entries_}) {
    const auto found = entries->find(key);
    if (found != entries->end()) return std::get_if<T>(&found->second);
  }
  return nullptr;
}

void Settings::SetIntForThisRun(std::string_view key, int value) {
  forThisRun_.insert_or_assign(std::string(key), value);
}

// A value set for this run stays, so HasKey can still be true afterwards.
void Settings::DeleteKey(const std::string& key) {
  if (entries_.erase(key) > 0) unwritten_ = unsynced_ = true;
}

void Settings::Set(std::string_view key, Entry value) {
  const auto [entry, added] = entries_.try_emplace(std::string(key));
  // A new entry starts as the int 0, so without the test of `added` a first SetInt of 0 would look
  // unchanged and never be saved. The comparison includes the type: 1 and 1.0 differ.
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  unwritten_ = unsynced_ = true;
}

bool Settings::HasKey(std::string_view key) const {
  return forThisRun_.contains(key) || entries_.contains(key);
}

int Settings::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
  if (const float* value = Find<float>(key)) return *value;
  // Whoever edits the file by hand writes 2 for 2.0.
  const int* whole = Find<int>(key);
  return whole ? *whole : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  // Only 1 is true; a stored 2 gives false, not the fallback.
  return GetInt(key, fallback) == 1;
}

std::vector<int> Settings::GetIntArray(std::string_view key) const {
  const std::string bytes = DecodeBase64(GetString(key)).value_or("");
  // Two values make 1 + 2 * 4 = 9 bytes, and 9 % 4 is 1. Empty bytes fail this first test, which
  // keeps front() from being called on them.
  if (bytes.size() % kBytesPerInt != 1 || bytes.front() != kIntArrayTag) return {};
  std::vector<int> values;
  for (std::size_t at = 1; at < bytes.size(); at += kBytesPerInt) {
    std::uint32_t bits = 0;
    // Each byte goes through uint8_t, or a negative char would fill the higher bits with ones.
    for (int i = 0; i < kBytesPerInt; ++i)
      bits |= std::uint32_t{std::uint8_t(bytes[at + i])} << 8 * i;
    values.push_back(static_cast<int>(bits));
  }
  return values;
}

void Settings::SetInt(std::string_view key, int value) { Set(key, value); }
void Settings::SetFloat(std::string_view key, float value) { Set(key, value); }
void Settings::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

void Settings::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void Settings::SetIntArray(std::string_view key, const std::vector<int>& values) {
  std::string bytes(1, kIntArrayTag);
  for (const int value : values) {
    // The cast keeps the lowest byte of each shift: 258 becomes 2, 1, 0, 0.
    for (int i = 0; i < kBytesPerInt; ++i) bytes += static_cast<char>(value >> 8 * i);
  }
  SetString(key, EncodeBase64(bytes));
}

}  // namespace ember
