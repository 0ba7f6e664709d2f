// The dialogs in which the lucky box and the shops tell or ask the player something.
#pragma once

#include <string>

#include "data/state/global.h"

namespace ember {

class SimplePopup;

// Opens a dialog's own page over the current one, with Yes and No and nothing left on Yes but its
// closing.
void OpenQuestion(SimplePopup& dialog, const std::string& text);

// A text with an OK button, in the shared message dialog.
void ShowNotice(const std::string& text);

// Asks whether to watch a video, for which the ad manager then pays as `purpose` says. With no
// connection, or when the offer is not `switchedOn`, says that no video is ready.
void OfferVideo(const std::string& question, AdsTypes purpose, bool switchedOn = true);

}  // namespace ember
