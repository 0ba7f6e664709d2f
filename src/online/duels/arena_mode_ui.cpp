/*
 * Runs the arena page of the menu, from the player's standing with the backend through the search
 * for a rival to the battle scene. Start attaches the backend's listeners, and Update polls the
 * standing while the page is active. searching_ ties a search together: FindPlayers sets it, and a
 * match, a failure or leaving clears it, so that an answer which comes too late opens no page and
 * ends nothing. The record of the match is put into Global before the scene changes.
 */
#include "online/duels/arena_mode_ui.h"

#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "online/accounts/login.h"
#include "online/accounts/sign_in_way.h"
#include "online/duels/cup_count.h"
#include "online/player_looks.h"
#include "screens/boot/loading_scene.h"
#include "screens/boot/scene_names.h"
#include "screens/pages/ui_server.h"
#include "services/backend/backend_client.h"

namespace ember {
namespace {

constexpr char kCannotConnect[] = "Cannot connect to the server. Trying again ...";

RTSessionInfo RecordOf(const MatchFoundMessage& message) {
  RTSessionInfo record{message.host, message.accessToken, message.port, message.matchId};
  for (const MatchParticipant& player : message.participants) {
    record.playerList.push_back({player.displayName, player.id, player.peerId});
  }
  return record;
}

// Duels and rooms fly whatever was last chosen in the menus. Merely leafing to something locked
// also leaves its mark there, and must not become a way to fly it and earn its rewards.
void ForgetLockedChoices() {
  Global& global = *Global::Instance;
  // Boss n has row n - 1. With stars in the first three rows alone, BossNumber 5 finds rows 4 and
  // 3 empty and ends at 3; boss 1 is taken whatever its row holds.
  const StarGrid& openBosses = DataController::Instance->Data.BossStar;
  while (global.BossNumber > 1 && openBosses[global.BossNumber - 1][0] < 1) --global.BossNumber;
  // EndlessMode counts from 0: level 3 gives 2.
  if (global.Type == GameType::Endless) global.EndlessMode = global.Level() - 1;
  // A tap on a locked level sets the type, but leaves an endless stage's record loaded.
  if (global.Type == GameType::Campaign) global.SetLevel(global.Level());
}

std::string ChosenBattle() {
  Global& global = *Global::Instance;
  const std::string mode = FieldRef(global.Mode).ToText();
  if (global.Type == GameType::Endless) return fmt::format("Endless stage {}", global.Level());
  if (global.Type == GameType::Boss) return fmt::format("Boss {}  ·  {}", global.BossNumber, mode);
  return fmt::format("Level {}  ·  {}", global.Level(), mode);
}

void Ignore(const BackendResponse&) {}

}  // namespace

void ArenaModeUI::Start() {
  // No duel survives a return to the menu, not even one whose session the boot screen opened.
  Global::Instance->isMultiPlayer = false;
  // After a duel, most often: by now the backend has settled it.
  if (Backend().IsAuthenticated()) cups::Refresh(*this);
  Backend().onMatchFound.Add(*this, &ArenaModeUI::MatchFoundMessageListener);
  MatchNotFoundMessageListener();
  Backend().onAvailability.Add(*this, [this](bool available) {
    if (!available && searching_) EndSearch(kCannotConnect);
  });
  SearchPopup->onLeft.Add(*this, &ArenaModeUI::LeaveSearch);
}

void ArenaModeUI::Show(std::function<void()> onComplete) {
  ForgetLockedChoices();
  BaseScreenUI::Show(std::move(onComplete));
}

void ArenaModeUI::Update() {
  if (!content->object->ActiveSelf()) return;
  // Written afresh each frame, so that a picture or cup count that arrives late needs no event.
  ShowCard();
  if (std::exchange(standing_, CurrentStanding()) != standing_) ShowStanding();
}

ArenaModeUI::Standing ArenaModeUI::CurrentStanding() {
  // The order matters. A signed-in player without a connection is Offline, not Ready; and a guest
  // whose sign-in gave up must be caught before the last line, which would call them SigningIn, as
  // a guest does not wait for the player.
  if (!Backend().IsAvailable()) return Standing::Offline;
  if (Backend().IsAuthenticated()) return Standing::Ready;
  if (Login::Instance && Login::Instance->SignInGaveUp()) return Standing::Refused;
  return sign_in::WaitsForThePlayer() ? Standing::SignedOut : Standing::SigningIn;
}

void ArenaModeUI::ShowStanding() {
  static const std::map<Standing, const char*> kLines = {
      {Standing::SignedOut, "Sign in to duel other pilots."},
      {Standing::Offline, kCannotConnect},
      {Standing::SigningIn, "Signing in ..."},
      {Standing::Refused, "The server refused the sign-in."},
      {Standing::Ready, "Online. Outlast your rival, or finish first."}};
  // Unknown has no line and at() would throw on it, so standing_ must come from CurrentStanding,
  // which never returns it.
  playerList->text = kLines.at(standing_);
  signInButton->SetActive(standing_ == Standing::SignedOut);
  matchButton->object->SetActive(standing_ != Standing::SignedOut);
  // The button can still be pressed while it looks disabled; OnClickMatchMakingBtn then answers
  // with the error sound.
  matchButton->avatar->sprite =
      GetSprite(standing_ == Standing::Ready ? "button_primary" : "button_disabled");
}

void ArenaModeUI::ShowCard() {
  const Login& login = *Login::Instance;
  const int held = DataController::Instance->Player.NumberCup;
  portrait->sprite = login.ProfilePicture->sprite;
  ShowPlayerName(*pilotName, login.displayName->text);
  cups->text = std::to_string(held);
  DataController::GetAvatarRankUser(*rankIcon, held);
  battleName->text = ChosenBattle();
}

void ArenaModeUI::OnClickMatchMakingBtn() {
  if (standing_ != Standing::Ready) return PlaySound(&UISfxController::Sfx_Error);
  PlaySound(&UISfxController::Sfx_Button);
  FindPlayers();
  playerList->text = "Searching For Players ...";
}

void ArenaModeUI::FindPlayers() {
  // Set before the request goes out, so that its answer finds the search running. The search page
  // opens only on a good answer, and not if the search ended meanwhile.
  searching_ = true;
  Backend().Send(*this, MatchmakingRequest{kDuelMatch, 0}, [this](const BackendResponse& response) {
    if (response.HasErrors()) {
      Log("BKM| MatchMaking Error \n{}", response.ErrorsJson());
      if (searching_) EndSearch("The search could not be started.");
    } else if (searching_) {
      ShowSearch();
    }
  });
}

void ArenaModeUI::ShowSearch() {
  UIServer::main->ShowPage(ArenaSearchPopup::kPage);
  AvatarPlayer1->sprite = Login::Instance->ProfilePicture->sprite;
  ShowPlayerName(*player1Name, Login::Instance->name);
}

void ArenaModeUI::LeaveSearch() {
  // Does nothing after EndSearch or a found match, so only a search that is still running is
  // cancelled at the backend.
  if (!std::exchange(searching_, false)) return;
  Backend().Send(Backend(), CancelMatchmakingRequest(), Ignore);
  standing_ = Standing::Unknown;
}

void ArenaModeUI::EndSearch(std::string outcome) {
  // Cleared before Hide: should leaving the popup call LeaveSearch, it finds no search, sends no
  // cancel, and the outcome stays readable.
  searching_ = false;
  playerList->text = std::move(outcome);
  if (UIServer::main->currentPage == ArenaSearchPopup::kPage) SearchPopup->Hide();
}

void ArenaModeUI::MatchNotFoundMessageListener() {
  // Clearing first leaves one listener however often this runs, but removes those of others too.
  Backend().onMatchNotFound.Clear();
  Backend().onMatchNotFound.Add(
      *this, [this](const MatchNotFoundMessage&) { EndSearch("No Match Found ..."); });
}

void ArenaModeUI::MatchFoundMessageListener(const MatchFoundMessage& message) {
  searching_ = false;
  // The player is already on their way elsewhere, and their partner wins by their absence.
  if (World::Get().IsLoading() && !isLoadingScene) return;

  Global::Instance->tempRTSessionInfo = RecordOf(message);
  std::string list = "Match Found ...\n";
  for (const MatchParticipant& player : message.participants) {
    list += fmt::format("Player: {} User Name: {}\n", player.peerId, player.displayName);
    if (player.id == Backend().PlayerId()) continue;
    ShowPlayerName(*player2Name, player.displayName);
    AvatarPlayer2->color = kWhite;
    GetProfilePartner(player);
  }
  playerList->text = std::move(list);

  Global::Instance->isMultiPlayer = true;
  // A repeated message renews the record and the names, but the scene change starts only once.
  if (std::exchange(isLoadingScene, true)) return;
  PlaySound(&UISfxController::Sfx_Correct);
  LoadingScene::Instance->ChangeScene(kBattleScene);
}

void ArenaModeUI::GetProfilePartner(const MatchParticipant& partner) {
  Image& kept = *DataController::Instance->AvatarPartner;
  // The default goes in first, so that a former rival's picture does not stay while this one is
  // fetched.
  kept.sprite = GetSprite(kDefaultPortrait);
  FetchPortrait(*this, partner.externalIds, [this, &kept](const Sprite* picture) {
    AvatarPlayer2->sprite = kept.sprite = picture;
  });
}

void ArenaModeUI::FindPendingMatchesRequest() {
  // The answer is dropped, errors included.
  Backend().Send(*this, PendingMatchesRequest{kDuelMatchGroup, kDuelMatch, 1}, Ignore);
}

}  // namespace ember
