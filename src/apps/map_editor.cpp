// The editor of level records.

#include "content/game.h"

int main() { return ember::RunEditor(ember::Program::MapEditor, "Emberwake map editor"); }
