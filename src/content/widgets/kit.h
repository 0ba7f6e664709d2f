// The widget kit that every screen is composed from. Each function adds one child to `parent`, and
// returns the parts that a builder wires up:
//
//   Object& panel = AddPanel(page, "Stats", place::AcrossBottom(200, 180, theme::kMargin));
//   screen.txtAttack = AddText(panel, "0", place::TopRight({20, 20}, {120, 28}));
//   AddButton(panel, "Upgrade", place::Bottom(16, {200, 60}), {.accent = Accent::Primary})
//       .OnPress(screen, &Hangar::OnButtonUpgrade);
#pragma once

#include <string>
#include <string_view>

#include "content/widgets/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "screens/controls/ui_button_simple.h"

namespace ember {

// Pictures.

// An icon keeps its shape inside the rectangle; a sprite with borders fills it.
Image& AddImage(Object& parent, std::string_view sprite, const Placement& placement,
                Color tint = kWhite);
// Stops the touches that land on it.
Object& AddPanel(Object& parent, std::string name, const Placement& placement,
                 std::string_view sprite = "panel");
// Darkens all of the parent, and stops every touch.
Image& AddShade(Object& parent, Color color = theme::kShade);
// A soft light behind something that matters.
Image& AddGlow(Object& parent, const Placement& placement, Color color);
// Slowly turning rays behind a prize.
Image& AddRays(Object& parent, const Placement& placement, Color color = theme::kGold);
// The dot at a control's top right corner that says there is something to collect. Starts hidden.
Object& AddBadge(Object& control);
// A track with a fill in it; returns the fill.
Image& AddBar(Object& parent, const Placement& placement, std::string_view fill = "bar_cyan");

// Text. It shrinks to fit its rectangle, but never below the smallest size that reads well.

struct Lettering {
  float size = theme::kBodyText;
  Color color = theme::kText;
  HAlign align = HAlign::Centre;
  bool bold = true;
  bool outlined = false;  // For text that stands straight on a picture.
  VAlign valign = VAlign::Middle;
};

Text& AddText(Object& parent, std::string text, const Placement& placement,
              const Lettering& lettering = {});

// An icon with a number to its right.
struct Amount {
  Image& icon;
  Text& text;
};

Amount AddAmount(Object& parent, std::string_view icon, const Placement& placement,
                 const Lettering& lettering = {.align = HAlign::Left});

// Buttons.

// Ember is for the one main action of a screen.
enum class Accent { Primary, Secondary, Quiet, Danger };

struct ButtonWidget {
  Object& object;
  UIButtonSimple& button;
  Image& face;  // What moves under the finger. Put more things on `*face.object`.
  Text* caption = nullptr;
  Image* icon = nullptr;

  // `action` is a member function of `owner`, or any callable.
  template <class T, class Action>
  ButtonWidget OnPress(T& owner, Action action) const {
    button.onPress.Add(owner, std::move(action));
    return *this;
  }
};

struct ButtonLook {
  Accent accent = Accent::Secondary;
  std::string_view icon;  // Left of the caption.
  float textSize = 22;
  std::string name;  // Of the object; the caption, unless given.
};

ButtonWidget AddButton(Object& parent, std::string caption, const Placement& placement,
                       const ButtonLook& look = {});
ButtonWidget AddIconButton(Object& parent, std::string name, std::string_view icon,
                           const Placement& placement, Accent accent = Accent::Quiet);
// Any picture as a button: a card, a tile, a map node. The screen may swap the face's sprite.
ButtonWidget AddTile(Object& parent, std::string name, std::string_view sprite,
                     const Placement& placement);
// Its face is "tab"; the screen swaps that for "tab_selected".
ButtonWidget AddTab(Object& parent, std::string caption, const Placement& placement);

// Arrangements. Give the children of a row or a column a size, as with `place::Centre(size)`.

Object& AddRow(Object& parent, const Placement& placement, float spacing = theme::kGap);
Object& AddColumn(Object& parent, const Placement& placement, float spacing = theme::kGap);
Object& AddGrid(Object& parent, const Placement& placement, Vec2 cellSize, int columns = 0,
                float spacing = theme::kGap);

struct ScrollWidget {
  ScrollView& view;
  Object& content;  // Add the rows or cells here.
};

// Rows are stretched to the list's width, and keep their own height.
ScrollWidget AddScrollList(Object& parent, std::string name, const Placement& placement,
                           float spacing = theme::kGap);
ScrollWidget AddScrollGrid(Object& parent, std::string name, const Placement& placement,
                           Vec2 cellSize, int columns = 0, float spacing = theme::kGap);

}  // namespace ember
