/*
 * Notes a request in the Device service, then hands it to the callback the window has set, if
 * there is one.
 */
#include "engine/host/device.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace ember {

Device& Device::Get() { return Engine::Get().Service<Device>(); }

void Vibrate() {
  Device& device = Device::Get();
  ++device.vibrations;
  if (device.vibrate) device.vibrate();
}

void OpenWebPage(std::string_view url) {
  // The desktop would just as readily open a file or start a program.
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    // A refused address is not recorded either.
    return LogFailure("\"{}\" is not a web page", url);
  }
  Device& device = Device::Get();
  device.openedPages.emplace_back(url);
  if (device.openPage) device.openPage(device.openedPages.back());
}

void SetVerticalSync(bool on) {
  Device& device = Device::Get();
  // Stored even without a callback, so that the window can apply it once it connects.
  device.verticalSync = on;
  if (device.setVerticalSync) device.setVerticalSync(on);
}

}  // namespace ember
