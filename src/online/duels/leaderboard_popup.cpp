/*
 * Opens the board's page, posts the player's cups, asks for the top rows and fills them from the
 * answer. ShowAnswer passes each entry within the board to ShowEntry, which writes the texts and
 * starts a portrait download. Downloads may end in any order, so shownIds_ remembers whose face
 * each row is waiting for.
 */
#include "online/duels/leaderboard_popup.h"

#include "data/saves/data_controller.h"
#include "engine/core/log.h"
#include "online/duels/cup_count.h"
#include "online/player_looks.h"
#include "screens/pages/ui_server.h"
#include "services/backend/backend_client.h"

namespace ember {
namespace {

int OwnCups() { return DataController::Instance->Player.NumberCup; }

}  // namespace

void LeaderboardPopup::GetScoreLeaderboard() {
  if (!DataController::Instance->Data.DoneLogin) return;
  UIServer::main->ShowPage(kPage);
  SendScoreUser();
  Backend().Send(*this, LeaderboardRequest{kScoreLeaderboard, kRows},
                 std::bind_front(&LeaderboardPopup::ShowAnswer, this));
  ShowUp("Loading ...", true, false);
}

// The answer comes before the board's, so the board shows the cups as it counts them.
void LeaderboardPopup::SendScoreUser() { cups::Refresh(*this); }

void LeaderboardPopup::ShowAnswer(const BackendResponse& response) {
  if (response.HasErrors()) {
    txtContent->text = "The leaderboard cannot be reached.";
    return Log("Error Retrieving Leaderboard Data...");
  }
  Log("Found Leaderboard Data...");
  txtContent->text = fmt::format("Your cups: {}", OwnCups());
  for (const LeaderboardEntry& entry : response.entries) {
    // Guards the arrays, which are indexed by rank less one: rank 1 fills row 0, rank 10 fills row
    // 9, and a rank of 0 or 11 is skipped.
    if (entry.rank >= 1 && entry.rank <= kRows) ShowEntry(entry);
  }
}

void LeaderboardPopup::ShowEntry(const LeaderboardEntry& entry) {
  Log("Rank:{} Name:{} \n Score:{}", entry.rank, entry.userName, entry.score);
  const int row = entry.rank - 1;
  ShowPlayerName(*ListNameTopRank[row], entry.userName);
  ListScoreTopRank[row]->text = std::to_string(entry.score);
  GetProfilePartner(entry.externalIds, row);
  DataController::GetAvatarRankUser(*ListSprRank[row], entry.score);
}

// A row may change hands, even during the download, and must not keep its last holder's face.
void LeaderboardPopup::GetProfilePartner(const TextMap& externalIds, int row) {
  Image& avatar = *ListAvatarTopRank[row];
  // The exchange records the new holder and compares the old one. An unchanged holder keeps the
  // picture already shown; the null check covers a row without one, whose empty ids may equal the
  // newcomer's.
  if (std::exchange(shownIds_[row], externalIds) != externalIds || avatar.sprite == nullptr) {
    avatar.sprite = GetSprite(kDefaultPortrait);
  }
  FetchPortrait(*this, externalIds, [this, externalIds, row](const Sprite* picture) {
    // A picture that comes after the row has passed to someone else is dropped.
    if (shownIds_[row] == externalIds) ListAvatarTopRank[row]->sprite = picture;
  });
}

}  // namespace ember
