// The ten players with the most cups. Opening it posts the player's own.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "screens/dialogs/simple_popup.h"
#include "screens/pages/page_names.h"
#include "services/protocol/messages.h"

namespace ember {

class LeaderboardPopup : public SimplePopup {
 public:
  static constexpr std::string_view kPage = kLeaderboardPage;
  static constexpr int kRows = 10;
  static inline Ref<LeaderboardPopup> Instance;

  std::array<Ref<Text>, kRows> ListNameTopRank, ListScoreTopRank;
  std::array<Ref<Image>, kRows> ListAvatarTopRank, ListSprRank;

  void Awake() override { Instance = this; }

  // Opens the dialog, if the player has chosen a way of signing in.
  void GetScoreLeaderboard();
  void ClosePopup() { Hide(); }

  // Rows that the answer does not fill stay as they are.
  void ShowAnswer(const BackendResponse& response);

 private:
  void SendScoreUser();
  void ShowEntry(const LeaderboardEntry& entry);
  void GetProfilePartner(const TextMap& externalIds, int row);

  std::array<TextMap, kRows> shownIds_;
};

}  // namespace ember
