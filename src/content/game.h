// Emberwake as a whole: every template and scene, put into an engine.
#pragma once

#include <string>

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

// An editor in a window of its own, on the user's data folder unless another program holds it.
// The exit status of its main().
int RunEditor(Program editor, const std::string& title);

}  // namespace ember
