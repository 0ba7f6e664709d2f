// A scene's stack of pages. A page is a named set of panels, so closing a dialog is always one step
// back. The server also routes the back key (ui_server_back_key.cpp, by the routes of back_key.h),
// and carries the controls that pause or leave a battle (ui_server_battle.cpp).
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "screens/pages/back_key.h"
#include "screens/pages/c_panel.h"

namespace ember {

struct Page {
  std::string name;
  // The panels that it shows. A "?" before a name leaves that panel as it is.
  std::vector<std::string> panels;
};

class UIServer : public Component {
 public:
  // The page with no dialog, at the bottom of every stack.
  static constexpr std::string_view kDefaultPage = "default";

  static inline Ref<UIServer> main;

  // Their panels are the CPanels below this object.
  std::vector<Page> pages;

  std::string currentPage{kDefaultPage};
  std::string prevPage;  // Empty when the stack is.

  void Awake() override;
  void Update() override;

  // An unknown name, or that of the current page, is ignored.
  void ShowPage(std::string_view name);
  // As an overlay: the panel of the page that it covers stays.
  void ShowCurrentPage(std::string_view name);
  void PreviousPage();
  // Back to a page that is itself an overlay: the panel below that one stays as it is.
  void ShowPreviousPage();
  void HideAll();

  // The back key, routed by the scene and the page (screens/pages/back_key.h).
  void BackBtn();
  void QuitApp();

  // The battle's controls.
  void OnPauseButton();
  void OnResumeButton();
  void OnCloseQuit();
  void OnButtonInGameQuit();
  void OnHomeButton();
  void OnReplayButton();

 private:
  bool Push(std::string_view name);
  bool Pop();
  void ApplyCurrentPage(std::string_view untouchedPanel = {});
  void Follow(BackAction action);
  void PauseAndAskToQuit();
  void AnswerMessage();

  // Calls `action` on the dialog of that kind on the current page. A page that holds none is a
  // fault of the scene: it is logged, and nothing happens.
  template <class Dialog>
  void OnCurrentDialog(void (Dialog::*action)()) const {
    Object* page = CurrentPanelObject();
    if (Dialog* dialog = page ? page->GetInChildren<Dialog>() : nullptr) return (dialog->*action)();
    LogFailure("The page {} has no dialog to close", currentPage);
  }
  Object* CurrentPanelObject() const;

  std::map<std::string, Ref<CPanel>, std::less<>> dPanels;
  std::map<std::string, std::set<std::string>, std::less<>> dPages;
  std::vector<std::string> stackPage;
};

}  // namespace ember
