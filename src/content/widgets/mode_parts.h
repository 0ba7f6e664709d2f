// What the screens that lead into a battle have in common.
#pragma once

#include <vector>

#include "content/widgets/reward_slot.h"
#include "screens/modes/difficulty_buttons.h"

namespace ember {

// By GameMode, and by the stars of a level.
inline constexpr std::array<const char*, kGameModeCount> kDifficultyNames = {"Easy", "Hard",
                                                                             "Hell"};
inline constexpr std::array<const char*, 3> kMissionNames = {
    "Clear the level", "Destroy every enemy", "Keep 80% of your hull"};

// Makes the object float up and down about where it stands.
void AddHover(Object& object, float height, float period);

// While the picture is tinted black for being locked, a cold light plays over it and hints at what
// it shows.
void AddLockedSheen(Image& picture);

// A small caption between two rules.
void AddHeading(Object& parent, std::string caption, const Placement& placement);

// Three cards side by side, named after the difficulties. Each has room below its caption when
// the row is more than 100 high.
std::vector<ButtonWidget> AddDifficultyRow(Object& parent, const Placement& placement,
                                           DifficultyButtons& covers);

// Hidden slots leave no gap, and the rest stay in the middle.
std::vector<Ref<RewardItem>> AddRewardRow(Object& parent, const Placement& placement, int slots);

// Where a mode's panel shows its boss or its stage: a band in the middle of the room that is left
// above its controls.
Object& AddShowcase(Object& content, float controlsHeight);

// The arrows at the sides of something that is paged through, named "Previous" and "Next".
struct PagingArrows {
  ButtonWidget previous;
  ButtonWidget next;
};

PagingArrows AddPagingArrows(Object& parent);

// A lock and a text that says what opens it, along the bottom of the parent.
Object& AddLockNotice(Object& parent);

// The main action of a mode's panel, named "Go".
ButtonWidget AddGoButton(Object& parent);

}  // namespace ember
