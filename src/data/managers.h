// The persistent managers of the data layer, in the order in which they must wake.
#pragma once

namespace ember {

class Object;

// Gives `root` a child for each of LevelDataController, Global, DataController, SoundController,
// UISfxController, DataSetting and Languages. They are ready after their first frame.
void AddDataManagers(Object& root);

}  // namespace ember
