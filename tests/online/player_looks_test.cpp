/*
 * Checks that a player name is shortened by its length in bytes, never through the middle of a
 * character.
 */
#include "online/player_looks.h"

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "support/game_test.h"

namespace ember {
namespace {

using PlayerLooks = GameTest;

TEST_F(PlayerLooks, ANameTooLongToKeepIsCutBetweenCharacters) {
  Object& label = AddRect(World::Get().SceneRoot(), "Name");
  RectOf(label).SetSize({100'000, 40});  // Room for any name.
  Text& text = label.Add<Text>();
  for (const char* last : {"\u00e9", "\u20ac", "\U0001f680"}) {
    ShowPlayerName(text, std::string(127, 'a') + last);
    EXPECT_EQ(text.text, std::string(127, 'a')) << last;
  }
  // Exactly 128 bytes, 126 and a two-byte character, still fit; the names above have 129 to 131.
  ShowPlayerName(text, std::string(126, 'a') + "\u00e9");
  EXPECT_EQ(text.text, std::string(126, 'a') + "\u00e9");
}

}  // namespace
}  // namespace ember
