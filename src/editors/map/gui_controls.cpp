// ImmediateGui's controls, and their look.

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "editors/map/gui_fonts.h"
#include "editors/map/immediate_gui.h"

namespace ember {
namespace {

constexpr float kMargin = 8;
constexpr float kGap = 3;
constexpr float kTextInset = 4;
constexpr float kTitleTop = 5;
// A value sits below the middle, under its title.
constexpr float kValueDrop = 7;
constexpr float kSmallestTarget = 8;

// NoDecoration removes the scroll bar but leaves the wheel working, which takes a flag of its own.
constexpr ImGuiWindowFlags kBareWindow =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse;

ImVec2 Im(Vec2 v) { return {v.x, v.y}; }
ImVec4 Im(Color c) { return {c.r, c.g, c.b, c.a}; }
Rect RectOf(ImVec2 min, ImVec2 max) { return {{min.x, min.y}, {max.x, max.y}}; }
// The helpers below measure and write over whatever item was submitted last, so they have to run
// before the next one.
Rect LastItem() { return RectOf(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()); }

// Measured at the font's own size and without wrapping.
float WidthOf(const ImFont& font, std::string_view text) {
  return font.CalcTextSizeA(font.FontSize, FLT_MAX, 0, text.begin(), text.end()).x;
}

const ImFont& FontThatFits(std::string_view text, float width) {
  const GuiFonts& fonts = GuiFonts::Get();
  // The small font is the last resort: it is given even when the text is too wide for it as well.
  return WidthOf(*fonts.body, text) <= width - kTextInset ? *fonts.body : *fonts.small;
}

// Over the last item, and cut off at its edges.
void Write(const ImFont& font, Vec2 corner, uint32_t color, std::string_view text) {
  const Rect item = LastItem();
  const ImVec4 clip(item.min.x, item.min.y, item.max.x, item.max.y);
  ImGui::GetWindowDrawList()->AddText(&font, font.FontSize, Im(glm::floor(corner)), color,
                                      text.begin(), text.end(), 0, &clip);
}

// A positive drop moves the text down from the middle of the item.
void WriteCentred(const ImFont& font, float drop, uint32_t color, std::string_view text) {
  const Vec2 size(WidthOf(font, text), font.FontSize);
  Write(font, LastItem().Centre() - size / 2.0f + Vec2(0, drop), color, text);
}

// One that is too long is broken before its last capital: "Add Bullet / Way", "Path / Follow".
void WriteCaption(std::string_view caption, float drop, uint32_t color) {
  const float width = LastItem().Size().x;
  const ImFont& font = FontThatFits(caption, width);
  const size_t cut = caption.find_last_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  // A caption with no capital, or with its only one in front, has no place to break. It stays on
  // one line and loses its ends at the item's edges.
  if (WidthOf(font, caption) <= width - kTextInset || cut == 0 || cut == caption.npos) {
    return WriteCentred(font, drop, color, caption);
  }
  // In a 13 pixel font the two lines sit 5.5 above and 6.5 below the drop, 12 apart, a pixel
  // closer than the font's height.
  WriteCentred(font, drop - font.FontSize / 2 + 1, color, caption.substr(0, cut));
  WriteCentred(font, drop + font.FontSize / 2, color, caption.substr(cut));
}

}  // namespace

uint32_t ImmediateGui::Packed(Color color) { return ImGui::ColorConvertFloat4ToU32(Im(color)); }

// Runs in each Update before the new frame begins, so a change to the skin shows from the next
// frame on.
void ImmediateGui::ApplySkin() {
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowPadding = {kMargin, 0};
  style.WindowBorderSize = 0;
  style.ItemSpacing = {kGap, kGap};
  style.FrameRounding = 4;
  style.FrameBorderSize = 1;
  style.ScrollbarSize = 12;

  const std::pair<ImGuiCol, Color> colors[] = {
      {ImGuiCol_Text, skin.text},
      {ImGuiCol_TextSelectedBg, skin.accent.WithAlpha(0.4f)},
      {ImGuiCol_WindowBg, skin.panel},
      {ImGuiCol_Border, skin.muted.WithAlpha(0.28f)},
      {ImGuiCol_FrameBg, kBlack.WithAlpha(0.5f)},
      {ImGuiCol_ScrollbarBg, kBlack.WithAlpha(0.3f)},
      {ImGuiCol_ScrollbarGrab, skin.muted.WithAlpha(0.5f)},
      {ImGuiCol_ScrollbarGrabHovered, skin.muted},
      {ImGuiCol_ScrollbarGrabActive, skin.accent},
      {ImGuiCol_NavHighlight, kClear},
  };
  for (const auto& [part, color] : colors) style.Colors[part] = Im(color);
}

void ImmediateGui::Popup(const std::string& name, const Rect& area, const Body& body) {
  ImGui::SetNextWindowPos(Im(area.min));
  ImGui::SetNextWindowSize(Im(area.Size()));
  // Without padding or spacing, the controls fill the area exactly and touch each other.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
  ImGui::Begin(name.c_str(), nullptr, kBareWindow);
  Scope(name, body);
  ImGui::End();
  ImGui::PopStyleVar(2);
  // Added only after the body has run. Note looks for popups over a control, and would otherwise
  // find the popup's own controls covered by it.
  popups_.push_back(area);
}

void ImmediateGui::Block(const std::string& name, Vec2 size, const Body& body) {
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
  // The library takes a child size of zero as all the space that is left, and a negative one as
  // measured from the far edge, so at least one pixel is asked for.
  ImGui::BeginChild(name.c_str(), Im(glm::max(size, Vec2(1))), false, kBareWindow);
  Scope(name, body);
  ImGui::EndChild();
  ImGui::PopStyleVar(2);
}

// It has no background, so that what is drawn behind the windows shows through. A click on it
// doesn't raise it over the popups.
void ImmediateGui::Page(const Body& body) {
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin(
      "Page", nullptr,
      kBareWindow | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoBringToFrontOnFocus);
  body();
  ImGui::End();
}

void ImmediateGui::ScrollView(const char* name, Vec2 size, const Body& body) {
  ImGui::BeginChild(name, Im(glm::max(size, Vec2(1))), false, ImGuiWindowFlags_HorizontalScrollbar);
  body();
  ImGui::EndChild();
}

// While placeInLine_ holds a number, BeginControl sets controls side by side; while it is empty
// they go one below the other. Lines must not be nested, since the end of the inner one ends the
// outer one too.
void ImmediateGui::Line(const Body& body) {
  placeInLine_ = 0;
  body();
  placeInLine_.reset();
  // A break that no control has used must not reach into the next line.
  breakLine_ = false;
}

// Scopes nest: a control "Add" inside "Wave" inside "Left" is named "Left Wave Add". Cutting back
// to the old length restores the outer prefix.
void ImmediateGui::Scope(const std::string& prefix, const Body& body) {
  const size_t outer = prefix_.size();
  prefix_ += prefix + ' ';
  body();
  prefix_.resize(outer);
}

void ImmediateGui::Column(float right, const Body& body) {
  // A column inside another can only be narrower, never reach past the outer one.
  const float outer = std::exchange(columnRight_, std::min(columnRight_, right));
  body();
  columnRight_ = outer;
}

void ImmediateGui::KeepTogether(float width) {
  // An empty placeInLine_ compares as less than 0, so this does nothing outside a line. It also
  // does nothing before a line's first control, which has nothing to break from.
  if (placeInLine_ > 0 && !FitsInLine(width)) breakLine_ = true;
}

// Counts from the right edge of the last item. If that is at 300 and the spacing is 3, a width of
// 100 needs the limit to be at 403 or beyond.
bool ImmediateGui::FitsInLine(float width) const {
  const ImGuiWindow& window = *ImGui::GetCurrentWindow();
  const float right = std::min(columnRight_, window.InnerRect.Max.x - window.WindowPadding.x);
  return ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x + width <= right;
}

// Gives the control's full name.
std::string ImmediateGui::BeginControl(const std::string& title, float width) {
  // The first control of a line is counted but not joined to what stands before it.
  if (placeInLine_ && (*placeInLine_)++ > 0) {
    const bool broken = std::exchange(breakLine_, false);
    if (!broken && FitsInLine(width)) ImGui::SameLine();
  }
  // Controls line up by their edges, and not by the baselines of their texts.
  ImGui::GetCurrentWindow()->DC.CurrLineTextBaseOffset = 0;
  return prefix_ + title;
}

// Records the last item, so it has to follow directly on the control that it names.
void ImmediateGui::Note(std::string name, const std::string& caption) {
  // Only child windows scroll to a revealed control; the page and the popups stay where they are.
  const bool inList = (ImGui::GetCurrentWindow()->Flags & ImGuiWindowFlags_ChildWindow) != 0;
  if (name == revealed_ && inList) {
    ImGui::SetScrollHereX();
    ImGui::SetScrollHereY();
  }
  // Place gets a copy of the name, which is moved into the control further down. The rectangle is
  // copied too, as the returned reference holds only until another placement is added.
  const Rect shown = Place(name).shown;
  const Vec2 middle = shown.Centre();
  const auto covers = [middle](const Rect& popup) { return popup.Contains(middle); };

  Control& control = controls_.emplace_back(Control{std::move(name), caption});
  // With less than 8 pixels showing in either direction, the control stays in the list but has no
  // point, and its caption is not among the texts.
  if (std::min(shown.Size().x, shown.Size().y) < kSmallestTarget) return;
  texts_.push_back(caption);
  if (std::ranges::none_of(popups_, covers)) {
    // Turned from the library's downward y to the engine's upward one.
    control.point = {middle.x, ImGui::GetIO().DisplaySize.y - middle.y};
  }
}

auto ImmediateGui::Place(std::string name) -> const Placement& {
  const ImRect& clip = ImGui::GetCurrentWindow()->ClipRect;
  const Rect area = LastItem();
  // The placement keeps the full area even when nothing of it shows, while its shown part is cut
  // to the window's clip rectangle.
  return placements_.emplace_back(
      Placement{std::move(name), area, area.Intersection(RectOf(clip.Min, clip.Max))});
}

// Submits and records a button without any text on it. The callers write their captions over it
// afterwards, while it is still the last item.
bool ImmediateGui::Face(const std::string& title, const std::string& caption, Vec2 size,
                        Tone tone) {
  Color color = Lerp(skin.panel, skin.accent, 0.3f);
  if (tone == Tone::Value) color = Lerp(skin.panel, skin.muted, 0.2f);
  if (tone == Tone::Primary) color = skin.primary;
  if (tone == Tone::Danger) color = Lerp(skin.panel, skin.bad, 0.35f);

  std::string name = BeginControl(title, size.x);
  ImGui::PushStyleColor(ImGuiCol_Button, Im(color));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Im(Lerp(color, kWhite, 0.15f)));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, Im(Lerp(color, kBlack, 0.25f)));
  // The library hides what follows "##" but tells its controls apart by it, so two in one window
  // need different names.
  const bool pressed = ImGui::Button(("##" + name).c_str(), Im(size));
  ImGui::PopStyleColor(3);
  Note(std::move(name), caption);
  return pressed;
}

