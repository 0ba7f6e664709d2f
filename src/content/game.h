// Emberwake as a whole: every template and scene, put into an engine.
#pragma once

#include "engine/core/math.h"

namespace ember {

class Engine;

// Where the boot scene leads.
enum class Program { Game, MapEditor, WaveEditor };

// The size that a program's screens are laid out for, in pixels.
inline Vec2 WindowSizeOf(Program program) {
  return program == Program::Game ? Vec2(540, 960) : Vec2(1600, 900);
}

// Fills the engine's catalog and asks for the boot scene.
void InstallGame(Engine& engine, Program program = Program::Game);

}  // namespace ember
