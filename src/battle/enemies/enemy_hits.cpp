// How a BaseEnemy is hit, and what its death does: the kill, the score, the effect, the quest
// counts and the drop. The way back to the pool is SelfDestroy, in base_enemy.cpp.

#include <algorithm>
#include <array>

#include "battle/enemies/base_enemy.h"
#include "battle/game_controller.h"
#include "battle/layers.h"
#include "battle/unit_controller.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/saves/quest_counters.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "engine/core/log.h"
#include "screens/hud/game_ui.h"
#include "screens/modes/endless_ui_mode.h"
#include "weapons/bullets/base_bullet.h"
#include "weapons/bullets/projectile.h"
#include "weapons/effects/effect_controller.h"
#include "weapons/shots/vly_bullet.h"
#include "weapons/targets.h"

namespace ember {
namespace {

using namespace enemy_id;

constexpr float kHealthBarTime = 0.5f;
constexpr float kBlastScalePerId = 0.3f;
constexpr int kLastBoss = kFirstBoss + 7;

constexpr std::array kHeavyKinds{kBomber, kCruiser, kFortress};

}  // namespace

void BaseEnemy::OnTriggerEnter(Collider& other) {
  if (!IsAlive() || !IsInStage()) return;
  const Object& touching = *other.object;
  if (touching.tag == tags::kBullet) {
    if (auto* bullet = touching.Get<BaseBullet>()) TakeBullet(*bullet);
  } else if (touching.tag == tags::kBullets) {
    if (auto* bullet = touching.Get<VlyBullet>()) TakeBullet(*bullet);
  }
}

void BaseEnemy::TakeBullet(BaseBullet& bullet) {
  const Vec2 here = Position();
  const Vec2 impact = bullet.Position();
  if (TakeHit(bullet)) EffectController::ShowExplosionEffect(impact);
  if (bullet.isParticalBullet) {
    EffectController::ShowExplosionEffect(here, bullet.impactBullet);
  } else if (bullet.isB3) {
    Log("B3");
    EffectController::ShowExplosionEffect(impact, "BeamIn");
  }
}

void BaseEnemy::TakeBullet(VlyBullet& bullet) {
  if (bullet.isEnemy) return;
  const Vec2 below = Position() - Vec2(0, 1);
  TakeHit(bullet);
  Log("forward:{}, {}", object->Up().x, object->Up().y);
  // Kinds and bosses are numbered from small to large; a twin gun's number says nothing of its
  // size.
  const int size = Data.ID <= kLastBoss ? Data.ID : kBomber;
  EffectController::ShowExplosionEffect(below, {}, static_cast<float>(size) * kBlastScalePerId);
}

bool BaseEnemy::TakeHit(Projectile& bullet) {
  OnHit(bullet.damage, false);
  if (bullet.pierces) return false;
  bullet.Leave();
  return true;
}

void BaseEnemy::OnHit(float damage, bool isBoss) { UpdateHP(-damage, isBoss); }

void BaseEnemy::UpdateHP(float value, bool /*isBoss*/) {
  const bool lived = Data.CurrentHP > 0;
  Data.CurrentHP += value;
  if (healthBarImg && Data.HP > 0) {
    KillTweens(*healthBarImg);
    Common::LoadImageBar(*healthBarImg, Clamp01(Data.CurrentHP / Data.HP), kHealthBarTime);
  }
  if (Data.CurrentHP <= 0) {
    if (lived || IsActive) Die();
  } else if (value < 0) {
    onHurt();
  }
}

void BaseEnemy::Die() {
  StopAllRoutines();
  CancelInvoke();
  if (GameController* game = GameController::Instance) {
    if (Data.ID != kBeamDiver) ++game->EnemyPlayerKill;
    // The guns and minions of a boss must neither spoil the star nor stand in for a fugitive.
    if (Data.ID != kBeamDiver && !isOfWave) ++game->AllEnemyCount;
    game->gameUI->UpdateScore(game->Game.Score, GameUI::kKillScore, 0);
  }
  DealthEffect();
  QuestCounters::CheckMission(QuestEvent::EnemyDestroyed, 1);
  QuestCounters::CheckAchievement(QuestEvent::EnemyDestroyed, 1);
  UnitController::Instance->CheckForDrop(*object);
  const Global& global = *Global::Instance;
  if (global.Type == GameType::Endless) EndLessUIMode::CheckMission(2 * global.EndlessMode, 1);
  SelfDestroy();
}

// The picture "3-1" dies in the effect "DeathImpact3".
void BaseEnemy::DealthEffect() {
  const size_t dash = Data.IdSprite.find('-');
  if (dash == std::string::npos) return;
  std::string effect = "DeathImpact";
  effect.append(Data.IdSprite, 0, dash);
  EffectController::ShowExplosionEffect(Position(), effect);
  PlaySound(std::ranges::count(kHeavyKinds, Data.ID) > 0 ? &UISfxController::Sfx_Explosion3
                                                         : &UISfxController::Sfx_Explosion1);
}

}  // namespace ember
