// Every notification that one part of the game posts to another, with its payload.
#pragma once

#include <string>
#include <string_view>

#include "data/records/player_data.h"
#include "data/records/reward_info.h"
#include "engine/core/notification.h"

namespace ember {

struct Sprite;

// The two kinds of equipment, which are also the first letters of their icons.
inline constexpr std::string_view kWeaponKind = "w";
inline constexpr std::string_view kArmourKind = "a";

// Something was granted. Equipment comes with its kind.
inline constexpr Notification<const RewardInfo&> kExposeReward{"ExposeReward"};
inline constexpr Notification<const EquipData&, std::string_view> kExposeEquip{"ExposeEquip"};
// The currencies need redrawing.
inline constexpr Notification<> kSetPlayerInfoUI{"SetPlayerInfoUI"};

// Fills the message or the reward dialog: the text, isYesNo, isStatus.
inline constexpr Notification<const std::string&, bool, bool> kShowMessage{"ShowMessage"};
inline constexpr Notification<const std::string&, bool, bool> kShowReward{"ShowReward"};
// The frame, the avatar, isActive.
inline constexpr Notification<const Sprite*, const Sprite*, bool> kAddAvatarMessage{
    "AddAvatarMessage"};
// The names of the frame and of the avatar, and the amount.
inline constexpr Notification<const std::string&, const std::string&, const std::string&>
    kAddAvatarReward{"AddAvatarReward"};

// The back key, on the revive offer, the evolution dialog, its confirmation and the upgrade dialog.
inline constexpr Notification<> kCloseMessage{"CloseMessage"};
inline constexpr Notification<> kHide{"Hide"};
inline constexpr Notification<> kOnButtonOk{"OnButtonOk"};
inline constexpr Notification<> kOnCloseButton{"OnCloseButton"};

inline constexpr Notification<> kShowRate{"ShowRate"};
inline constexpr Notification<> kShowDailyGift{"ShowDailyGift"};
// The equipment box has finished opening.
inline constexpr Notification<> kOpenGift{"open_gift"};

}  // namespace ember
