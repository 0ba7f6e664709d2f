// What the game asks of the machine beyond picture and sound. Without a window the requests are
// only recorded.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

// One short pulse, where the device can give it.
void Vibrate();
// In the user's browser.
void OpenWebPage(std::string_view url);
// Whether a picture waits for the display's refresh before it is shown. The frame loop paces
// itself at 60 frames a second either way.
void SetVerticalSync(bool on);

struct Device {
  static Device& Get();

  int vibrations = 0;
  std::vector<std::string> openedPages;
  bool verticalSync = true;

  // Set by the window.
  float dotsPerInch = 160;
  std::function<void()> vibrate;
  std::function<void(const std::string&)> openPage;
  std::function<void(bool)> setVerticalSync;
};

}  // namespace ember
