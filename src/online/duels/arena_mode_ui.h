// The arena: it says how the player stands with the backend, finds them an opponent, keeps the
// match record and loads the duel.
#pragma once

#include "engine/ui/text.h"
#include "screens/dialogs/simple_popup.h"
#include "screens/hub/base_screen_ui.h"
#include "screens/pages/page_names.h"

namespace ember {

struct MatchFoundMessage;
struct MatchParticipant;

// The arena's front panel.
class PvpPopup : public BaseScreenUI {};

// The page that covers the menu during a search. Closing it, in any way, leaves the search.
class ArenaSearchPopup : public SimplePopup {
 public:
  static constexpr std::string_view kPage = kArenaSearchPage;

  Event<> onLeft;

  void Hide() override {
    onLeft();
    SimplePopup::Hide();
  }
};

class ArenaModeUI : public BaseScreenUI {
 public:
  Ref<Text> playerList;  // The status line, and then the participants.
  Ref<ArenaSearchPopup> SearchPopup;
  Ref<Image> AvatarPlayer1, AvatarPlayer2;
  Ref<Text> player1Name, player2Name;
  bool isLoadingScene = false;

  // The player's own card.
  Ref<Image> portrait, rankIcon;
  Ref<Text> pilotName, cups, battleName;
  // The main action: one of the two is shown.
  Ref<Object> signInButton;
  Ref<UIButtonSimple> matchButton;

  void Start() override;
  void Show(std::function<void()> onComplete = {}) override;
  void Update() override;
  void OnDestroy() override { LeaveSearch(); }

  void OnClickMatchMakingBtn();
  void MatchNotFoundMessageListener();
  void MatchFoundMessageListener(const MatchFoundMessage& message);
  void FindPendingMatchesRequest();

 private:
  enum class Standing { Unknown, SignedOut, Offline, SigningIn, Refused, Ready };

  static Standing CurrentStanding();
  void ShowStanding();
  void ShowCard();

  void FindPlayers();
  void ShowSearch();
  void LeaveSearch();
  void EndSearch(std::string outcome);
  void GetProfilePartner(const MatchParticipant& partner);

  Standing standing_ = Standing::Unknown;
  bool searching_ = false;
};

}  // namespace ember
