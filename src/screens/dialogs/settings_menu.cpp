#include "screens/dialogs/settings_menu.h"

#include "engine/motion/tween.h"

namespace ember {
namespace {

constexpr float kFadeTime = 0.1f;
constexpr float kScaleTime = 0.2f;
constexpr float kFoldedScale = 0.1f;

}  // namespace

void SettingsMenu::OnToggleMenu() {
  Object& menu = *canvas->object;
  // Otherwise a menu that is reopened while it folds would be hidden after all.
  KillTweens(*canvas);
  KillTweens(menu);

  isShown = !isShown;
  if (isShown) {
    menu.SetActive(true);
    TweenFade(*canvas, 1, kFadeTime);
    TweenScale(menu, 1, kScaleTime).Ease(Ease::OutBack);
  } else {
    TweenFade(*canvas, 0, kFadeTime).Delay(kScaleTime - kFadeTime);
    TweenScale(menu, kFoldedScale, kScaleTime).Ease(Ease::InBack).OnComplete(menu, [&menu] {
      menu.SetActive(false);
    });
  }
}

}  // namespace ember
