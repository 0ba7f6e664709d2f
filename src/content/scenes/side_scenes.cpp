/*
 * Builds two plain scenes that show what the player owns, on a framed board with a Back button to
 * the main scene. AddBoard sets up the surroundings and hands back the body, which AddShelf fills
 * with a heading and a row of slots. The counts are read from DataController once, during
 * building, so its instance has to exist by then and later changes do not reach the texts.
 */
#include "content/scenes/side_scenes.h"

#include <fmt/format.h>

#include "content/scenes/shared_pages.h"
#include "content/widgets/dialog.h"
#include "content/widgets/space_backdrop.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "engine/audio/mixer.h"
#include "screens/boot/loading_scene.h"
#include "screens/boot/scene_names.h"
#include "screens/hub/main_ui_controller.h"

namespace ember {
namespace {

constexpr float kHeadingHeight = 34;
constexpr float kShelfHeight = 100;
// 34 + 100 + 10 = 144 from one shelf to the next, so the third starts at 288 and ends at 422.
constexpr float kShelfStep = kHeadingHeight + kShelfHeight + 10;

struct Holding {
  std::string icon;
  int count;
};

// The framed board in the middle of the scene. Returns its body.
Object& AddBoard(Object& scene, const DialogLook& look) {
  AddSpaceBackdrop(scene);
  // The Back button goes through LoadingScene::Instance, so the scene needs a loading overlay even
  // though it has no page server.
  AddLoadingOverlay(scene);
  PreloadSounds({"Sfx_Button"});
  Dialog board(*AddCanvas(scene, "Board", canvas_order::kScreen).object, look);
  board.Button("Back", {.accent = Accent::Primary, .icon = "icon_back"}).OnPress(scene, [] {
    PlaySound(&UISfxController::Sfx_Button);
    LoadingScene::Instance->ChangeScene(kMainScene);
  });
  return board.body;
}

// The slots share the width evenly, whatever their number. A holding of 0 keeps its slot but is
// dimmed to 0.45 and loses the gold, and an empty list leaves just the heading.
void AddShelf(Object& body, float top, std::string heading, const std::vector<Holding>& holdings) {
  AddText(body, std::move(heading), place::AcrossTop(top, kHeadingHeight, 4),
          {.color = theme::kMuted, .align = HAlign::Left});
  Object& shelf = AddRect(body, "Shelf", place::AcrossTop(top + kHeadingHeight, kShelfHeight));
  const auto count = static_cast<int>(holdings.size());
  for (int index = 0; index < count; ++index) {
    const Holding& holding = holdings[index];
    const bool any = holding.count > 0;
    Object& slot = AddPanel(shelf, holding.icon, place::Column(index, count, 6), "slot");
    AddImage(slot, holding.icon, place::Top(10, Vec2(54)), kWhite.WithAlpha(any ? 1 : 0.45f));
    AddText(slot, MainUIController::GetFriendlyNumber(holding.count), place::AcrossBottom(6, 28, 4),
            {.color = any ? theme::kGold : theme::kMuted});
  }
}

// Their icons are numbered from 1.
std::vector<Holding> Numbered(std::string_view icon, std::span<const int> counts) {
  std::vector<Holding> holdings;
  for (const int count : counts) {
    // The size before the push counts the entries so far, so the first becomes "Piece1" and the
    // second "Piece2". Kinds with a count of 0 have to stay in the list, or the numbers after them
    // would shift.
    holdings.push_back({fmt::format("{}{}", icon, holdings.size() + 1), count});
  }
  return holdings;
}

}  // namespace

void BuildRewardScene(Object& scene) {
  const PlayerData& player = DataController::Instance->Player;
  Object& body = AddBoard(scene, {.title = "Your rewards", .size = {508, 616}});
  AddShelf(body, 0, "Gold, gems and drone pieces",
           {{"Gold", player.TotalCoin},
            {"Gem", player.TotalDiamond},
            {"DronePiece", player.DronePiece}});
  AddShelf(body, kShelfStep, "Ship pieces", Numbered("Piece", player.AirPlanePiece));
  AddShelf(body, 2 * kShelfStep, "Power-ups", Numbered("PowerUp_", player.SpecialItems));
}

void BuildShopScene(Object& scene) {
  const PlayerData& player = DataController::Instance->Player;
  Object& body = AddBoard(scene, {.title = "Supplies", .size = {480, 560}});
  AddRays(body, place::Top(-50, Vec2(260)), theme::kCyan.WithAlpha(0.35f));
  AddImage(body, "shop_gem_5", place::Top(16, {160, 130}));
  // The picture above ends at 16 + 130 = 146, so a shelf at 160 stays clear of it.
  AddShelf(body, 160, "Your purse", {{"Gold", player.TotalCoin}, {"Gem", player.TotalDiamond}});
  AddText(body, "Gold and gems are on offer in the Shop, at the right of the bottom bar.",
          place::AcrossBottom(8, 70, 8), {.bold = false});
}

}  // namespace ember
