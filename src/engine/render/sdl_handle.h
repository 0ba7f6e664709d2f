// Ownership of the things that SDL hands out.
#pragma once

#include <future>
#include <memory>

#include <SDL.h>

namespace ember {

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;

// Keeps a part of SDL running.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    if (running_) SDL_QuitSubSystem(flag_);
  }

  explicit operator bool() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

// Like `std::async`. SDL keeps memory for each thread, and frees it unasked only for its own.
template <class Job>
auto RunInBackground(Job job) {
  return std::async(std::launch::async, [job = std::move(job)] {
    auto result = job();
    SDL_TLSCleanup();
    return result;
  });
}

}  // namespace ember
