// The rest of the game indexes the saved records unchecked, so they are checked once, as they load.
// Short lists are padded, an index that points outside its list goes back to its fresh value with a
// log line, and everything else is kept.
#pragma once

namespace ember {

struct GameData;
struct ListQuestInfo;
struct PlayerData;

void Repair(PlayerData& player);
void Repair(GameData& progress, const ListQuestInfo& dailyQuests,
            const ListQuestInfo& achievements);

}  // namespace ember
