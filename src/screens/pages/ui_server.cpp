/*
 * Keeps the stack of pages and turns the current one into active and inactive panels. Each move
 * goes first through Push or Pop, which change the names and the stack, and then through
 * ApplyCurrentPage, which switches the panels.
 */
#include "screens/pages/ui_server.h"

#include "data/state/global.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace ember {

void UIServer::Awake() {
  main = this;
  // The count is static and outlives a scene; a leftover from the last one would keep blocking the
  // back key.
  CPanel::uiAnimation = 0;
  for (CPanel* panel : object->GetAllInChildren<CPanel>()) {
    if (!dPanels.emplace(panel->object->name, panel).second) {
      LogFailure("Two panels are named {}", panel->object->name);
    }
  }
  for (const Page& page : pages) dPages[page.name] = {page.panels.begin(), page.panels.end()};
}

void UIServer::ShowPage(std::string_view name) {
  if (!Push(name)) return;
  Global::Instance->unable = true;
  ApplyCurrentPage();
}

void UIServer::ShowCurrentPage(std::string_view name) {
  Log("Showcurrentpage");
  if (Push(name)) ApplyCurrentPage(prevPage);
}

void UIServer::PreviousPage() {
  if (Pop()) ApplyCurrentPage();
}

void UIServer::ShowPreviousPage() {
  if (!Pop()) return;
  Log("{}", currentPage);
  ApplyCurrentPage(prevPage);
}

void UIServer::HideAll() {
  while (!stackPage.empty()) PreviousPage();
  Global::Instance->unable = false;
}

void UIServer::QuitApp() { Engine::Get().Quit(); }

bool UIServer::Push(std::string_view name) {
  // A page opens only if a panel bears its name, and that panel is the one brought to the front.
  const auto panel = dPanels.find(name);
  if (panel == dPanels.end() || name == currentPage) return false;
  stackPage.push_back(currentPage);
  prevPage = std::exchange(currentPage, panel->first);
  panel->second->object->BringToFront();
  return true;
}

bool UIServer::Pop() {
  if (stackPage.empty()) return false;
  currentPage = std::move(stackPage.back());
  stackPage.pop_back();
  prevPage = stackPage.empty() ? "" : stackPage.back();
  if (currentPage == kDefaultPage) Global::Instance->unable = false;
  return true;
}

void UIServer::ApplyCurrentPage(std::string_view untouchedPanel) {
  const std::string page = currentPage;
  // A page that is not listed gets an empty set here, which hides every panel but the untouched
  // one.
  const std::set<std::string>& entries = dPages[page];
  for (const auto& [name, panel] : dPanels) {
    if (name == untouchedPanel || entries.contains("?" + name)) continue;
    panel->SetActive(entries.contains(name));
    // A dialog that turned the page as it was enabled has had the last word.
    if (currentPage != page) return;
  }
}

}  // namespace ember
