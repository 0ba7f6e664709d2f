/*
 * Translates between the way of signing in and the two flags that the saved progress holds for it,
 * and reads those flags afresh at each question instead of keeping a copy.
 */
#include "online/accounts/sign_in_way.h"

#include "data/saves/data_controller.h"
#include "data/state/setting_keys.h"
#include "online/accounts/bk_authentication.h"
#include "services/social/social_client.h"

namespace ember::sign_in {
namespace {

constexpr setting::Flag kIsRegistered{"IsRegistered"};

GameData& Progress() { return DataController::Instance->Data; }

}  // namespace

// DoneLogin is asked first: without it, a leftover isLoginFacebook counts for nothing.
Way WayOf(bool doneLogin, bool isLoginFacebook, bool hasProvider) {
  if (!doneLogin) return Way::None;
  if (!isLoginFacebook) return Way::Guest;
  return hasProvider ? Way::Social : Way::None;
}

bool WaitsForThePlayer(Way way, bool isSocialLoggedIn) {
  return way == Way::None || (way == Way::Social && !isSocialLoggedIn);
}

Way ChosenWay() {
  return WayOf(Progress().DoneLogin, Progress().isLoginFacebook, Social().HasProvider());
}

bool WaitsForThePlayer() { return WaitsForThePlayer(ChosenWay(), Social().IsLoggedIn()); }

// The reverse of WayOf: Guest is kept as DoneLogin set and isLoginFacebook clear, and None clears
// both.
void Remember(Way way) {
  Progress().isLoginFacebook = way == Way::Social;
  Progress().DoneLogin = way != Way::None;
  DataController::Instance->SaveLocal();
  DataController::Instance->SaveLocalGameData();
}

bool IsUnregisteredGuest() { return BK_Authentication::IsUserLoggedIn && !kIsRegistered.Get(); }

void MarkRegistered() { kIsRegistered.Set(true); }

}  // namespace ember::sign_in
