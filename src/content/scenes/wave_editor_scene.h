// The scene "WavePatternEditor", its entry screen "WaitScene", and the templates that it spawns.
#pragma once

namespace ember {

class Catalog;

void AddWaveEditorScenes(Catalog& catalog);

}  // namespace ember
