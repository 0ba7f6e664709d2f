/*
 * Builds small scenes of named pages and checks how UIServer opens, overlays and closes their
 * panels, and what the shared message and reward dialogs do when their buttons are tapped. A panel
 * that closes stays active until its animation ends, so the tests look at two things: the name of
 * the current page and the panels still active after half a second. The dialogs are single shared
 * instances, which is why several tests show the same one again and look for traces of its last
 * use.
 */
#include "content/scenes/shared_pages.h"
#include "content/widgets/dialog.h"
#include "data/state/global.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "screens/dialogs/message_popup.h"
#include "screens/dialogs/reward_popup.h"
#include "screens/pages/page_names.h"
#include "support/game_test.h"

namespace ember {
namespace {

// A scene with the shared dialogs and three pages, of which "Keeper" leaves "A" as it is.
class PageStack : public GameTest {
 protected:
  PageStack() {
    Engine::Get().Catalog().AddScene("Pages", [](Object& scene) {
      UIServer& server = AddPageServer(scene);
      AddPage(server, "A");
      AddPage(server, "B");
      // The entry "?A" keeps A if it is open but does not open it: from "B A" this page leads to
      // "A Keeper", from an empty screen to "Keeper" alone.
      AddPage(server, "Keeper", {.motion = PageMotion::None, .alsoPanels = {"?A"}});
    });
    World::Get().LoadScene("Pages");
    // Lets the load take effect before a test reaches for UIServer::main.
    driver.Step();
  }

  static UIServer& Pages() { return *UIServer::main; }
  static Object& Panel(std::string_view name) { return *Pages().object->Find(name); }

