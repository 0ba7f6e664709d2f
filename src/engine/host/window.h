// Runs an engine in a window, at 60 frames a second, until it quits or the window is closed.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace ember {

class Engine;

struct WindowOptions {
  std::string title = "Emberwake";
  // Without a size the window is a portrait that fits the desktop, and however it is resized the
  // picture stays between 3:4 and 9:21. With one, the picture fills the window (see Framing).
  std::optional<Vec2> size;
  // Saves and settings; the program holds it (see FolderLock).
  std::filesystem::path home;
};

// `setup` fills the catalog and asks for the first scene. Returns the program's exit status.
int RunInWindow(const WindowOptions& options, const std::function<void(Engine&)>& setup);

// Where saves and settings live: EMBERWAKE_HOME, or else the user's data folder.
std::filesystem::path UserDataFolder();

}  // namespace ember
