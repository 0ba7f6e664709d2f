/*
 * Sends the game's cups to the backend and adopts the count found in the same answer. The callback
 * that Refresh hands to Send runs Take first and the caller's function last.
 */
#include "online/duels/cup_count.h"

#include "data/saves/data_controller.h"
#include "engine/core/log.h"
#include "services/backend/backend_client.h"

namespace ember::cups {
namespace {

void Take(int counted) {
  int& cups = DataController::Instance->Player.NumberCup;
  // An equal count ends here, with no log line and no write to the save.
  if (cups == counted) return;
  Log("The board counts {} cups, where the game had {}", counted, cups);
  cups = counted;
  DataController::Instance->SaveLocal();
}

}  // namespace

void Refresh(Owner owner, std::function<void()> done) {
  const LogEventRequest request{
      .eventKey = kSubmitScoreEvent,
      .numbers = {{kScoreAttribute, DataController::Instance->Player.NumberCup}}};
  Backend().Send(owner, request, [done = std::move(done)](const BackendResponse& response) {
    if (response.HasErrors()) {
      Log("Error Posting Score...{}", response.ErrorsJson());
    } else {
      Log("Score Posted Successfully...");
    }
    // The player's own line of the board, whether or not the post was borne out.
    if (!response.entries.empty()) Take(response.entries.front().score);
    // Runs after an error too, so a caller cannot take it as proof of success.
    if (done) done();
  });
}

}  // namespace ember::cups
