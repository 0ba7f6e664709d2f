// Loads the English texts on its first frame, and publishes them as Global::currentLanguage.
#pragma once

#include <optional>
#include <string_view>

#include "data/tables/language_key.h"
#include "engine/core/component.h"
#include "engine/storage/problem.h"

namespace ember {

class Languages : public Component {
 public:
  static constexpr std::string_view kEnglish = "en";

  static inline Ref<Languages> Instance;

  // The table of the last language resource whose name contains `lang`. If there is none, or it
  // does not parse, logs that and gives nothing.
  static std::optional<LanguageKey> GetLanguage(std::string_view lang);
  // The same, leaving the problem to the caller.
  [[nodiscard]] static Problem Read(std::string_view lang, LanguageKey& texts);

  void Start() override;

  LanguageKey key;
};

}  // namespace ember
