// A window on the desktop, and the device that draws into it: OpenGL if there is any, else
// software.
#pragma once

#include "engine/host/window.h"
#include "engine/render/sdl_handle.h"

namespace ember {

class Display {
 public:
  // If it cannot open, it says why and reads as false.
  explicit Display(const WindowOptions& options);

  explicit operator bool() const { return device_ != nullptr; }
  SDL_Window* Window() const { return window_.get(); }
  SDL_Renderer* Device() const { return device_.get(); }

 private:
  std::optional<SdlSubsystem> video_;
  WindowHandle window_;
  RendererHandle device_;
};

}  // namespace ember
