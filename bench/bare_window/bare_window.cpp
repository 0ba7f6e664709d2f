// The least that a game of this size could ask of the machine, for bench/run to weigh the game
// against: a 540 x 960 window that draws one opaque backdrop and 300 blended sprites, 60 times a
// second, through plain SDL and nothing of the game's.
//
//     bare_window SECONDS [smooth]
//
// With `smooth` its pictures are filtered, as the game filters those that it scales, turns or
// draws small; without it each pixel takes the nearest texel. It prints "ready" once its
// first frame is on the screen, and its peak memory when it ends.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/peak_memory.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSpriteCount = 300;
// About the size of an enemy's shot with its glow, the most numerous thing in a battle.
constexpr int kSpriteSide = 48;
constexpr float kLargestSpeed = 240;  // In pixels for each second.
constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};

template <class T, auto Release>
struct Released {
  void operator()(T* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Released<T, Release>>;

struct Mover {
  float x, y, dx, dy;

  void Step(float seconds) {
    x += dx * seconds;
    y += dy * seconds;
    if (x < 0 || x > kWidth - kSpriteSide) dx = -dx;
    if (y < 0 || y > kHeight - kSpriteSide) dy = -dy;
  }
};

using Pixels = std::vector<uint32_t>;

uint32_t Rgba(int r, int g, int b, int a) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
         static_cast<uint32_t>(a) << 24;
}

// Deep blue, lighter towards the top, with faint stars.
Pixels Backdrop() {
  Pixels pixels(static_cast<size_t>(kWidth) * kHeight);
  std::minstd_rand dice(7);
  for (int y = 0; y < kHeight; ++y) {
    const float depth = static_cast<float>(y) / kHeight;
    for (int x = 0; x < kWidth; ++x) {
      const bool star = dice() % 900 == 0;
      pixels[static_cast<size_t>(y) * kWidth + x] =
          star
              ? Rgba(200, 210, 255, 255)
              : Rgba(5 + static_cast<int>(20 * (1 - depth)), 8 + static_cast<int>(24 * (1 - depth)),
                     22 + static_cast<int>(50 * (1 - depth)), 255);
    }
  }
  return pixels;
}

// A glowing ball that fades out to a clear edge.
Pixels Ball() {
  Pixels pixels(static_cast<size_t>(kSpriteSide) * kSpriteSide);
  const float radius = kSpriteSide / 2.0f;
  for (int y = 0; y < kSpriteSide; ++y) {
    for (int x = 0; x < kSpriteSide; ++x) {
      const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius;
      const float alpha = std::clamp(1 - distance, 0.0f, 1.0f);
      const int a = static_cast<int>(255 * std::sqrt(alpha));
      pixels[static_cast<size_t>(y) * kSpriteSide + x] = Rgba(255, 90, 190, a);
    }
  }
  return pixels;
}

SDL_Texture* Upload(SDL_Renderer* device, const Pixels& pixels, int width, int height) {
  SDL_Texture* texture =
      SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture != nullptr) {
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(uint32_t)));
  }
  return texture;
}

void AddQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, const Mover& mover) {
  const int first = static_cast<int>(vertices.size());
  const float side = kSpriteSide;
  const SDL_Color white{255, 255, 255, 255};
  vertices.push_back({{mover.x, mover.y}, white, {0, 0}});
  vertices.push_back({{mover.x + side, mover.y}, white, {1, 0}});
  vertices.push_back({{mover.x + side, mover.y + side}, white, {1, 1}});
  vertices.push_back({{mover.x, mover.y + side}, white, {0, 1}});
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

}  // namespace

int main(int argc, char** argv) {
  const bool smooth = argc == 3 && std::string(argv[2]) == "smooth";
  if (argc != 2 && !smooth) {
    std::fputs("usage: bare_window SECONDS [smooth]\n", stderr);
    return 2;
  }
  const auto length = std::chrono::duration<double>(std::atof(argv[1]));
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }
  const Owned<SDL_Window, SDL_DestroyWindow> window(
      SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                       kHeight, SDL_WINDOW_OPENGL));
  const Owned<SDL_Renderer, SDL_DestroyRenderer> device(
      window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED) : nullptr);
  if (!device) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }
  const Owned<SDL_Texture, SDL_DestroyTexture> backdrop(
      Upload(device.get(), Backdrop(), kWidth, kHeight));
  const Owned<SDL_Texture, SDL_DestroyTexture> ball(
      Upload(device.get(), Ball(), kSpriteSide, kSpriteSide));
  if (!backdrop || !ball) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }
  SDL_SetTextureBlendMode(backdrop.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureBlendMode(ball.get(), SDL_BLENDMODE_BLEND);
  if (smooth) {
    SDL_SetTextureScaleMode(backdrop.get(), SDL_ScaleModeLinear);
    SDL_SetTextureScaleMode(ball.get(), SDL_ScaleModeLinear);
  }

  std::minstd_rand dice(1);
  std::uniform_real_distribution<float> across(0, kWidth - kSpriteSide);
  std::uniform_real_distribution<float> along(0, kHeight - kSpriteSide);
  std::uniform_real_distribution<float> speed(-kLargestSpeed, kLargestSpeed);
  std::vector<Mover> movers;
  for (int i = 0; i < kSpriteCount; ++i) {
    movers.push_back({across(dice), along(dice), speed(dice), speed(dice)});
  }
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto due = start;
  for (bool first = true; Clock::now() - start < length; first = false) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return 0;
    }
    vertices.clear();
    indices.clear();
    for (Mover& mover : movers) {
      mover.Step(1 / 60.0f);
      AddQuad(vertices, indices, mover);
    }
    // The backdrop covers the window, so there is nothing to clear.
    SDL_RenderCopy(device.get(), backdrop.get(), nullptr, nullptr);
    SDL_RenderGeometry(device.get(), ball.get(), vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    SDL_RenderPresent(device.get());
    if (first) {
      std::puts("ready");
      std::fflush(stdout);
    }
    due += kFrame;
    std::this_thread::sleep_until(due);
  }
  std::printf("peak memory\t%.3f\n", ember::PeakMegabytes());
  SDL_Quit();
  return 0;
}
