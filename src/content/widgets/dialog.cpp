/*
 * Builds hidden pages for the page stack and fills them with a framed dialog. A page is registered
 * with the server under its name, gets a panel of that name, and is given the clips that the panel
 * names for showing and hiding. The dialog then nests title and body in a frame on the page. Its
 * button row is made on first use and takes its room from the body, so a dialog without buttons
 * keeps the full height.
 */
#include "content/widgets/dialog.h"

#include "engine/motion/clip.h"

namespace ember {
namespace {

constexpr float kShowTime = 0.2f;
constexpr float kHideTime = 0.12f;
constexpr float kPoppedScale = 0.88f;

constexpr Insets kBodyMargins{24, 80, 24, 24};
constexpr float kButtonRowRoom = 72;

// Both motions share one pose, driven by a presence from 0 to 1; for a fade the smallest scale is
// 1, so just the alpha changes. Halfway through hiding a popped page, presence is 0.5, which
// OutQuad turns into 0.75: alpha is 0.75 and scale 0.97.
void AddPageClips(CPanel& panel, PageMotion motion) {
  Object& page = *panel.object;
  auto& group = page.Add<CanvasGroup>();
  const float smallest = motion == PageMotion::Pop ? kPoppedScale : 1;
  const auto pose = [&page, &group, smallest](float presence, Ease growth) {
    // Alpha keeps to OutQuad because the OutBack used for growth overshoots 1.
    group.alpha = Eased(Ease::OutQuad, presence);
    page.SetLocalScale(Lerp(smallest, 1.0f, Eased(growth, presence)));
  };
  panel.show = "show";
  panel.hide = "hide";
  page.Add<ClipPlayer>()
      .Add({panel.show, kShowTime, [pose](float time) { pose(time / kShowTime, Ease::OutBack); }})
      .Add({panel.hide, kHideTime,
            [pose](float time) { pose(1 - time / kHideTime, Ease::OutQuad); }});
}

Object& AddFrame(Object& page, Vec2 size) {
  AddGlow(page, place::Centre(size + 260.0f), theme::kCyan.WithAlpha(0.16f));
  return AddPanel(page, "Dialog", place::Centre(size), "panel_dialog");
}

Text& AddTitle(Object& frame, std::string title) {
  AddImage(frame, "divider", place::AcrossTop(68, 4, 28));
  // The margins keep it clear of the close control.
  Text& text = AddText(frame, std::move(title), place::AcrossTop(20, 44, 68), {.size = 28});
  text.shadow = {0, -2};
  return text;
}

}  // namespace

Object& AddPage(UIServer& pages, std::string_view name, const PageLook& look) {
  Page& record = pages.pages.emplace_back(
      Page{std::string(name), {look.alsoPanels.begin(), look.alsoPanels.end()}});
  record.panels.emplace_back(name);

  Object& page = AddRect(*pages.object, std::string(name));
  // Put to sleep before its components are added, so that the page is not awake while it is being
  // built.
  page.SetActive(false);
  auto& panel = page.Add<CPanel>();
  if (look.motion != PageMotion::None) AddPageClips(panel, look.motion);
  if (look.shaded) AddShade(page);
  return page;
}

Dialog::Dialog(UIServer& pages, std::string_view name, const DialogLook& look)
    : Dialog(AddPage(pages, name, {.alsoPanels = look.alsoPanels}), look) {}

// Each member is built from an earlier one, and C++ initialises them in the order of declaration,
// so page, frame, title and body must stay in that order in the class.
Dialog::Dialog(Object& existingPage, const DialogLook& look)
    : page(existingPage),
      frame(AddFrame(page, look.size)),
      title(AddTitle(frame, look.title)),
      body(AddRect(frame, "Body", place::Fill(kBodyMargins))) {}

Text& Dialog::Message(std::string text) {
  return AddText(body, std::move(text), place::Fill({8, 0, 8, 0}), {.size = 23, .bold = false});
}

ButtonWidget Dialog::Button(std::string caption, Accent accent, float width) {
  return Button(std::move(caption), ButtonLook{.accent = accent}, width);
}

ButtonWidget Dialog::Button(std::string caption, const ButtonLook& look, float width) {
  return AddButton(ButtonRow(), std::move(caption), place::Centre({width, theme::kButtonHeight}),
                   look);
}

ButtonWidget Dialog::Close() {
  return AddIconButton(frame, "Close", "icon_close", place::TopRight({18, 17}, {48, 48}));
}

// Buttons join the row in the order no, yes, ok. An empty caption leaves the popup's matching
// field untouched, but the row is made, and the body shortened, even if all three are empty.
void Dialog::WireButtons(SimplePopup& popup, const DialogCaptions& captions) {
  popup.gridBtn = ButtonRow();
  if (!captions.no.empty()) {
    const ButtonWidget no = Button(captions.no, Accent::Quiet);
    popup.btnNo = no.button;
    popup.txtBtnNo = no.caption;
  }
  if (!captions.yes.empty()) popup.btnYes = Button(captions.yes, Accent::Primary).button;
  if (!captions.ok.empty()) popup.btnOK = Button(captions.ok, Accent::Primary).button;
}

Object& Dialog::ButtonRow() {
  if (buttonRow_ == nullptr) {
    buttonRow_ = &AddRow(
        frame, place::AcrossBottom(kBodyMargins.bottom, theme::kButtonHeight, kBodyMargins.left),
        14);
    // Places the body afresh, which discards any placement a caller gave it. In a dialog 340 high
    // the body goes from 236 to 164.
    RectOf(body).Place(place::Fill(kBodyMargins).Inset({.bottom = kButtonRowRoom}));
  }
  return *buttonRow_;
}

}  // namespace ember
