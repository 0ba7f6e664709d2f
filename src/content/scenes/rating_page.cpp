/*
 * Builds the rating dialog: a RateMePopup on the page, three buttons that call its methods, and an
 * arch of five stars above its text.
 */
#include "content/scenes/rating_page.h"

#include "content/widgets/dialog.h"
#include "screens/pages/page_names.h"
#include "screens/results/rate_me_popup.h"

namespace ember {
namespace {

void AddFiveStars(Object& body) {
  constexpr int kSteps[] = {-2, -1, 0, 1, 2};
  AddGlow(body, place::Top(-40, {460, 170}), theme::kGold.WithAlpha(0.3f));
  for (const int step : kSteps) {
    // The distance from the middle lowers and shrinks a star. Step 0 gives size 76 at top 6; step
    // 2 gives 76 - 18 = 58 at top 6 + 18 = 24, moved 152 to the side and turned by -18.
    const float fromMiddle = std::abs(step);
    AddImage(body, "star", place::Top(6 + fromMiddle * 9, Vec2(76 - fromMiddle * 9), step * 76))
        .object->SetLocalRotation(step * -9);
  }
}

}  // namespace

void AddRatingPage(UIServer& pages) {
  Dialog dialog(pages, kRatePage, {.title = "Rate us", .size = {480, 450}});
  auto& popup = dialog.page.Add<RateMePopup>();
  dialog.Button("No thanks", Accent::Quiet).OnPress(popup, &RateMePopup::NoThanks);
  dialog.Button("Later").OnPress(popup, &RateMePopup::Later);

  AddFiveStars(dialog.body);
  popup.txtContent =
      AddText(dialog.body, "", place::AcrossTop(96, 96, 12), {.size = 23, .bold = false});
  AddButton(dialog.body, "Rate", place::Bottom(0, {414, 66}),
            {.accent = Accent::Primary, .textSize = 26})
      .OnPress(popup, &RateMePopup::RateGame);
}

}  // namespace ember
