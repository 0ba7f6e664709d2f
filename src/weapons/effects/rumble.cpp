/*
 * Passes the shake on to the device only while the global isVibrate flag is set.
 */
#include "weapons/effects/rumble.h"

#include "data/state/global.h"
#include "engine/host/device.h"

namespace ember {

void Rumble() {
  if (Global::Instance->isVibrate) Vibrate();
}

}  // namespace ember
