/*
 * Finds text files below a root folder, reads them whole and passes their text to the XML or JSON
 * reader. Locate turns a resource path into a real one, and both Load and LoadAll go through it;
 * ReadInto adds parsing to Load, and ReadOrLog turns a problem into a log line. The root is the
 * only state, so lookups go to the disk again on each call.
 */
#include "engine/storage/resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/xml.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJsonExtension = ".txt";
constexpr std::string_view kXmlExtension = ".xml";
// The order is a precedence: where both files exist and can be read, Load gives the ".txt" one.
constexpr std::array kExtensions = {kJsonExtension, kXmlExtension};

// Takes an unsigned char because tolower is undefined for a negative char.
int Lower(unsigned char letter) { return std::tolower(letter); }
bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool HasExtension(const fs::path& file, std::string_view extension) {
  return SameName(file.extension().string(), extension);
}

// Removes the leading digits from the text, and gives them without leading zeros.
std::string_view TakeNumber(std::string_view& text) {
  // "007x" gives "7" and leaves "x". A run of zeros gives an empty view, which counts as shorter
  // than any other number.
  std::string_view digits(text.begin(), std::ranges::find_if_not(text, IsDigit));
  text.remove_prefix(digits.size());
  while (digits.starts_with('0')) digits.remove_prefix(1);
  return digits;
}

// Empty for a folder that is missing.
std::vector<fs::path> Entries(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    entries.push_back(it->path());
  }
  // The system lists a folder in no set order. Sorting makes the choice among names that differ
  // only in case repeatable.
  std::ranges::sort(entries);
  return entries;
}

// An exact match wins over one in another case. With neither, the name comes back as given, so
// that a new file can be written there.
fs::path EntryNamed(const fs::path& folder, const fs::path& name) {
  std::error_code error;
  if (fs::exists(folder / name, error)) return folder / name;
  for (const fs::path& entry : Entries(folder)) {
    if (SameName(entry.filename().string(), name.string())) return entry;
  }
  return folder / name;
}

std::optional<TextAsset> LoadFile(const fs::path& file) {
  std::optional<std::string> text = ReadFile(file);
  if (!text) return std::nullopt;
  return TextAsset{file.stem().string(), file, std::move(*text)};
}

}  // namespace

bool NaturalLess(std::string_view a, std::string_view b) {
  while (!a.empty() && !b.empty()) {
    if (IsDigit(a.front()) && IsDigit(b.front())) {
      const std::string_view x = TakeNumber(a), y = TakeNumber(b);
      // With leading zeros gone, the longer number is the larger, so 2 precedes 10 and no run of
      // digits is too long to compare. "a01" and "a1" tie.
      if (x != y) return x.size() != y.size() ? x.size() < y.size() : x < y;
    } else {
      if (Lower(a.front()) != Lower(b.front())) return Lower(a.front()) < Lower(b.front());
      a.remove_prefix(1);
      b.remove_prefix(1);
    }
  }
  return !b.empty();
}

Problem TextAsset::ReadInto(FieldRef record) const {
  const Problem problem =
      HasExtension(file, kXmlExtension) ? ReadXml(text, record) : ReadJson(text, record);
  if (problem) return fmt::format("{}: {}", file.string(), *problem);
  return std::nullopt;
}

fs::path Resources::Locate(std::string_view relativePath) const {
  fs::path found = root_;
  for (const fs::path& name : fs::path(relativePath).relative_path()) {
    // Any ".." is refused, even one that would stay below the root.
    if (name == "..") return {};
    if (!name.empty()) found = EntryNamed(found, name);
  }
  return found;
}

std::optional<TextAsset> Resources::Load(std::string_view path) const {
  for (const std::string_view extension : kExtensions) {
    if (auto asset = LoadFile(Locate(fmt::format("{}{}", path, extension)))) return asset;
  }
  return std::nullopt;
}

std::vector<TextAsset> Resources::LoadAll(std::string_view folder) const {
  std::vector<TextAsset> assets;
  for (const fs::path& file : Entries(Locate(folder))) {
    if (!HasExtension(file, kJsonExtension) && !HasExtension(file, kXmlExtension)) continue;
    if (auto asset = LoadFile(file)) assets.push_back(std::move(*asset));
  }
  // Stable, so that names that tie, as from "1.txt" and "1.xml", keep the path order of Entries.
  std::ranges::stable_sort(assets, NaturalLess, &TextAsset::name);
  return assets;
}

Problem Resources::ReadInto(std::string_view path, FieldRef record) const {
  if (const std::optional<TextAsset> asset = Load(path)) return asset->ReadInto(record);
  return fmt::format("The resource {} is missing from {}", path, root_.string());
}

bool Resources::ReadOrLog(std::string_view path, FieldRef record) const {
  const Problem problem = ReadInto(path, record);
  if (problem) LogFailure("{}", *problem);
  return !problem;
}

}  // namespace ember