  // The panels that show once all have come to rest, from the back to the front.
  std::string Shown() {
    // Each call lets half a second pass, so a test that wants to see a panel in motion must look
    // before it calls this.
    driver.Wait(0.5f);
    std::string names;
    for (const Object* panel : Pages().object->Children()) {
      if (panel->ActiveSelf()) names += (names.empty() ? "" : " ") + panel->name;
    }
    return names;
  }
};

TEST_F(PageStack, StepsBackThroughWhatWasOpened) {
  // The second A and the unknown name leave no step behind, so the history is A, then B.
  for (const char* name : {"A", "A", "Unknown", "B"}) Pages().ShowPage(name);
  EXPECT_EQ(Shown(), "B");
  EXPECT_EQ(Pages().prevPage, "A");

  Pages().PreviousPage();
  EXPECT_EQ(Shown(), "A");
  EXPECT_TRUE(Global::Instance->unable);

  Pages().PreviousPage();
  // Finds nothing left to close and must do no harm.
  Pages().PreviousPage();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Pages().currentPage, "default");
  EXPECT_FALSE(Global::Instance->unable);
}

TEST_F(PageStack, OverlaysKeepThePanelBelowAndLieOnTopOfIt) {
  Pages().ShowPage("B");
  Pages().ShowCurrentPage("A");
  EXPECT_EQ(Shown(), "B A");
  Pages().ShowPage("Keeper");
  EXPECT_EQ(Shown(), "A Keeper");

  Pages().HideAll();
  Pages().ShowPage("Keeper");
  EXPECT_EQ(Shown(), "Keeper");
}

TEST_F(PageStack, PanelsAnimateWhilePausedAndTakeNoTouchesMeanwhile) {
  Time::SetScale(0);
  Pages().ShowPage("A");
  // One panel is in motion, and it takes no touches until it has come to rest. The animation
  // cannot depend on game time, which stands still here.
  EXPECT_EQ(CPanel::uiAnimation, 1);
  EXPECT_FALSE(Panel("A").Get<CanvasGroup>()->blocksTouches);
  EXPECT_EQ(Shown(), "A");
  EXPECT_TRUE(Panel("A").Get<CanvasGroup>()->blocksTouches);

  Pages().PreviousPage();
  // Still active right after the call, since the panel goes only when its closing animation ends.
  EXPECT_TRUE(Panel("A").ActiveSelf());
  EXPECT_EQ(Shown(), "");
}

TEST_F(PageStack, APageThatIsReopenedWhileItClosesStaysAndTheBackKeyIsFreed) {
  Pages().ShowPage("A");
  // One frame is too short for any of these animations to finish, so each call below interrupts
  // one.
  driver.Step();
  Pages().PreviousPage();
  Pages().ShowPage("B");
  Pages().PreviousPage();
  driver.Step();
  Pages().ShowPage("A");

  EXPECT_EQ(Shown(), "A");
  EXPECT_EQ(Panel("A").Get<CanvasGroup>()->alpha, 1);
  // An interrupted animation must give back its count too; one left over would keep the back key
  // blocked.
  EXPECT_EQ(CPanel::uiAnimation, 0);
}

TEST_F(PageStack, ADialogThatWasShownOftenClosesOnce) {
  Pages().ShowPage("A");
  MessagePopup::instance->ShowPage();
  auto& dialog = *Panel("MessagePopup").Get<MessageUI>();
  // The flags ask for Yes and No, and for OK; with neither, the dialog has a Close button. If each
  // showing added another closing action, one tap on OK would step back more than once and leave
  // "default" instead of A.
  for (int showing = 0; showing < 3; ++showing) dialog.ShowUp("Hello", false, true);
  PLAY("see Hello\n absent Yes\n tap OK\n expect page == A");
}

TEST_F(PageStack, AddedActionsFollowTheCloseAndSetOnesReplaceIt) {
  MessagePopup& message = *MessagePopup::instance;
  std::vector<std::string> pagesSeen;
  const auto note = [&] { pagesSeen.push_back(Pages().currentPage); };

  message.ShowPage();
  message.ShowUp("Sure?", true, false);
  message.SetOnButtonNo(message, note);
  message.AddOnButtonYes(message, note);
  // The action set on No replaces the closing, so it sees "MessagePopup" and the dialog stays up
  // for the second tap. The one added to Yes runs after the closing and sees "default".
  PLAY("tap No\n tap Yes");
  EXPECT_EQ(pagesSeen, (std::vector<std::string>{"MessagePopup", "default"}));
}

TEST_F(PageStack, NothingOfOneMessageOrOfferIsLeftInTheNext) {
  MessagePopup& message = *MessagePopup::instance;
  int purchases = 0;
  message.ShowPage();
  message.ShowUp("Buy?", false, false);
  message.watchAds->object->SetActive(true);
  message.SetOnButtonYes(message, [&] { ++purchases; });
  message.SetOnButtonClose(message, [&] { ++purchases; });
  // Leaving this way runs none of the button actions, so they are still attached when the next
  // message is shown.
  Pages().PreviousPage();  // As the back key does.

  message.ShowPage();
  message.ShowUp("Leave?", true, false);
  PLAY("absent Watch a video\n tap Yes\n expect page == default");
  message.ShowPage();
  message.ShowUp("Note", false, false);
  PLAY("tap Close\n expect page == default");

  RewardPopup& offer = *RewardPopup::instance;
  offer.ShowPage();
  offer.ShowUp("Buy?");
  offer.SetOnButtonYes(offer, [&] { ++purchases; });
  Pages().PreviousPage();
  offer.ShowPage();
  offer.ShowUp("Keep?");
  PLAY("wait 0.5\n tap Yes\n expect page == default");
  // Any action left over from an earlier message or offer would have raised the count with the
  // taps on Yes or Close.
  EXPECT_EQ(purchases, 0);
}

TEST_F(PageStack, AButtonAnswersAFingerWhilePaused) {
  MessagePopup& message = *MessagePopup::instance;
  message.ShowPage();
  message.ShowUp("Note", false, true);
  driver.Wait(0.5f);
  // Stopped only after the dialog has come to rest, since a panel in motion takes no touches.
  Time::SetScale(0);
  Image& picture = *message.btnOK->avatar;
  const Color rest = picture.color;
  const float restY = picture.object->LocalPosition().y;
  const Vec2 button = ScreenRect(*message.btnOK->object).Centre();

  driver.Finger(TouchPhase::Began, button);
  driver.Wait(0.15f);
  EXPECT_LT(picture.color.r, rest.r);
  EXPECT_LT(picture.object->LocalPosition().y, restY);
  // Dragged off, the button lets go of the finger and takes no tap.
  driver.Finger(TouchPhase::Moved, button + Vec2(0, 80));
  driver.Wait(0.15f);
  // The picture must return exactly to its colour and place at rest, even though game time stands
  // still.
  EXPECT_EQ(picture.color, rest);
  EXPECT_EQ(picture.object->LocalPosition().y, restY);
  EXPECT_EQ(picture.object->LocalScale(), Vec2(1));
  driver.Finger(TouchPhase::Ended, button + Vec2(0, 80));
  driver.Step();
  EXPECT_EQ(Pages().currentPage, kMessagePage);
}

TEST_F(PageStack, TheRewardDialogShowsOnlyThePicturesThatAreNamed) {
  RewardPopup& reward = *RewardPopup::instance;
  reward.ShowPage();
  reward.ShowUp();
  // The empty first name hides its picture, while "Gem" picks the sprite of the second.
  reward.AddAvatar("", "Gem", "250 gems");

  const auto& dialog = *Panel("RewardPopup").Get<RewardPopupUI>();
  EXPECT_FALSE(dialog.khung_item->object->ActiveSelf());
  EXPECT_EQ(dialog.avatar_item->sprite, GetSprite("Gem"));
  PLAY("wait 0.5\n see 250 gems\n absent OK\n tap No\n expect page == default");
}

// A menu whose lucky box page has lost its dialog: the back key finds nothing to close there.
class MenuWithoutItsDialog : public GameTest {
 protected:
  MenuWithoutItsDialog() {
    Engine::Get().Catalog().AddScene(
        "MainScene", [](Object& scene) { AddPage(AddPageServer(scene), kGachaPage); });
    World::Get().LoadScene("MainScene");
    driver.Step();
  }
};

TEST_F(MenuWithoutItsDialog, LeavesThePageOpen) {
  UIServer::main->ShowPage(kGachaPage);
  PLAY("wait 0.5\n key Escape\n wait 0.5\n expect page == Gacha");
}

}  // namespace
}  // namespace ember