bool ImmediateGui::Button(const std::string& caption, Vec2 size, Tone tone) {
  const bool pressed = Face(caption, caption, size, tone);
  WriteCaption(caption, 0, Packed(tone == Tone::Primary ? skin.onPrimary : skin.text));
  return pressed;
}

bool ImmediateGui::ValueButton(const std::string& title, const std::string& value, Vec2 size,
                               bool open) {
  // The border marks the button as open. Otherwise the current colour is pushed again, so that the
  // pop below always has its match.
  ImGui::PushStyleColor(ImGuiCol_Border,
                        open ? Im(skin.primary) : ImGui::GetStyleColorVec4(ImGuiCol_Border));
  const bool pressed = Face(title, value, size, Tone::Value);
  ImGui::PopStyleColor();
  const ImFont& small = *GuiFonts::Get().small;
  // WriteCentred counts from the middle, so this drop is worked back from the top edge. At a
  // height of 40 and a font of 13 it is -8.5, and the text begins 20 - 8.5 - 6.5 = 5 pixels down,
  // at kTitleTop.
  WriteCentred(small, kTitleTop + (small.FontSize - size.y) / 2, Packed(skin.muted), title);
  WriteCaption(value, kValueDrop, Packed(skin.accent));
  return pressed;
}

// The library's field is one line with equal padding above and below, so the frame is drawn here,
// and the field lies over it with a lower top edge.
void ImmediateGui::TextField(const std::string& title, std::string& text, Vec2 size, bool dimmed) {
  std::string name = BeginControl(title, size.x);
  const ImVec2 corner = ImGui::GetCursorScreenPos();
  const ImVec2 end(corner.x + size.x, corner.y + size.y);
  const std::string id = "##" + name;
  // The frame is drawn before the field is submitted, so whether it is being edited is asked by
  // its id.
  const bool editing = ImGui::GetActiveID() == ImGui::GetID(id.c_str());
  ImDrawList& list = *ImGui::GetWindowDrawList();
  if (ImGui::IsRectVisible(corner, end)) {
    const float rounding = ImGui::GetStyle().FrameRounding;
    list.AddRectFilled(corner, end, ImGui::GetColorU32(ImGuiCol_FrameBg), rounding);
    list.AddRect(corner, end, editing ? Packed(skin.accent) : ImGui::GetColorU32(ImGuiCol_Border),
                 rounding);
  }

  const GuiFonts& fonts = GuiFonts::Get();
  ImFont* font = WidthOf(*fonts.body, text) <= size.x - 2 * kTextInset ? fonts.body : fonts.small;
  // The group makes the frame's corner and the field one item, so the title, the placement and the
  // point all refer to the whole control.
  ImGui::BeginGroup();
  ImGui::SetCursorScreenPos({corner.x, corner.y + 2 * kValueDrop});
  ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_FrameBg, Im(kClear));
  ImGui::PushStyleColor(ImGuiCol_Text, Im(dimmed ? skin.muted.WithAlpha(0.55f) : skin.text));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0);
  // Makes the field end at the frame's lower edge. At a height of 40 and a font of 16 the padding
  // is 5, so the field is 26 high and runs from 14 to 40. Its text is centred at 27, which is
  // kValueDrop below the middle.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      {kTextInset, (size.y - font->FontSize) / 2 - kValueDrop});
  ImGui::SetNextItemWidth(size.x);
  ImGui::InputText(id.c_str(), &text, ImGuiInputTextFlags_AutoSelectAll);
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(2);
  ImGui::PopFont();
  ImGui::EndGroup();

  Write(*fonts.small, {corner.x + kTextInset, corner.y + kTitleTop}, Packed(skin.muted), title);
  // Comes after the edit, so the caption holds what was typed in this frame.
  Note(std::move(name), text);
}

