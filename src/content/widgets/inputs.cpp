/*
 * Assembles toggles, text fields and drop-downs from the kit's panels, images and texts, then
 * hands those parts to the control that drives them. A drop-down is built without its list: it
 * receives a function that fills a given sheet with one row per option. That function reads the
 * options and the value when it runs, so later changes to them show up in the next list built.
 */
#include "content/widgets/inputs.h"

namespace ember {
namespace {

constexpr Vec2 kSwitchSize{76, 40};
constexpr Insets kFieldText{14, 0, 14, 0};
constexpr float kOptionSpacing = 2;
constexpr int kOptionsShown = 8;

// Under the drop-down, or as near to that as the screen allows.
Rect ListRect(const Dropdown& dropdown, Object& sheet) {
  constexpr float kBorder = 24;
  const Rect control = ToScreen(sheet).Inverse().Bounds(ScreenRect(*dropdown.object));
  const auto rows = std::min<size_t>(dropdown.Options().size(), kOptionsShown);
  // The border is the 6 units around the scroll view and the 6 of padding inside it, above and
  // below: 24 in all. With ten options the height is that of eight rows, and the rest are reached
  // by scrolling.
  const float height = static_cast<float>(rows) * (theme::kMinTouch + kOptionSpacing) + kBorder;
  // The y axis points up. If the control's lower edge is at 100, the list is 300 high and the
  // sheet ends at -150, the bottom is held at -150 instead of -200, and the list covers the
  // control up to 150.
  const float bottom = std::max(control.min.y - height, RectOf(sheet).LocalRect().min.y);
  return {{control.min.x, bottom}, {control.max.x, bottom + height}};
}

void BuildOptions(Dropdown& dropdown, Object& sheet) {
  Object& panel = AddPanel(sheet, "List", place::Centre(Vec2(0)));
  RectOf(panel).Cover(ListRect(dropdown, sheet));
  const ScrollWidget list = AddScrollList(panel, "Scroll", place::FillWithin(6), kOptionSpacing);
  for (int index = 0; const std::string& option : dropdown.Options()) {
    // The width given here gives way to the list's stretching; the height is what counts.
    const ButtonWidget row = AddTab(list.content, option, place::Centre(Vec2(theme::kMinTouch)));
    if (index == dropdown.Value()) row.face.sprite = GetSprite("tab_selected");
    if (index < std::ssize(dropdown.pictures)) {
      AddImage(*row.face.object, "", place::Left(12, Vec2(32))).sprite = dropdown.pictures[index];
    }
    row.OnPress(dropdown, [&dropdown, index] { dropdown.Choose(index); });
    ++index;
  }
  // Arranged at once, because scrolling to the chosen row needs the rows in their final positions.
  list.content.Get<Layout>()->Arrange();
  list.view.ScrollTo(*list.content.Children()[dropdown.Value()]);
}

}  // namespace

Toggle& AddToggle(Object& parent, std::string caption, const Placement& placement) {
  // The caption is copied for the object's name here, and can be moved away only after that.
  Object& row = AddRect(parent, caption, placement);
  AddText(row, std::move(caption), place::Fill({.right = kSwitchSize.x + theme::kGap}),
          {.align = HAlign::Left});
  Object* onLook = AddImage(row, "switch_on", place::Right(0, kSwitchSize)).object;
  Object* offLook = AddImage(row, "switch_off", place::Right(0, kSwitchSize)).object;
  auto& toggle = row.Add<Toggle>();
  toggle.onLook = onLook;
  toggle.offLook = offLook;
  return toggle;
}

InputField& AddInputField(Object& parent, std::string name, std::string placeholder,
                          const Placement& placement) {
  Object& box = AddPanel(parent, std::move(name), placement, "field");
  RectOf(box).clipsChildren = true;
  Text& hint = AddText(box, std::move(placeholder), place::Fill(kFieldText),
                       {.color = theme::kMuted, .align = HAlign::Left, .bold = false});
  Text& label = AddText(box, "", place::Fill(kFieldText), {.align = HAlign::Left});
  // Typed text stays on one line, and any markup in it is shown as typed.
  label.style.wrap = false;
  label.style.richText = false;
  Image& caret = AddImage(*label.object, "", place::Centre({2, 24}), theme::kCyan);
  caret.solid = true;

  auto& field = box.Add<InputField>();
  field.label = label;
  field.placeholder = hint.object;
  field.caret = caret.object;
  return field;
}

Dropdown& AddDropdown(Object& parent, std::string name, const Placement& placement) {
  Object& box = AddPanel(parent, std::move(name), placement, "field");
  AddImage(box, "icon_down", place::Right(10, {22, 22}));
  auto& dropdown = box.Add<Dropdown>();
  // The right inset of 34 clears the arrow, which takes up 10 + 22 = 32.
  dropdown.caption = AddText(box, "", place::Fill({14, 0, 34, 0}), {.align = HAlign::Left});
  dropdown.buildList = BuildOptions;
  return dropdown;
}

}  // namespace ember
