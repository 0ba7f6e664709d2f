// Dear ImGui as part of the engine: fed from its input in every frame, drawn by its painter when
// there is one. It keeps a list of what it shows, so that a script can find a control by name.
//
// Sizes and places are pixels from the top left corner, as the library has them.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"

struct ImFont;
struct ImGuiContext;

namespace ember {

struct GuiSkin {
  Color text;
  Color muted;
  Color accent;
  Color primary;
  Color onPrimary;
  Color good;
  Color bad;
  Color panel;
};

class ImmediateGui : public Overlay {
 public:
  struct Control {
    std::string name;
    std::string caption;
    // In the engine's screen pixels; nothing while it is covered or scrolled out of view.
    std::optional<Vec2> point;
  };
  // Where a control or a line of text was laid out, and the part of it that its window shows.
  struct Placement {
    std::string name;
    Rect area;
    Rect shown;
  };

  GuiSkin skin;

  ImmediateGui();
  ~ImmediateGui() override;

  void Update() override;
  void Draw(Painter& painter) override;

  // As of the last frame.
  const std::vector<Control>& Controls() const { return controls_; }
  const std::vector<std::string>& Texts() const { return texts_; }
  const std::vector<Placement>& Placements() const { return placements_; }
  // Scrolls that control into view during the next frame.
  void Reveal(std::string name) { revealed_ = std::move(name); }

 protected:
  using Body = std::function<void()>;
  enum class Tone { Plain, Value, Primary, Danger };

  virtual void OnGUI() = 0;

  // Popups come first, and lie over the page, which is the whole screen. The page never scrolls:
  // what is laid out below its bottom edge stays out of view.
  void Popup(const std::string& name, const Rect& area, const Body& body);
  void Page(const Body& body);
  // A block of exactly `size` at the place of the next control; the controls after it follow below.
  // Its own controls touch, as in a popup.
  void Block(const std::string& name, Vec2 size, const Body& body);
  void ScrollView(const char* name, Vec2 size, const Body& body);
  // Sets its controls side by side. One that would pass the right edge of its window, or of the
  // column that it is in, begins a new line.
  void Line(const Body& body);
  void Line(const std::string& prefix, const Body& body) {
    Scope(prefix, [&] { Line(body); });
  }
  // Puts `prefix` before the names of its controls.
  void Scope(const std::string& prefix, const Body& body);
  // Lines inside it end at `right`, in pixels from the left of the screen.
  void Column(float right, const Body& body);
  // In a line, begins a new one unless the next `width` pixels of controls fit on this one.
  void KeepTogether(float width);

  // `title` is a control's name, and is written small above its value.
  bool Button(const std::string& caption, Vec2 size, Tone tone = Tone::Plain);
  bool ValueButton(const std::string& title, const std::string& value, Vec2 size, bool open);
  void TextField(const std::string& title, std::string& text, Vec2 size, bool dimmed = false);
  void Label(const std::string& text, Color color, Vec2 size);
  void Remark(const std::string& text, Vec2 size) { Remark(text, size, skin.muted); }
  void Remark(const std::string& text, Vec2 size, Color color);
  void Paragraph(const std::string& text, Color color, float width);

  // The colour as the library packs it.
  static uint32_t Packed(Color color);

 private:
  void FeedInput();
  void ApplySkin();
  std::string BeginControl(const std::string& title, float width);
  bool FitsInLine(float width) const;
  bool Face(const std::string& title, const std::string& caption, Vec2 size, Tone tone);
  void WriteLine(const ImFont& font, const std::string& text, Color color, Vec2 size);
  void Note(std::string name, const std::string& caption);
  // Of the last item.
  const Placement& Place(std::string name);

  ImGuiContext* context_;
  std::vector<Control> controls_;
  std::vector<std::string> texts_;
  std::vector<Placement> placements_;
  std::vector<Rect> popups_;
  std::string prefix_;
  std::string revealed_;
  std::optional<int> placeInLine_;
  float columnRight_ = std::numeric_limits<float>::infinity();
  bool breakLine_ = false;
};

}  // namespace ember
