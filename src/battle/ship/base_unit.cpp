/*
 * SetUp copies the record, fills the hit points and builds the bullet patterns that Attack later
 * fires by index. StartToMove wakes the unit after a short delay, and from then on Update turns it
 * each frame. Damage goes from OnHit to UpdateHP, which also feeds the health bar and, in a duel,
 * the link.
 */
#include "battle/ship/base_unit.h"

#include "battle/field/ui_controller.h"
#include "battle/game_controller.h"
#include "battle/layers.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/shared/common.h"
#include "data/shared/utility.h"
#include "data/state/global.h"
#include "screens/hud/game_ui.h"
#include "weapons/patterns/bullet_pattern.h"
#include "weapons/patterns/bullet_patterns_controller.h"

namespace ember {
namespace {

constexpr float kHealthBarTime = 0.5f;
constexpr float kArrivalTime = 0.1f;
constexpr float kWakeDelay = 0.02f;

}  // namespace

void BaseUnit::SetUp(const BaseUnitData& data) {
  Data = data;
  // Whatever CurrentHP the record carried, the unit starts full.
  Data.CurrentHP = Data.HP;
  squat = NamesOf(Data.SquadState).Split().at(static_cast<size_t>(Data.SquadState));

  for (const std::string& name : Data.Weapons) {
    if (name.empty()) continue;
    // An empty or unknown name adds no entry, so Attack's index counts the patterns found, not the
    // places in Weapons.
    if (BulletPattern* pattern = AddBulletPattern(name)) bulletPatterns.emplace_back(pattern);
  }
  const std::string& name = Data.BulletPattern;
  // The single pattern is a fallback: any entry in Weapons, even an empty name, rules it out.
  if (!Data.Weapons.empty() || name.empty() || name == BulletPatternsController::kNoPattern) return;
  if (BulletPattern* pattern = AddBulletPattern(name)) {
    // These replace the copied settings on this unit's own copy; the registered pattern stays as
    // it was.
    pattern->BulletID = Data.BulletID;
    pattern->BulletSpeed = Data.BulletSpeed;
    pattern->FireRate = Data.FireRate;
    bulletPatterns.emplace_back(pattern);
  }
}

BulletPattern* BaseUnit::AddBulletPattern(std::string_view name) {
  BulletPatternsController* registry = BulletPatternsController::Instance;
  // A missing registry is handled like an unknown name: reported, with null returned.
  const BulletPattern* source = registry != nullptr ? registry->FindPattern(name) : nullptr;
  if (source != nullptr) return &AddBulletPattern(*source);
  LogFailure("There is no bullet pattern named \"{}\"", name);
  return nullptr;
}

BulletPattern& BaseUnit::AddBulletPattern(const BulletPattern& source) {
  auto& copy = object->AddChild(source.object->name).Add<BulletPattern>();
  Utility::CopyComponent(source, copy);
  return copy;
}

void BaseUnit::Attack(int index) {
  if (index >= 0 && index < std::ssize(bulletPatterns)) bulletPatterns[index]->Fire(Data.FireDelay);
}

void BaseUnit::StartToMove(const PathAsset* /*path*/, int /*currentWave*/, int /*index*/) {
  RunTimed(Arrive());
}

Routine BaseUnit::Arrive() {
  co_await Seconds(kArrivalTime);
  Invoke(&BaseUnit::WakeUp, kWakeDelay);
}

void BaseUnit::SelfDestroy() {
  Log("Player deathhhh");
  Time::SetScale(1);
  IsActive = false;
  // On this layer it touches nothing, and hiding the body also hides the drones that hang under
  // it.
  object->layer = layers::kGameplay;
  AvataObj->SetActive(false);
}

void BaseUnit::UpdateHP(float value) {
  GameController& battle = *GameController::Instance;
  if (battle.State() != GameState::IsPlaying) return;
  Data.CurrentHP += value;
  if (battle.gameUI) {
    Common::LoadImageBar(*battle.gameUI->HealthBars, HealthFraction(), kHealthBarTime);
  }
  if (Global::Instance->isMultiPlayer) battle.SendHPData(HealthFraction());
}

void BaseUnit::OnHit(float damage, BaseUnit* /*attacker*/) {
  // The sound plays even when UpdateHP then ignores the hit.
  PlaySound(&UISfxController::Sfx_HitBullet);
  UpdateHP(-damage);
}

bool BaseUnit::IsInStage() const { return UIController::Playfield().Contains(Position()); }

void BaseUnit::Update() {
  if (!IsActive) return;
  if (LookAt == MoveOrientation::Target && Target) FaceAwayFrom(Target->Position());
  // Facing away from the last position is facing along the path. A unit that has not moved keeps
  // its heading, since there is no direction to take from a single point.
  if (LookAt == MoveOrientation::Path && Position() != lastPos) FaceAwayFrom(lastPos);
  lastPos = Position();
}

void BaseUnit::FaceAwayFrom(Vec2 point) {
  object->SetLocalRotation(Utility::GetAngleBetweenPos(Position(), point) + 180);
}

}  // namespace ember
