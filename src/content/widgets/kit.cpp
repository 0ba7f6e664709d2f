/*
 * Turns short calls into finished interface objects: pictures, text, buttons, arrangements and
 * scrolling views. Nearly everything rests on a few builders: images carry the panels, glows, bars
 * and faces, and the tile is the base of every button here. A builder creates a child, places it,
 * adds its components and returns references to the parts, which stay owned by the object tree.
 * Several builders measure an object right after placing it to size what goes inside, so its
 * placement must already give it its real size.
 */
#include "content/widgets/kit.h"

#include "engine/motion/clip.h"

namespace ember {
namespace {

struct AccentLook {
  std::string_view sprite;
  Color text;
};

// Indexed by the value of Accent, so the rows must keep the order of that enum, and a new accent
// needs a row here.
constexpr AccentLook kAccents[] = {
    {"button_primary", theme::kOnEmber},
    {"button_secondary", theme::kText},
    {"button_quiet", theme::kText},
    {"button_danger", theme::kText},
};

const AccentLook& LookOf(Accent accent) { return kAccents[static_cast<int>(accent)]; }

// A button's art has a lip along the bottom, so its face is a little above the middle.
constexpr Insets kButtonFace{10, 2, 10, 6};

Vec2 SizeOf(Object& object) { return RectOf(object).Size(); }

StackLayout& AddStack(Object& object, Axis axis, float spacing) {
  auto& stack = object.Add<StackLayout>();
  stack.axis = axis;
  stack.spacing = spacing;
  return stack;
}

GridLayout& AddCells(Object& object, Vec2 cellSize, int columns, float spacing) {
  auto& grid = object.Add<GridLayout>();
  grid.cellSize = cellSize;
  grid.columns = columns;
  grid.spacing = Vec2(spacing);
  return grid;
}

ScrollWidget AddScrollView(Object& parent, std::string name, const Placement& placement) {
  Object& window = AddRect(parent, std::move(name), placement);
  // Begins with no height and hangs from its top edge, so that it grows downwards when its layout
  // fits it to the rows or cells.
  Object& content = AddRect(window, "Content", place::AcrossTop(0, 0).WithPivot({0.5f, 1}));
  auto& view = window.Add<ScrollView>();
  view.content = RectOf(content);
  return {view, content};
}

// Without the fitting, the content would keep the zero height that the scroll view gave it.
void FitAsContent(Layout& layout) {
  layout.fitContent = true;
  layout.padding = {0, 6, 0, 6};
}

}  // namespace

Image& AddImage(Object& parent, std::string_view sprite, const Placement& placement, Color tint) {
  auto& image = AddRect(parent, std::string(sprite), placement).Add<Image>();
  image.sprite = GetSprite(sprite);
  image.color = tint;
  image.preserveAspect = true;
  Preload(image.sprite);
  return image;
}

Object& AddPanel(Object& parent, std::string name, const Placement& placement,
                 std::string_view sprite) {
  Object& panel = *AddImage(parent, sprite, placement).object;
  // The image builder named the object after its sprite; callers get the name they asked for
  // instead.
  panel.name = std::move(name);
  RectOf(panel).takesTouches = true;
  return panel;
}

Image& AddShade(Object& parent, Color color) {
  // Oversized, so that it still covers the screen while its page is scaled or moved.
  Object& shade = AddRect(parent, "Shade", place::FillWithin(-400));
  RectOf(shade).takesTouches = true;
  auto& image = shade.Add<Image>();
  image.solid = true;
  image.color = color;
  return image;
}

Image& AddGlow(Object& parent, const Placement& placement, Color color) {
  Image& glow = AddImage(parent, "glow", placement, color);
  glow.look = Look::Additive;
  // A glow is stretched to its rectangle, even an oblong one, where other images keep their shape.
  glow.preserveAspect = false;
  return glow;
}

Image& AddRays(Object& parent, const Placement& placement, Color color) {
  constexpr float kTurnTime = 24;
  Image& rays = AddImage(parent, "rays", placement, color);
  rays.look = Look::Additive;
  Object& wheel = *rays.object;
  auto& player = wheel.Add<ClipPlayer>();
  // One full turn in 24 seconds is 15 degrees a second, so after 6 seconds the angle is -90. The
  // loop ends on -360, which looks the same as 0, so the restart does not show.
  player.Add({.name = "turn",
              .length = kTurnTime,
              .sample = [&wheel](float time) { wheel.SetLocalRotation(-360 * time / kTurnTime); },
              .loop = true});
  player.unscaled = true;
  player.playOnEnable = "turn";
  return rays;
}

Object& AddBadge(Object& control) {
  // The negative offsets push the dot 6 units out over the control's corner.
  Object& badge = *AddImage(control, "badge", place::TopRight({-6, -6}, {24, 24})).object;
  badge.SetActive(false);
  return badge;
}

Image& AddBar(Object& parent, const Placement& placement, std::string_view fill) {
  return AddImage(*AddImage(parent, "bar_track", placement).object, fill, place::FillWithin(2));
}

Text& AddText(Object& parent, std::string text, const Placement& placement,
              const Lettering& lettering) {
  auto& label = AddRect(parent, "Text", placement).Add<Text>();
  label.text = std::move(text);
  label.color = lettering.color;
  // The minimum is the smaller of the asked size and kSmallText, so lettering that is meant to be
  // smaller than that keeps its own size and is not forced up.
  label.style = {.size = lettering.size,
                 .bold = lettering.bold,
                 .align = lettering.align,
                 .valign = lettering.valign,
                 .bestFit = true,
                 .minSize = std::min(lettering.size, theme::kSmallText)};
  if (lettering.outlined) label.outline = 2;
  return label;
}

Amount AddAmount(Object& parent, std::string_view icon, const Placement& placement,
                 const Lettering& lettering) {
  Object& amount = AddRect(parent, "Amount", placement);
  // The icon is a square as high as the whole widget. In a placement of 120 by 28 it takes 28, the
  // text begins at 34, and 86 remain for the number.
  const float side = SizeOf(amount).y;
  Image& picture = AddImage(amount, icon, place::Left(0, Vec2(side)));
  return {picture, AddText(amount, "", place::Fill({.left = side + 6}), lettering)};
}

ButtonWidget AddTile(Object& parent, std::string name, std::string_view sprite,
                     const Placement& placement) {
  // The outer object takes the touches and the face is a child of it, so the area that can be
  // pressed stays still while the face moves. Caption and icon stay null until a caller sets them.
  Object& tile = AddRect(parent, std::move(name), placement);
  RectOf(tile).takesTouches = true;
  Image& face = AddImage(tile, sprite, place::Fill());
  auto& button = tile.Add<UIButtonSimple>();
  button.avatar = face;
  // Leaves the sprite to the screen, which may swap it; the button would otherwise change it too.
  button.changeSprite = false;
  return {tile, button, face};
}

ButtonWidget AddButton(Object& parent, std::string caption, const Placement& placement,
                       const ButtonLook& look) {
  const AccentLook& accent = LookOf(look.accent);
  // The name is taken as a copy, so the caption is still whole when it is moved into the text
  // below.
  ButtonWidget widget =
      AddTile(parent, look.name.empty() ? caption : look.name, accent.sprite, placement);
  Object& face = *widget.face.object;
  Insets room = kButtonFace;
  if (!look.icon.empty()) {
    // On a face 60 high the icon is 36. On one 40 high it is 24, spans 14 to 38, and the caption
    // starts at 40. Without an icon the caption keeps the plain insets.
    const float side = std::min(36.0f, SizeOf(face).y * 0.6f);
    widget.icon = &AddImage(face, look.icon, place::Left(14, Vec2(side), 2));
    room.left = 16 + side;
  }
  widget.caption = &AddText(face, std::move(caption), place::Fill(room),
                            {.size = look.textSize, .color = accent.text});
  if (look.accent != Accent::Primary) widget.caption->shadow = {0, -1.5f};
  return widget;
}

ButtonWidget AddIconButton(Object& parent, std::string name, std::string_view icon,
                           const Placement& placement, Accent accent) {
  ButtonWidget widget = AddTile(parent, std::move(name), LookOf(accent).sprite, placement);
  const Vec2 size = SizeOf(widget.object);
  // Sized by the shorter side, so the icon fits an oblong button too: on 48 by 48 it is just under
  // 30. It is raised by 2, as far as the button insets of 2 above and 6 below raise a caption's
  // centre.
  const float side = std::min(size.x, size.y) * 0.62f;
  widget.icon = &AddImage(*widget.face.object, icon, place::Centre(Vec2(side), {0, 2}));
  return widget;
}

ButtonWidget AddTab(Object& parent, std::string caption, const Placement& placement) {
  ButtonWidget widget = AddTile(parent, caption, "tab", placement);
  // A tab's face holds still when pressed; its state is shown by the sprite that the screen sets.
  widget.button.changeTransform = false;
  widget.caption =
      &AddText(*widget.face.object, std::move(caption), place::Fill({6, 0, 6, 0}), {.size = 19});
  return widget;
}

Object& AddRow(Object& parent, const Placement& placement, float spacing) {
  Object& row = AddRect(parent, "Row", placement);
  // Children keep their own height and are centred across the row, whereas a column stretches its
  // children to its width.
  AddStack(row, Axis::Horizontal, spacing).align = 0.5f;
  return row;
}

Object& AddColumn(Object& parent, const Placement& placement, float spacing) {
  Object& column = AddRect(parent, "Column", placement);
  AddStack(column, Axis::Vertical, spacing).stretchAcross = true;
  return column;
}

Object& AddGrid(Object& parent, const Placement& placement, Vec2 cellSize, int columns,
                float spacing) {
  Object& grid = AddRect(parent, "Grid", placement);
  AddCells(grid, cellSize, columns, spacing);
  return grid;
}

ScrollWidget AddScrollList(Object& parent, std::string name, const Placement& placement,
                           float spacing) {
  const ScrollWidget list = AddScrollView(parent, std::move(name), placement);
  // The layout goes on the content and not on the window, so the rows must be added to the content
  // to be arranged and scrolled.
  StackLayout& rows = AddStack(list.content, Axis::Vertical, spacing);
  rows.stretchAcross = true;
  FitAsContent(rows);
  return list;
}

ScrollWidget AddScrollGrid(Object& parent, std::string name, const Placement& placement,
                           Vec2 cellSize, int columns, float spacing) {
  const ScrollWidget grid = AddScrollView(parent, std::move(name), placement);
  // The cells keep the given size, with no stretching as in a list; it is the content's height
  // that follows their number.
  FitAsContent(AddCells(grid.content, cellSize, columns, spacing));
  return grid;
}

}  // namespace ember
