/*
 * Fits a player's name into its label and fetches a player's portrait. Names are cut by bytes
 * first, then by measured width, and both cuts respect UTF-8 characters.
 */
#include "online/player_looks.h"

#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "engine/ui/rect_transform.h"
#include "services/http/http_client.h"
#include "services/social/social_client.h"

namespace ember {
namespace {

constexpr size_t kLongestName = 128;  // In bytes; the backend allows fewer.

// In UTF-8, every byte of a character after its first has the form 10xxxxxx.
bool Continues(char byte) { return (byte & 0xc0) == 0x80; }

void DropLastCharacter(std::string& text) {
  while (text.size() > 1 && Continues(text.back())) text.pop_back();
  // Needs text that is not empty; the loop in ShowPlayerName checks that before each call.
  text.pop_back();
}

// At most that many bytes, without splitting a character.
void CutShort(std::string& text, size_t bytes) {
  if (text.size() <= bytes) return;
  while (bytes > 0 && Continues(text[bytes])) --bytes;
  text.resize(bytes);
}

}  // namespace

void ShowPlayerName(Text& label, std::string name) {
  // Markup within a name is shown as plain characters.
  label.style.richText = false;
  label.style.wrap = false;
  CutShort(name, kLongestName);
  std::ranges::replace(name, '\n', ' ');

  TextStyle smallest = label.style;
  smallest.size = smallest.minSize;
  const float room = RectOf(*label.object).Size().x;
  label.text = name;
  // The dots count towards the width but are never added to name itself, so each pass removes a
  // real character. It ends at "..." if nothing more fits.
  while (!name.empty() && MeasureText(label.text, smallest).x > room) {
    DropLastCharacter(name);
    label.text = name + "...";
  }
}

void FetchPortrait(Owner owner, const TextMap& externalIds,
                   std::function<void(const Sprite*)> done) {
  const auto id = externalIds.find(kSocialIdKey);
  const std::string url = id != externalIds.end() ? Social().PictureUrl(id->second) : "";
  if (url.empty()) return;
  Log("playerID =  {}\n{}", id->second, url);
  Http().Get(owner, {.url = url}, [done](const HttpResponse& response) {
    // A failed download or unreadable picture never reaches done, so the caller must set a
    // placeholder beforehand.
    if (const Sprite* picture = response.Ok() ? SpriteFromPicture(response.body) : nullptr) {
      done(picture);
    }
  });
}

}  // namespace ember
