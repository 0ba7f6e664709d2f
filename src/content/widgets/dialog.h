// Pages of the page stack, and the framed dialog that most of them hold:
//
//   Dialog dialog(pages, kQuitPage, {.title = "Leave the battle?"});
//   auto& popup = dialog.page.Add<QuitPopup>();
//   popup.txtContent = dialog.Message("");
//   dialog.Button("Stay", Accent::Primary).OnPress(pages, &UIServer::OnCloseQuit);
//   dialog.Close().OnPress(popup, &SimplePopup::Hide);
//
// A page sleeps until it is first shown. What must be awake before that goes on another object.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/widgets/kit.h"
#include "screens/dialogs/simple_popup.h"
#include "screens/pages/ui_server.h"

namespace ember {

enum class PageMotion { Pop, Fade, None };

struct PageLook {
  PageMotion motion = PageMotion::Pop;
  bool shaded = true;  // Darkens all below it, and stops every touch.
  // Other panels that the page shows too, or with a "?" before the name, leaves as they are.
  std::vector<std::string_view> alsoPanels;
};

// A page with a hidden, full-screen panel of the same name, which it returns. The page that was
// opened last is drawn on top.
Object& AddPage(UIServer& pages, std::string_view name, const PageLook& look = {});

struct DialogLook {
  std::string title;
  // Of the frame, up to 516 x 900. The body is 48 narrower and 104 lower, and the button row takes
  // another 72 of its height.
  Vec2 size{480, 340};
  std::vector<std::string_view> alsoPanels;  // As for a page.
};

// The captions of a SimplePopup's buttons. One without a caption is left out.
struct DialogCaptions {
  std::string yes = "Yes";
  std::string no = "No";
  std::string ok = "OK";
};

class Dialog {
 public:
  // On a new page of that name.
  Dialog(UIServer& pages, std::string_view name, const DialogLook& look);
  // On a page, or any other full-screen object, that exists already. It brings no shade.
  Dialog(Object& existingPage, const DialogLook& look);

  Object& page;
  Object& frame;
  Text& title;
  Object& body;

  // A text that fills the body.
  Text& Message(std::string text);
  // The next button of the row along the bottom. Two fit side by side, or three narrow ones.
  ButtonWidget Button(std::string caption, Accent accent = Accent::Secondary, float width = 200);
  ButtonWidget Button(std::string caption, const ButtonLook& look, float width = 200);
  // The cross in the corner, named "Close".
  ButtonWidget Close();
  // Gives `popup` its buttons, which its ShowUp shows and arms, and the row that holds them.
  void WireButtons(SimplePopup& popup, const DialogCaptions& captions = {});

 private:
  Object& ButtonRow();

  Object* buttonRow_ = nullptr;
};

}  // namespace ember
