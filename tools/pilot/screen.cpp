/*
 * Walks the object trees of the scene and of the kept root to find what is drawn, and reports it
 * as texts, controls and layout faults. One recursive walk carries the clip rectangle down, and
 * the queries are visitors that filter what it offers. A control's point comes from asking the
 * pointer system what a touch there would hit, so a covered control stays in the list but without
 * a point. Campaign levels and the controls of the immediate GUI get their points by other means.
 */
#include "pilot/screen.h"

#include <fmt/format.h>

#include "content/widgets/theme.h"
#include "editors/map/immediate_gui.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "screens/campaign/level_select_ui.h"
#include "screens/campaign/map_camera.h"
#include "screens/campaign/map_level.h"

namespace ember::pilot {
namespace {

constexpr float kFaintestAlpha = 0.05f;

// Calls `visit` with each object that is drawn, and the part of the screen that it may draw on.
template <class Visitor>
void VisitShown(Object& object, Rect clip, const Visitor& visit) {
  const auto* group = object.Get<CanvasGroup>();
  // Returning here leaves out the children too, so one hidden or faded parent hides its whole
  // branch.
  if (!object.ActiveInHierarchy() || (group != nullptr && group->alpha < kFaintestAlpha)) return;
  if (object.LocalScale().x * object.LocalScale().y == 0) return;
  visit(object, clip);
  const auto* rect = object.Get<RectTransform>();
  // Narrowed only after the object itself was visited, so an object's own clip applies to its
  // children and not to itself. Nested clips can only shrink.
  if (rect != nullptr && rect->clipsChildren) clip = clip.Intersection(ScreenRect(object));
  for (Object* child : object.Children()) VisitShown(*child, clip, visit);
}

template <class Visitor>
void VisitShown(const Visitor& visit) {
  const Rect screen{Vec2(0), Engine::Get().ScreenSize()};
  VisitShown(World::Get().SceneRoot(), screen, visit);
  VisitShown(World::Get().KeptRoot(), screen, visit);
}

Text* LegibleText(const Object& object) {
  Text* text = object.Get<Text>();
  const bool legible = text != nullptr && text->ActiveAndEnabled() && !text->text.empty() &&
                       text->color.a >= kFaintestAlpha;
  return legible ? text : nullptr;
}

template <class Visitor>
void VisitTextsInView(const Visitor& visit) {
  VisitShown([&visit](const Object& object, const Rect& clip) {
    Text* text = LegibleText(object);
    if (text != nullptr && !clip.Empty() && clip.Overlaps(ScreenRect(object))) visit(*text);
  });
}

std::string WithoutMarkup(const Text& text) {
  std::string plain = text.text;
  if (!text.style.richText) return plain;
  for (const std::string_view tag : {"<color=", "</color", "<b>", "</b"}) {
    // A tag is cut from its start to the next `>`, or to the end of the text when none follows.
    // The search resumes at the same place, because the erase has moved the rest of the text
    // there.
    for (size_t at = plain.find(tag); at != std::string::npos; at = plain.find(tag, at)) {
      const size_t end = plain.find('>', at);
      plain.erase(at, end == std::string::npos ? end : end + 1 - at);
    }
  }
  return plain;
}

bool IsControl(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    return component->ActiveAndEnabled() && dynamic_cast<PressHandler*>(component.get()) != nullptr;
  });
}

std::optional<Vec2> ReachablePoint(const Object& control, const Rect& clip) {
  const Rect area = ScreenRect(control).Intersection(clip);
  if (area.Empty()) return std::nullopt;
  // The centre is tried first, then spots near the edges, as something else may take a touch in
  // the middle. The hit must be this very control, not one inside it.
  for (const Vec2 fraction : {Vec2(0.5f), Vec2(0.5f, 0.9f), Vec2(0.5f, 0.1f), Vec2(0.1f, 0.5f)}) {
    if (Pointers::Get().PressTargetAt(area.At(fraction)) == &control) return area.At(fraction);
  }
  return std::nullopt;
}

// A control's own texts, not those of the controls inside it.
void CollectCaptions(const Object& object, std::vector<std::string>& captions) {
  if (const Text* text = LegibleText(object)) captions.push_back(WithoutMarkup(*text));
  for (const Object* child : object.Children()) {
    // A nested control is skipped with all it holds, since its texts become its own captions when
    // the walk reaches it.
    if (child->ActiveSelf() && !IsControl(*child)) CollectCaptions(*child, captions);
  }
}

