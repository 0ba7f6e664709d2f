/*
 * Picks a language resource by searching the resource names for a language code, reads it, and
 * publishes the English texts at Start. If that read fails, the problem is logged and the game
 * goes on with empty texts.
 */
#include "data/tables/languages.h"

#include <ranges>

#include "data/state/global.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace ember {
namespace {

constexpr std::string_view kFolder = "Stats/Languages";

}  // namespace

Problem Languages::Read(std::string_view lang, LanguageKey& texts) {
  const std::vector<TextAsset> assets = Engine::Get().Resources().LoadAll(kFolder);
  // Walking backwards makes the last match win, and a match that does not parse ends the search
  // with its problem; earlier matches are not tried.
  for (const TextAsset& asset : assets | std::views::reverse) {
    if (asset.name.find(lang) != std::string::npos) return asset.ReadInto(texts);
  }
  return fmt::format("{} holds no resource for the language \"{}\"", kFolder, lang);
}

std::optional<LanguageKey> Languages::GetLanguage(std::string_view lang) {
  LanguageKey texts;
  const Problem problem = Read(lang, texts);
  if (!problem) return texts;
  LogFailure("{}", *problem);
  return std::nullopt;
}

void Languages::Start() {
  Instance = this;
  key = GetLanguage(kEnglish).value_or(LanguageKey{});
  Global::Instance->currentLanguage = key;
}

}  // namespace ember
