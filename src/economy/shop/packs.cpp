/*
 * Turns a pack into a list of named amounts, and that list into rewards to grant or text for a
 * question. The four helpers write the names that ToReward matches and ListText prints, so a name
 * changed in one place must be changed in the others.
 */
#include "economy/shop/packs.h"

#include <fmt/format.h>

namespace ember {
namespace {

MissonItemReward Gold(int number) { return {"Gold", number}; }
MissonItemReward Gems(int number) { return {"Diamond", number}; }
MissonItemReward Power(int number) { return {"UpPower", number}; }
MissonItemReward Rockets(int number) { return {"Rocket", number}; }

}  // namespace

RewardInfo MissonItemReward::ToReward() const {
  if (name == "Gold") return {RewardKind::Gold, number, name};
  if (name == "Diamond") return {RewardKind::Gems, number, name};
  // Both power-ups share one kind and are told apart by the reward's name: 5 "UpPower" become a
  // PowerUpItem reward of 5 named "PowerUp_2".
  if (name == "UpPower") return {RewardKind::PowerUpItem, number, "PowerUp_2"};
  if (name == "Rocket") return {RewardKind::PowerUpItem, number, "PowerUp_4"};
  // An unknown name gives a default reward and no error.
  return {};
}

std::vector<MissonItemReward> PackContents(Pack pack, int number) {
  // There is no default case, so a compiler can warn about a pack that is missing here.
  switch (pack) {
    case Pack::Gold:
      return {Gold(number)};
    case Pack::RecommentPack:
      return {Power(1), Rockets(1), Gold(9999), Gems(9)};
    case Pack::Rescue1:
      return {Power(1), Rockets(1), Gold(7500), Gems(5)};
    case Pack::Rescue2:
      return {Power(2), Rockets(2), Gold(15000), Gems(10)};
    case Pack::Rescue3:
      return {Power(5), Rockets(5), Gold(45000), Gems(15)};
    case Pack::WarPack:
      // The order matters to the player: ListText prints the items in it, and PackItemBuy grants
      // them in it.
      return {Power(15), Gems(25), Rockets(15)};
    case Pack::ImmortalPack:
      return {Power(45), Gems(75), Rockets(45)};
    case Pack::PowerPack:
      return {Power(10)};
    case Pack::PowerBigPack:
      return {Power(100)};
    case Pack::RocketPack:
      return {Rockets(10)};
    case Pack::RocketBigPack:
      return {Rockets(100)};
    case Pack::MonthlyPack:
      return {Gems(20)};
    case Pack::EndlessPack:
      return {Gems(80)};
    case Pack::Diamond:
      return {Gems(number)};
  }
  // Reached only by a value outside the enum, such as one cast from a number; it holds nothing.
  return {};
}

std::string ListText(std::span<const MissonItemReward> items) {
  std::string text;
  for (const MissonItemReward& item : items) {
    // The separator goes before each item but the first: one item gives "10 Rocket", two give "15
    // UpPower , 25 Diamond".
    text += fmt::format("{}{} {}", text.empty() ? "" : " , ", item.number, item.name);
  }
  return text;
}

}  // namespace ember
