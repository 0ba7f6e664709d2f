// A fixture with a running engine, an empty scene and a data folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/catalog.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/storage/temporary_folder.h"

namespace ember {

class EngineTest : public testing::Test {
 protected:
  Object& NewObject(std::string name = "Object", Vec2 position = Vec2(0)) {
    return World::Get().SceneRoot().AddChild(std::move(name), position);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Step();
  }
  void RunFor(float seconds) {
    Step(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
  }

  // Quits, and starts again on the same data folder.
  void Restart() {
    const EngineConfig config = engine->Config();
    engine.reset();
    engine = std::make_unique<Engine>(config);
  }

  TemporaryFolder home;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineConfig{.home = home.Path()});
};

}  // namespace ember
