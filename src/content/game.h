// Emberwake as a whole: every template and scene, put into an engine.
#pragma once

namespace ember {

class Engine;

// Where the boot scene leads.
enum class Program { Game, MapEditor, WaveEditor };

// Fills the engine's catalog and asks for the boot scene.
void InstallGame(Engine& engine, Program program = Program::Game);

}  // namespace ember
