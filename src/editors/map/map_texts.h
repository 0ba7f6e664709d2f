// How the map editor writes values as text and reads them back. Whatever does not read gives
// nothing, and the caller supplies the default.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/fields.h"

namespace ember::MapEditorContent {

EMBER_ENUM(Game_Type, Campaign, Boss, Endless);
EMBER_ENUM(PathTypeEnum, Path, PathLoop, PathFollow);
EMBER_ENUM(BulletEnum, None, Shoot1, Shoot2);
// The kinds that the editor offers, by name; a group's `ID` is a place in the list plus 1. They are
// the kinds of enemy_id and then the bosses, so a new kind comes with no line here. The first five
// keep the names that levels have long been written with.
struct EnemyEnum {};
NameList NamesOf(EnemyEnum);
int KindCount(EnemyEnum);
EMBER_ENUM(PathEnum, None, Path1, Path2, Path3, Path4, Path5, Path6, Path7, Path8, Path9, Path10,
           Path11, Path12, Path13, Path14, Path15, Path16, Path17, Path18, Path19, Path20, Path21,
           Path22, Path23, Path24, Path25, Path26);
EMBER_ENUM(LoopEnum, None, Loop1, Loop2, Loop3, Loop4, Loop5, Loop6, Loop7, Loop8, Loop9, Loop10,
           Loop11, Loop12, Loop13, Loop14, Loop15, Loop16, Loop17, Loop18, Loop19);

// Both allow a sign, and blanks around the number.
std::optional<int> ReadInteger(std::string_view text);
std::optional<float> ReadDecimal(std::string_view text);

// 0.125 is "0.13" and 4 is "4.00".
std::string TwoDecimals(float value);
// Up to seven digits, without trailing zeros.
std::string ShortDecimal(float value);

// An exact name, or any integer.
std::optional<int> ReadNameOrNumber(const NameList& names, std::string_view text);
// A value without a name is written as its number.
std::string NameOf(const NameList& names, int value);
// Those of the values from 0.
std::vector<std::string> FirstNames(const NameList& names, int count);

}  // namespace ember::MapEditorContent
