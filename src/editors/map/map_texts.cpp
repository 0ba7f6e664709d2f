/*
 * Converts numbers and enum values to text for the map editor and parses them back. A name's value
 * is its place in its NameList, and a value outside the list is written and read as plain digits.
 * The enemy list is the exception to the fixed lists: NamesOf builds it from the enemy ids and the
 * boss count. NameOf, ReadNameOrNumber and FirstNames then treat it like the others.
 */
#include "editors/map/map_texts.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>

#include "battle/enemies/base_enemy.h"
#include "data/tables/tables.h"
#include "editors/number_text.h"

namespace ember::MapEditorContent {

std::optional<int> ReadInteger(std::string_view text) { return NumberIn<int>(text); }

std::optional<float> ReadDecimal(std::string_view text) { return NumberIn<float>(text); }

// Rounds the number as it was typed, halves away from zero, and not the binary fraction next to it.
std::string TwoDecimals(float value) {
  // 0.125 is an exact half that would print as "0.12"; the factor lifts it just past the half, to
  // "0.13". Being a factor, it pushes negative halves away from zero too.
  constexpr double kPastTheHalf = 1 + 1e-12;
  // The detour through text turns 1.005f, stored as about 1.00499999, back into 1.005, which then
  // gives "1.01". NaN and infinity do not read, and come out as "0.00".
  const double typed = NumberIn<double>(ShortDecimal(value)).value_or(0);
  return fmt::format("{:.2f}", typed * kPastTheHalf);
}

std::string ShortDecimal(float value) { return fmt::format("{:.7g}", value); }

std::optional<int> ReadNameOrNumber(const NameList& names, std::string_view text) {
  const std::vector<std::string_view> all = names.Split();
  const auto found = std::ranges::find(all, text);
  // Names go first and must match exactly. In PathEnum "Path3" gives 3, while "40" is no name and
  // gives 40, though the list ends sooner.
  return found != all.end() ? static_cast<int>(found - all.begin()) : ReadInteger(text);
}

std::string NameOf(const NameList& names, int value) {
  const std::vector<std::string_view> all = names.Split();
  return value >= 0 && value < std::ssize(all) ? std::string(all[value]) : std::to_string(value);
}

// Equals the length of the list from NamesOf only while kDart is 1.
int KindCount(EnemyEnum) { return enemy_id::kFirstBoss - 1 + kBossCount; }

NameList NamesOf(EnemyEnum) {
  static const std::string names = [] {
    constexpr std::array<std::string_view, 5> kOldNames = {"CamTu", "Tiemkich", "ChienDau", "Locot",
                                                           "TenLua"};
    std::vector<std::string> all;
    for (int kind = enemy_id::kDart; kind < enemy_id::kFirstBoss; ++kind) {
      const int place = kind - enemy_id::kDart;
      // With kDart at 1, kinds 1 to 5 take the old names and kind 6 becomes "Enemies6".
      all.push_back(place < std::ssize(kOldNames) ? std::string(kOldNames[place])
                                                  : fmt::format("Enemies{}", kind));
    }
    // EW::IsBoss searches for "Boss" in this text, so the prefix has to stay.
    for (int boss = 1; boss <= kBossCount; ++boss) all.push_back(fmt::format("Boss{:02}", boss));
    return fmt::format("{}", fmt::join(all, ", "));
  }();
  return {"EnemyEnum", names};
}

std::vector<std::string> FirstNames(const NameList& names, int count) {
  std::vector<std::string> first;
  // A negative count would turn into a huge size here; as 0 it gives an empty list.
  first.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int value = 0; value < count; ++value) first.push_back(NameOf(names, value));
  return first;
}

}  // namespace ember::MapEditorContent