void ImmediateGui::Label(const std::string& text, Color color, Vec2 size) {
  WriteLine(*GuiFonts::Get().heading, text, color, size);
}

void ImmediateGui::Remark(const std::string& text, Vec2 size, Color color) {
  WriteLine(*GuiFonts::Get().body, text, color, size);
}

void ImmediateGui::WriteLine(const ImFont& font, const std::string& text, Color color, Vec2 size) {
  // Called for its place in the line alone. The full name that it gives is dropped, so text is
  // listed without the prefix of its scope.
  BeginControl(text, size.x);
  ImGui::Dummy(Im(size));
  Write(font, LastItem().At({0, 0.5f}) + Vec2(kTextInset, -font.FontSize / 2), Packed(color), text);
  if (ImGui::IsItemVisible()) texts_.push_back(text);
  // Placed even while scrolled out of view, unlike the texts, which list just what is visible.
  Place(text);
}

void ImmediateGui::Paragraph(const std::string& text, Color color, float width) {
  // The wrap position counts from the window's left edge, as the cursor does, so the width is
  // added to the cursor.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
  // The "%s" keeps percent signs in the text from being read as formats.
  ImGui::TextColored(Im(color), "%s", text.c_str());
  ImGui::PopTextWrapPos();
  if (ImGui::IsItemVisible()) texts_.push_back(text);
}

}  // namespace ember
