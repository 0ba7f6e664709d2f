// The interface as a player sees it now: what can be read, and what can be tapped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace ember::pilot {

struct Target {
  Ref<Object> object;  // Empty for a control that is not part of the scene's tree.
  std::string name;
  std::vector<std::string> captions;
  // A point of the screen at which a touch reaches it; nothing while it is covered or out of view.
  std::optional<Vec2> point;

  bool Answers(std::string_view text) const;
};

// Every control that is shown, in drawing order.
std::vector<Target> ShownControls();
// Every text that is shown, without its markup.
std::vector<std::string> ShownTexts();

// Scrolls a list so that the control is in view, as a player would. False if it is in no list.
bool ScrollIntoView(const Target& target);

// Text that is too small or overflows its box, and touch targets that are too small.
std::vector<std::string> LayoutFaults();

}  // namespace ember::pilot
