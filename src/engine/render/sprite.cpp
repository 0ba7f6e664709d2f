/*
 * Reads the list of baked sprites from sprites.json and answers lookups by name. The first call
 * that needs it builds a SpriteIndex for the engine's current folder, and later calls reuse it.
 * Pixels are not touched here: preloading only passes pages on to Textures. A list that is missing
 * or malformed is logged, and lookups then find just what was read before the failure.
 */
#include "engine/render/sprite.h"

#include <deque>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/textures.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

using Json = nlohmann::json;

// Throws when a number is missing or of another type, which the SpriteIndex constructor catches.
Vec2 ReadPair(const Json& numbers, size_t first = 0) {
  return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

// A patch is listed as its corner in the picture, its size, and its corner on the page.
Picture ReadPicture(const Json& entry, const AtlasPage& page) {
  Picture picture{.pixels = ReadPair(entry.at("pixels"))};
  for (const Json& patch : entry.at("patches")) {
    const Vec2 size = ReadPair(patch, 2);
    // The file counts from the top, but `part` from the bottom. In a picture 200 pixels tall, a
    // patch 100 tall that starts at 20 spans 0.1 to 0.6 from the top, so its `part` runs from 0.4
    // to 0.9.
    const Vec2 from = ReadPair(patch) / picture.pixels;
    const Vec2 to = from + size / picture.pixels;
    // Texture coordinates count from the top as the file does, so here the corners only trade
    // their v.
    const Vec2 topLeft = ReadPair(patch, 4) / page.size;
    const Vec2 bottomRight = topLeft + size / page.size;
    picture.patches.push_back({.part = {{from.x, 1 - to.y}, {to.x, 1 - from.y}},
                               .uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}});
  }
  return picture;
}

class SpriteIndex {
 public:
  explicit SpriteIndex(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "sprites.json";
    const std::optional<std::string> text = ReadFile(file);
    if (!text) {
      LogFailure("Cannot read {}", file.string());
      return;
    }
    try {
      const Json index = Json::parse(*text);
      // Sprites name their texture by its position in this list, so the pages must be complete
      // first.
      for (const Json& texture : index.at("textures")) AddPage(folder, texture);
      for (const auto& [name, entry] : index.at("sprites").items()) AddSprite(name, entry);
    } catch (const std::exception& error) {
      LogFailure("{} is malformed: {}", file.string(), error.what());
    }
  }

  // Sprites hold pointers into this. A deque leaves its elements in place as it grows at the end,
  // which a vector would not.
  std::deque<AtlasPage> pages;
  std::map<std::string, Sprite, std::less<>> sprites;
  std::set<std::string, std::less<>> reported;

 private:
  void AddPage(const std::filesystem::path& folder, const Json& texture) {
    pages.push_back(
        {.index = static_cast<int>(pages.size()),
         .file = folder / texture.at("file").get<std::string>(),
         .atlas = texture.at("atlas").get<std::string>(),
         .size = {texture.at("width").get<float>(), texture.at("height").get<float>()}});
  }

  void AddSprite(const std::string& name, const Json& entry) {
    const AtlasPage& page = pages.at(entry.at("texture").get<size_t>());
    const Vec2 size = ReadPair(entry.at("size"));
    const Vec2 pivot = ReadPair(entry.at("pivot"));
    const Vec2 leftTop = ReadPair(entry.at("slice"));
    const Vec2 rightBottom = ReadPair(entry.at("slice"), 2);
    // The pivot is listed from the top: 30 on a sprite 100 tall becomes 70 from the bottom.
    Sprite& sprite = sprites[name] = {.name = name,
                                      .size = size,
                                      .pivot = {pivot.x, size.y - pivot.y},
                                      .slice = {leftTop.x, leftTop.y, rightBottom.x, rightBottom.y},
                                      .page = &page,
                                      .solid = entry.value("solid", false),
                                      .solidMiddle = entry.value("solidMiddle", false)};
    for (const Json& picture : entry.at("pictures")) {
      sprite.pictures.push_back(ReadPicture(picture, page));
    }
  }
};

// An index outlives the engine that read it, so that sprites may be kept in statics.
SpriteIndex& Index() {
  static std::map<std::string, SpriteIndex> byFolder;
  const std::filesystem::path& folder = Engine::Get().Config().baked;
  // The file is read only when the folder is new. Map entries stay put, so pointers to sprites
  // remain good when another folder is added.
  return byFolder.try_emplace(folder.native(), folder).first->second;
}

}  // namespace

int BakedPageCount() { return static_cast<int>(Index().pages.size()); }

const Sprite* FindSprite(std::string_view name) {
  const auto& sprites = Index().sprites;
  const auto found = sprites.find(name);
  return found != sprites.end() ? &found->second : nullptr;
}

const Sprite* GetSprite(std::string_view name) {
  const Sprite* sprite = FindSprite(name);
  // `emplace` succeeds only the first time, which keeps a name that is looked up in every frame
  // from filling the log.
  if (sprite == nullptr && !name.empty() && Index().reported.emplace(name).second) {
    LogFailure("There is no sprite \"{}\"", name);
  }
  return sprite;
}

void Preload(std::string_view atlas) {
  bool known = false;
  // An atlas can span several pages, so the search goes on after the first match.
  for (const AtlasPage& page : Index().pages) {
    if (page.atlas != atlas) continue;
    known = true;
    Textures::Preload(page);
  }
  if (!known && Index().reported.emplace(atlas).second) {
    LogFailure("There is no atlas \"{}\"", atlas);
  }
}

void Preload(const Sprite* sprite) {
  if (sprite != nullptr) Textures::Preload(*sprite->page);
}

void Preload(std::span<const AtlasPage* const> pages) {
  for (const AtlasPage* page : pages) Textures::Preload(*page);
}

std::vector<const AtlasPage*> HoldBackPreloads(const std::function<void()>& build) {
  std::vector<const AtlasPage*> pages;
  // The destructor ends the holding even if `build` throws. Otherwise Textures would be left with
  // a pointer to a vector that is gone.
  struct Holding {
    explicit Holding(std::vector<const AtlasPage*>& pages) { Textures::HoldBackPreloads(&pages); }
    ~Holding() { Textures::HoldBackPreloads(nullptr); }
  } holding(pages);
  build();
  return pages;
}

void HoldOnlyDrawn(float seconds) {
  Textures::HoldOnlyDrawn(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}

}  // namespace ember
