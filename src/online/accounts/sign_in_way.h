// How the player signs in: the way that the saved progress remembers, and how far this run has come
// with it. The login popup keeps it, and the arena reads it.
#pragma once

namespace ember::sign_in {

enum class Way { None, Guest, Social };

// A social way lapses while the settings name no provider, so that the player is asked again.
Way WayOf(bool doneLogin, bool isLoginFacebook, bool hasProvider);
// Nothing signs in until the player acts: no way is chosen, or the social login is unfinished.
bool WaitsForThePlayer(Way way, bool isSocialLoggedIn);

// The same, of the saved progress and the social client as they are now.
Way ChosenWay();
bool WaitsForThePlayer();
// Into both saved records at once, before any answer of the backend comes.
void Remember(Way way);

// Signed in with the device in this run, and not registered since: the sign-up is offered to them.
bool IsUnregisteredGuest();
// For this run and every later one.
void MarkRegistered();

}  // namespace ember::sign_in
