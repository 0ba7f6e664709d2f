/*
 * Plays touches, keys and text into a running engine and checks how the controls answer. Input is
 * reported first and takes effect in the `Step` that follows, so the tests go through `Stroke` or
 * step by themselves. Rectangles are in screen units with y growing upwards, on a screen that
 * starts at 540 by 960.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

struct InterfaceTest : EngineTest {
  // The handler keeps a reference to `clicks`, so the counter must outlive every touch that can
  // reach the button.
  Button& AddCounter(Object& parent, const Placement& placement, int& clicks) {
    auto& button = AddRect(parent, "Button", placement).Add<Button>();
    button.onClick.Add(button, [&clicks] { ++clicks; });
    return button;
  }

  // One finger's whole touch, with a step for each report: Began at the first point, Moved at the
  // others, then Ended at the last. One point makes a tap, and there must be at least one.
  void Stroke(std::initializer_list<Vec2> points) {
    TouchPhase phase = TouchPhase::Began;
    for (const Vec2 point : points) {
      Input::Get().ReportTouch(0, std::exchange(phase, TouchPhase::Moved), point);
      Step();
    }
    Input::Get().ReportTouch(0, TouchPhase::Ended, points.end()[-1]);
    Step();
  }

  Object& canvas = *AddCanvas(World::Get().SceneRoot(), "Canvas").object;
  const Vec2 middle{270, 480};
};

TEST_F(InterfaceTest, RectanglesFollowTheirAnchorsWhenTheScreenChanges) {
  Object& bar = AddRect(canvas, "Bar", place::AcrossTop(10, 50, 20));
  Object& corner = AddRect(bar, "Corner", place::TopRight({5, 5}, {40, 40}));
  EXPECT_EQ(ScreenRect(corner), (Rect{{475, 905}, {515, 945}}));
  engine->SetScreenSize({1440, 1920});
  // The scale is 2, from 1920 / 960, and not 1440 / 540. The bar's margins of 20 become 40, its
  // height of 50 becomes 100, and its top lies 20 below 1920.
  EXPECT_EQ(ScreenRect(bar), (Rect{{40, 1800}, {1400, 1900}}));
  EXPECT_EQ(ScreenRect(corner), (Rect{{1310, 1810}, {1390, 1890}}));
}

TEST_F(InterfaceTest, ACoveredControlTakesNoTap) {
  int clicks = 0;
  AddCounter(canvas, place::Centre({100, 100}), clicks);
  Object& cover = AddRect(*AddCanvas(World::Get().SceneRoot(), "Above", 1).object, "Cover");
  RectOf(cover).takesTouches = true;
  Stroke({middle});
  EXPECT_EQ(clicks, 0);

  // The cover is still on top, but its group now lets touches through to the button.
  cover.Add<CanvasGroup>().blocksTouches = false;
  Stroke({middle});
  EXPECT_EQ(clicks, 1);
  Stroke({middle, {10, 10}});
  EXPECT_EQ(clicks, 1) << "the finger lifted elsewhere";
}

TEST_F(InterfaceTest, AButtonMayDestroyItself) {
  int clicks = 0;
  Button& button = AddCounter(canvas, place::Fill(), clicks);
  // Runs after the counting handler and destroys the button from inside its own `onClick`. The
  // second tap must then find nothing, so `clicks` stays 1.
  button.onClick.Add(button, [&button] { button.object->Destroy(); });
  Stroke({middle});
  Stroke({middle});
  EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, AListClipsScrollsGlidesAndStopsAtItsEnd) {
  Object& window = AddRect(canvas, "List", place::Centre({200, 200}));
  Object& content = AddRect(window, "Content", place::AcrossTop(0, 0).WithPivot({0.5f, 1}));
  content.Add<StackLayout>().fitContent = true;
  int clicks = 0;
  for (int row = 0; row < 6; ++row) AddCounter(content, place::Centre({200, 100}), clicks);
  auto& list = window.Add<ScrollView>();
  list.content = RectOf(content);
  Step();

  // The window spans 100 either way from the middle, so this tap is 50 below its edge. The rows
  // reach down there, but the clipped part must not take touches.
  Stroke({middle - Vec2(0, 150)});
  Stroke({middle, middle + Vec2(0, 40), middle + Vec2(0, 80)});
  EXPECT_EQ(clicks, 0) << "the first touch was outside the window, and the second a drag";
  // The drag moves 80 and the glide must do the rest. Position 0 is the end of the list, where it
  // has to stop without running over.
  RunFor(3);
  EXPECT_NEAR(list.NormalizedPosition().y, 0, 1e-3);
  Stroke({middle});
  EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, ControlsReportChangesFromCodeOnlyWhenTheValueChanges) {
  std::vector<float> heard;
  const auto hear = [&heard](auto value) { heard.push_back(static_cast<float>(value)); };
  auto& toggle = AddRect(canvas, "Toggle").Add<Toggle>();
  auto& dropdown = AddRect(canvas, "Dropdown").Add<Dropdown>();
  auto& slider = AddRect(canvas, "Slider").Add<Slider>();
  toggle.onValueChanged.Add(toggle, hear);
  dropdown.onValueChanged.Add(dropdown, hear);
  slider.onValueChanged.Add(slider, hear);
  dropdown.SetOptions({"a", "b", "c"});
  for (int twice = 0; twice < 2; ++twice) {
    toggle.SetOn(true);
    // With three options the last index is 2, so 7 is heard as 2.
    dropdown.SetValue(7);
    slider.SetValue(0.25f);
  }
  // All three controls overlap at the middle; only the slider, added last, takes the tap, and half
  // its width gives 0.5. The second round of the loop added nothing.
  Stroke({middle});
  EXPECT_THAT(heard, ElementsAre(1, 2, 0.25f, 0.5f));
}

TEST_F(InterfaceTest, AFieldEditsWholeCharactersWhileItHasTheKeyboard) {
  Object& box = AddRect(canvas, "Field", place::Centre({300, 50}));
  // The box stays inactive until the field has its label, so the field does not become active
  // without one.
  box.SetActive(false);
  auto& field = box.Add<InputField>();
  field.label = AddRect(box, "Label").Add<Text>();
  box.SetActive(true);
  std::vector<std::string> ended;
  field.onEndEdit.Add(field, [&ended](const std::string& text) { ended.push_back(text); });

  Stroke({middle});
  Input::Get().ReportText("café");
  Step();
  // "é" is two bytes in UTF-8, and one Backspace must remove both.
  Input::Get().ReportKey(Key::Backspace, true);
  Step();
  // A tap outside takes the keyboard away and ends the edit once; the text that follows must not
  // reach the field.
  Stroke({{10, 10}});
  Input::Get().ReportText("unheard");
  Step();
  EXPECT_EQ(field.Value(), "caf");
  EXPECT_THAT(ended, ElementsAre("caf"));
}

}  // namespace
}  // namespace ember
