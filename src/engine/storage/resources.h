// The game's text resources: tables, levels, paths and waves. A resource is addressed by its path
// below the root without the extension ("Stats/EquipW"), in any letter case. Nothing is cached, so
// a file that an editor has just saved is found.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/fields.h"
#include "engine/storage/problem.h"

namespace ember {

struct TextAsset {
  std::string name;            // "EquipW"
  std::filesystem::path file;  // ends in ".txt" (JSON) or ".xml"
  std::string text;

  // Parses the text as its extension says. A problem names the file and the place in it.
  [[nodiscard]] Problem ReadInto(FieldRef record) const;
};

class Resources {
 public:
  explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& Root() const { return root_; }

  // Nothing, and no message, if there is no such resource.
  std::optional<TextAsset> Load(std::string_view path) const;
  // The resources directly in a folder, in natural order: 2 comes before 10.
  std::vector<TextAsset> LoadAll(std::string_view folder) const;

  // Loads and parses. If the resource is missing or malformed, logs one line and gives nothing.
  template <class Record>
  std::optional<Record> LoadRecord(std::string_view path) const {
    Record record;
    if (!ReadOrLog(path, record)) return std::nullopt;
    return record;
  }
  // The same, leaving the problem to the caller.
  [[nodiscard]] Problem ReadInto(std::string_view path, FieldRef record) const;

  // Where a file or folder below the root is, or would be written: "Endless/3.txt" lands in an
  // existing folder "EndLess". Empty for a path that climbs out of the root.
  std::filesystem::path Locate(std::string_view relativePath) const;

 private:
  bool ReadOrLog(std::string_view path, FieldRef record) const;

  std::filesystem::path root_;
};

// Orders names as a person would: without regard to case, and runs of digits by their value.
bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace ember
