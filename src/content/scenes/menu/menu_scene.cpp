/*
 * Gives a full-screen panel its content, which keeps clear of the bars, and a cover for the whole
 * screen. Both start inactive, while the screen's own object is left as it was.
 */
#include "content/scenes/menu/menu_scene.h"

namespace ember {

Object& AddPanelContent(BaseScreenUI& screen, PanelRoom room) {
  const float top = kCurrencyBarHeight + (room == PanelRoom::UnderTabs ? kTabBarHeight : 0);
  Object& content =
      AddRect(*screen.object, "Content", place::Fill({.top = top, .bottom = kBottomBarHeight}));
  content.SetActive(false);
  screen.content = content.Add<CanvasGroup>();
  screen.content->alpha = 0;

  // Added after the content, so it lies over it. Its aspect is given up so that the picture
  // stretches to all four edges.
  screen.Cover = AddImage(*screen.object, "vignette", place::Fill(), theme::kSpace);
  screen.Cover->preserveAspect = false;
  screen.Cover->object->SetActive(false);
  return content;
}

}  // namespace ember
