/*
 * Builds the leaderboard dialog with a fixed number of standings, each filled with placeholders.
 * The widgets of a standing are stored in the board's lists under the same row index, so
 * LeaderboardPopup can update them in place without adding rows. The dialog's close button goes to
 * the board as well.
 */
#include "content/scenes/menu/online/online.h"
#include "online/duels/leaderboard_popup.h"

namespace ember {
namespace {

constexpr float kRowHeight = 58;
// A row of 58 plus a gap of 5. Row 0 starts at 4, row 1 at 67 and row 3 at 193.
constexpr float kRowStep = 63;
constexpr Color kMedals[] = {theme::kGold, Color::Hex(0xdfe8f5), Color::Hex(0xe79a5c)};

void AddStanding(Object& body, LeaderboardPopup& board, int row) {
  // Rows 0 to 2 have a medal colour; this check also keeps the lookup below inside kMedals.
  const bool isMedal = row < std::ssize(kMedals);
  const Color color = isMedal ? kMedals[row] : theme::kMuted;
  Object& panel =
      AddPanel(body, "Rank", place::AcrossTop(4 + kRowStep * static_cast<float>(row), kRowHeight),
               isMedal ? "card" : "panel_inset");
  if (isMedal) AddGlow(panel, place::Left(-22, {100, 90}), color.WithAlpha(0.4f));
  AddText(panel, std::to_string(row + 1), place::Left(8, {40, 40}),
          {.size = isMedal ? 28.0f : 22.0f, .color = color});
  board.ListAvatarTopRank[row] = AddImage(panel, "", place::Left(52, Vec2(44)));
  board.ListNameTopRank[row] =
      AddText(panel, "-", place::Fill({.left = 106, .right = 138}), {.align = HAlign::Left});
  board.ListSprRank[row] = AddImage(panel, "", place::Right(86, Vec2(48)));
  board.ListScoreTopRank[row] =
      AddText(panel, "", place::Right(14, {70, 32}),
              {.size = 22, .color = theme::kGold, .align = HAlign::Right});
}

}  // namespace

LeaderboardPopup& AddLeaderboardPage(UIServer& pages) {
  Dialog dialog(pages, std::string(LeaderboardPopup::kPage),
                {.title = "Leaderboard", .size = {516, 780}});
  auto& board = dialog.page.Add<LeaderboardPopup>();
  for (int row = 0; row < LeaderboardPopup::kRows; ++row) AddStanding(dialog.body, board, row);
  board.txtContent = AddText(dialog.body, "", place::AcrossBottom(2, 34), {.color = theme::kCyan});
  dialog.Close().OnPress(board, &LeaderboardPopup::ClosePopup);
  return board;
}

}  // namespace ember