// The levels of the campaign map stand in the world, and are touched through the map's catcher.
bool ReachesMap(Vec2 point) {
  const Object* touched = Pointers::Get().ObjectAt(point);
  return touched != nullptr && touched->Get<LevelSelectUI>() != nullptr;
}

std::optional<Vec2> PointOfLevel(const Object& level) {
  const Vec2 point = Camera::Main()->WorldToScreen(level.Position());
  return ReachesMap(point) ? std::optional(point) : std::nullopt;
}

bool ScrollMapTo(const Object& level) {
  // Something that covers the map takes the touch at the middle of the screen, and then the map is
  // left where it is.
  if (!ReachesMap(Engine::Get().ScreenSize() / 2.0f)) return false;
  World::Get().FindComponent<MapCamera>()->SetPosition(level.Position());
  return true;
}

ImmediateGui* ShownGui() { return World::Get().FindComponent<ImmediateGui>(); }

}  // namespace

bool Target::Answers(std::string_view text) const {
  return name == text || std::ranges::find(captions, text) != captions.end();
}

std::vector<Target> ShownControls() {
  std::vector<Target> controls;
  VisitShown([&controls](Object& object, const Rect& clip) {
    if (object.Get<MapLevel>() != nullptr) {
      // The clip plays no part here: the level's place on the screen comes from the camera.
      controls.push_back({object, object.name, {}, PointOfLevel(object)});
    }
    if (const auto* gui = object.Get<ImmediateGui>()) {
      for (const ImmediateGui::Control& control : gui->Controls()) {
        // These have no object, which is how ScrollIntoView knows to have the immediate GUI reveal
        // them by name.
        controls.push_back({nullptr, control.name, {control.caption}, control.point});
      }
    }
    if (!IsControl(object)) return;
    controls.push_back({object, object.name, {}, ReachablePoint(object, clip)});
    CollectCaptions(object, controls.back().captions);
  });
  return controls;
}

std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  if (const ImmediateGui* gui = ShownGui()) texts = gui->Texts();
  VisitTextsInView([&texts](const Text& text) { texts.push_back(WithoutMarkup(text)); });
  return texts;
}

bool ScrollIntoView(const Target& target) {
  // `gui` is set only for a target without an object. With neither an object nor a GUI, the code
  // drops through to the false below.
  if (ImmediateGui* gui = target.object ? nullptr : ShownGui()) {
    gui->Reveal(target.name);
    return true;
  }
  if (target.object && target.object->Get<MapLevel>() != nullptr)
    return ScrollMapTo(*target.object);
  ScrollView* list = target.object ? target.object->GetInParents<ScrollView>() : nullptr;
  if (list == nullptr) return false;
  // Only a list that a finger could reach.
  const Object* touched = Pointers::Get().ObjectAt(ScreenRect(*list->object).Centre());
  if (touched == nullptr || !touched->IsWithin(*list->object)) return false;
  list->ScrollTo(*target.object);
  return true;
}

std::vector<std::string> LayoutFaults() {
  constexpr float kTolerance = 1;
  // A line's box includes room for accents and descenders that few texts use.
  constexpr float kLeading = 0.3f;

  std::vector<std::string> faults;
  VisitTextsInView([&faults](Text& text) {
    if (text.object->GetInParents<Canvas>() == nullptr) return;
    const TextLayout& lines = text.Lines();
    // The height with the object's scale applied: a font of 40 at scale 0.5 counts as 20.
    const float size = lines.FontSize() * text.object->Scale().y;
    if (size < theme::kSmallText - kTolerance) {
      faults.push_back(fmt::format("\"{}\" is only {:.0f} high", text.text, size));
    }
    const Vec2 excess = lines.Size() - RectOf(*text.object).Size();
    // With a font size of 40 the height may exceed the box by 12, the width by only 1.
    if (excess.x > kTolerance || excess.y > lines.FontSize() * kLeading) {
      faults.push_back(fmt::format("\"{}\" overflows its box", text.text));
    }
  });
  for (const Target& control : ShownControls()) {
    if (!control.point || !control.object || !control.object->Get<RectTransform>()) continue;
    // A mirrored object has a negative scale, which without the absolute value would count as too
    // small at any size.
    const Vec2 size = RectOf(*control.object).Size() * glm::abs(control.object->Scale());
    if (std::min(size.x, size.y) < theme::kMinTouch - kTolerance) {
      faults.push_back(fmt::format("{} is only {:.0f} x {:.0f}", control.name, size.x, size.y));
    }
  }
  return faults;
}

}  // namespace ember::pilot
