// Finds out whether the game is online.
#pragma once

#include <functional>

#include "engine/core/ref.h"

namespace ember {

// The address to probe. Without it, the backend's health address.
inline constexpr char kProbeUrlSetting[] = "ConnectivityProbeUrl";

// Sends one GET and tells, in a later frame, whether it succeeded. A backend that is just starting
// inside this game is waited for.
void ProbeConnectivity(Owner owner, std::function<void(bool connected)> done);

}  // namespace ember
