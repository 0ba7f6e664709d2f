// The shake that the player feels in the hand, when a boss's gun or a boss falls.
#pragma once

namespace ember {

// Shakes the phone, if the player allows it.
void Rumble();

}  // namespace ember
