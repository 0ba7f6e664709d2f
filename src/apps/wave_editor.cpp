// The editor of wave files.

#include "content/game.h"

int main() { return ember::RunEditor(ember::Program::WaveEditor, "Emberwake wave editor"); }
