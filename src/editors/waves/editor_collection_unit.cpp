/*
 * Fills a palette entry and, on a click, makes it the wave editor's current unit.
 */
#include "editors/waves/editor_collection_unit.h"

#include "editors/waves/wave_pattern_editor.h"

namespace ember {

void EditorCollectionUnit::SetUp(const Sprite* picture, const std::string& spawnName) {
  // Replaces the whole record, so the other values return to their defaults.
  Data = {.SpawnName = spawnName};
  Avatar->sprite = picture;
  Avatar->SetNativeSize();
  TxtName->text = spawnName;
}

void EditorCollectionUnit::OnSelected() {
  WavePatternEditor::Instance->SetCurrentUnit(*this);
  selected->SetActive(true);
}

}  // namespace ember
