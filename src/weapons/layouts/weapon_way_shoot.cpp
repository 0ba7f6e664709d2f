/*
 * Rewrites the muzzle list of a bullet pattern from small tables keyed by class letter. Each
 * ChangeShip hands its table to one shared helper, which mirrors the paired muzzles and sets the
 * volley to a single bullet. Ship2WayShoot restyles the laser line as well, and Ship3WayShoot
 * derives its number of missile volleys from the letter, but only when the helper has found that
 * letter.
 */
#include "weapons/layouts/weapon_way_shoot.h"

#include <initializer_list>
#include <vector>

#include "weapons/beams/laser_beam.h"
#include "weapons/patterns/bullet_pattern.h"

namespace ember {
namespace {

struct Layout {
  std::string_view letter;
  std::vector<Vec2> pairs;  // The right one of each two muzzles.
  std::vector<Vec2> singles = {};
};

// False for a letter that is not listed.
bool LayOut(BulletPattern& weapon, std::string_view letter, std::initializer_list<Layout> layouts) {
  const Layout* layout = std::ranges::find(layouts, letter, &Layout::letter);
  if (layout == layouts.end()) return false;
  std::vector<Vec2>& muzzles = weapon.MuzzlePositions;
  // Cleared only once the letter is found, so an unlisted one keeps the muzzles it had.
  muzzles.clear();
  // {0.3, -0.55} also yields {-0.3, -0.55}. A muzzle on the axis belongs in `singles`, since here
  // it would be doubled.
  for (const Vec2 right : layout->pairs)
    muzzles.insert(muzzles.end(), {right, {-right.x, right.y}});
  muzzles.insert(muzzles.end(), layout->singles.begin(), layout->singles.end());
  // One bullet per muzzle and volley, so the two pairs and one single of Ship1WayShoot's "A" make
  // five muzzles.
  weapon.TotalBullets = weapon.NumSimultaneousBullets = 1;
  return true;
}

// Every look ends in magenta.
struct LaserLook {
  std::string_view letter;
  float width;
  Color startColor;
  float startAlpha;
  float endAlpha;
};
constexpr LaserLook kLaserLooks[] = {
    {"D", 0.8f, beam_colors::kYellow, 0.5f, 0.5f},
    {"C", 0.4f, beam_colors::kYellow, 1, 1},
    {"A", 0.9f, beam_colors::kBlue, 0.2f, 0.5f},
    {"S", 1.0f, beam_colors::kGreen, 0.2f, 0.5f},
};

void Dress(LineRenderer& line, std::string_view letter) {
  const LaserLook* look = std::ranges::find(kLaserLooks, letter, &LaserLook::letter);
  // A letter without a look, such as "B", leaves the line's width and gradient alone.
  if (look == std::end(kLaserLooks)) return;
  line.SetWidth(look->width);
  line.gradient = {.colors = {{0, look->startColor}, {1, beam_colors::kMagenta}},
                   .alphas = {{0, look->startAlpha}, {1, look->endAlpha}}};
}

}  // namespace

void Ship1WayShoot::ChangeShip(std::string_view className, BulletPattern& weapon, LaserBeam*) {
  LayOut(weapon, className,
         {{"D", {{0.3f, -0.55f}}},
          {"C", {{0.3f, -0.55f}}, {{0, -0.6f}}},
          {"B", {{0.35f, -0.55f}, {0.6f, -0.77f}}},
          {"A", {{0.35f, -0.55f}, {0.6f, -0.77f}}, {{0, 0}}}});
}

void Ship2WayShoot::ChangeShip(std::string_view className, BulletPattern& weapon,
                               LaserBeam* laser) {
  // The laser is optional, and its look is chosen apart from the muzzles, from a table of its own.
  if (laser != nullptr) Dress(*laser->lineRenderer, className);
  LayOut(weapon, className,
         {{"D", {{0.4f, -0.6f}}},
          {"C", {{0.4f, -0.6f}}},
          {"A", {{0.4f, -0.6f}}},
          {"S", {{0.4f, -0.4f}}}});
}

void Ship3WayShoot::ChangeShip(std::string_view className, BulletPattern& weapon, LaserBeam*) {
  // The position in "DCBA" gives the count: "D" is at 0 and gets 1, "A" is at 3 and gets 4. The
  // result must be checked first, because a failed find is npos, which becomes -1 as an int and
  // would leave 0 volleys.
  const bool listed = LayOut(weapon, className,
                             {{"D", {{0.4f, -0.55f}}},
                              {"C", {{0.19f, -0.55f}}},
                              {"B", {{0.19f, -0.55f}}},
                              {"A", {{0.19f, -0.55f}}}});
  // One more volley of missiles with each class.
  if (listed) weapon.TotalRockets = static_cast<int>(std::string_view("DCBA").find(className)) + 1;
}

void Ship6WayShot::ChangeShip(std::string_view className, BulletPattern& weapon, LaserBeam*) {
  LayOut(weapon, className,
         {{"D", {}, {{0, 0}}},
          {"C", {{0.3f, 0}}, {{0, -0.15f}}},
          {"B", {{0.35f, 0}, {0.6f, -0.5f}}},
          {"A", {{0.35f, 0}, {0.6f, -0.5f}}, {{0, 0.5f}}}});
}

}  // namespace ember
