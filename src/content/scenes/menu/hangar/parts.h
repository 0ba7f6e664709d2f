// The pieces that the hangar's screens are put together from.
#pragma once

#include <array>
#include <string>

#include "content/widgets/kit.h"
#include "data/records/character_data.h"
#include "engine/motion/skeleton.h"
#include "hangar/hangar_view.h"

namespace ember {

// Every panel of the popup has its main controls along the bottom.
inline constexpr float kActionHeight = 66;
inline const Placement kActionRow = place::AcrossBottom(14, kActionHeight, theme::kMargin);

inline constexpr Lettering kLabel{.size = 18, .color = theme::kMuted, .align = HAlign::Left};
inline constexpr Lettering kFigure{.align = HAlign::Right};

// Light, a pad and rising motes. What stands on it goes on the returned object, whose origin is
// the middle of a figure `height` tall. It grows when a tall screen gives it room.
Object& AddShowcase(Object& parent, const Placement& placement, float height);
// Hidden, and hovering in its idle animation.
Skeleton& AddFigure(Object& parent, const std::string& rig, float scale);
std::array<Ref<Skeleton>, kShipCount> AddShips(Object& parent, float scale);
// Sparks, a ring and a chime on the showcase, whenever `cause` is raised.
void CelebrateOn(Event<>& cause, Object& showcase);

// Swells and shrinks for as long as it is shown.
void Pulse(Object& object, float amount);
// A slowly changing part of a line, "Class" and "D": returns the text of the value.
Text& AddFact(Object& parent, std::string label, const Placement& placement, float labelWidth);

struct StatRow {
  Object& object;
  Text& title;
  Image& bar;
  Text& value;
  Text& extra;  // In green, after the value.
};

struct StatColumns {
  float title = 52;
  float extra = 66;
};

// Row `index` of a panel of bars, from its top.
StatRow AddStatRow(Object& panel, int index, std::string title, StatColumns columns = {});
constexpr float StatPanelHeight(int rows) { return 24 + 36 * rows; }

// Makes `tile`, which has a rectangle, an entry of a list.
RosterEntry& MakeRosterEntry(const ButtonWidget& tile, float iconSize);

struct PriceButton {
  ButtonWidget widget;
  Text& price;
};

// What the button does, over what that costs.
PriceButton AddPriceButton(Object& parent, std::string name, std::string caption,
                           std::string_view currency, const Placement& placement, Accent accent);
// Stands in the action row while there is nothing to press.
Text& AddHint(Object& panel);
// A padlock and a line of text that fill `panel`.
Text& AddLockedText(Object& panel);

}  // namespace ember
