/*
 * Builds and moves the scenery behind a battle. Awake picks the sector, sets its backdrop and
 * sorts its decorations into two layers; the sector then decides whether a layer is placed at
 * once, sent in by a repeating timer, or both. Placed pieces and the meteor come from the object
 * pool, sink at a steady speed and are recycled below the playfield. The backdrop stays where it
 * is: FixedUpdate shifts its texture offset instead.
 */
#include "battle/field/scrolling_bg.h"

#include <algorithm>

#include "battle/field/ui_controller.h"
#include "battle/layers.h"
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "weapons/meteorite.h"
#include "weapons/object_pool.h"

namespace ember {
namespace {

constexpr int kLevelsPerSector = 10;
constexpr int kShatterBelt = 1;
constexpr int kIronGrave = 6;
constexpr int kEmberHeart = 7;

// The sectors whose middle layer comes round again and again.
struct Procession {
  int sector;
  float firstAfter;
  float every;
};
// Times are in seconds: sector 4 sends its layer in after 2, 14, 26 and so on. The layer of
// kIronGrave is also placed whole in Awake, so the rounds listed here are its repeats.
constexpr Procession kProcessions[] = {{4, 2, 12}, {kIronGrave, 20, 80}, {kEmberHeart, 2, 12}};

// The entries of MapConfig::info.
enum Info { kHeight, kXOrPause, kPlacement = 3, kInfoSize };
enum Placement { kFixedX, kRandomX };

constexpr float kScrollPixelsPerSecond = 160;
constexpr float kEntryHeight = 10;
constexpr float kIronGraveExtraHeight = 10;
constexpr float kDecorationOverrun = 10;
constexpr float kMeteorHeight = 20;
constexpr float kMeteorSpeed = 4;
constexpr float kMeteorOverrun = 30;
// The number of sorting orders that scenery may use before it would reach the weather.
constexpr int kSceneryOrders = orders::kWeather - orders::kScenery;

bool HasSector(GameType type) {
  return type == GameType::Campaign || type == GameType::Boss || type == GameType::Endless;
}

bool OnLayer(const MapConfig& decoration, char digit) {
  const auto has = [&](std::string prefix) {
    return decoration.name.find(prefix + digit) != std::string::npos;
  };
  // Both spellings occur, with and without the space. "M2_Layer 2_4" is on layer 2 because of the
  // digit right after "Layer ", not because of the "M2".
  return has("Layer") || has("Layer ");
}

float AnywhereAcross() { return UIController::ScreenSize().x * (CosmeticRandom().Value() - 0.5f); }

}  // namespace

// Campaign levels count from 1, so levels 1 to 10 give sector 0 and level 11 gives sector 1. An
// endless battle uses its level as the sector directly. The clamp keeps the result a valid index
// into the sector arrays: campaign level 95 would give 9, and becomes 7.
int ScrollingBg::SectorOf(GameType type, int level, int bossNumber, int otherwise) {
  int sector = otherwise;
  if (type == GameType::Campaign) sector = (level - 1) / kLevelsPerSector;
  if (type == GameType::Boss) sector = bossNumber - 1;
  if (type == GameType::Endless) sector = level;
  return std::clamp(sector, 0, kSectorCount - 1);
}

int ScrollingBg::SectorOfBattle(int otherwise) {
  const Global& global = *Global::Instance;
  return SectorOf(global.Type, global.Level(), global.BossNumber, otherwise);
}

void ScrollingBg::Awake() {
  index = SectorOfBattle(index);
  Log("index:{}", index);
  bg->sprite = lsRawBg[index];
  // Other kinds of battle still get a backdrop and decorations, but no effects. The timers started
  // here first read layer2 after at least 2 seconds, by which time SortDecorations has filled it.
  if (HasSector(Global::Instance->Type)) StartSceneEffects();

  SortDecorations(LevelDataController::Instance->lsBackgroundConfig.Maps[index]);
  if (index == kShatterBelt) PlaceAtOnce(layer1);
  if (index == kIronGrave) PlaceAtOnce(layer2);
}

// The names count the backdrop as the first layer.
void ScrollingBg::SortDecorations(const ListMapConfig& mapConfig) {
  for (const MapConfig& decoration : mapConfig.MapIndex) {
    // Place and the sequence index the numbers without a check, so an entry with fewer than four
    // must not get into a layer.
    if (decoration.info.size() < kInfoSize) {
      LogFailure("The decoration \"{}\" lacks some of its numbers", decoration.name);
    } else if (OnLayer(decoration, '2')) {
      layer1.push_back(decoration);
    } else if (OnLayer(decoration, '3')) {
      layer2.push_back(decoration);
    }
  }
}

void ScrollingBg::PlaceAtOnce(const std::vector<MapConfig>& layer) {
  for (const MapConfig& decoration : layer) Place(decoration, decoration.info[kHeight]);
}

void ScrollingBg::StartSceneEffects() {
  if (effects[index]) effects[index]->SetActive(true);
  if (index == kShatterBelt) DriftMeteor();
  for (const auto [sector, firstAfter, every] : kProcessions) {
    if (sector == index) InvokeRepeating(&ScrollingBg::StartMiddleLayer, firstAfter, every);
  }
}

void ScrollingBg::Start() {
  Log("Scroll background");
  // At a texHeight of 1920 this is 160 / 1920, a twelfth of the picture each second, so one round
  // takes 12 seconds.
  if (index != kEmberHeart) moveSpeed = Time::kFixedDelta * kScrollPixelsPerSecond / texHeight;
}

void ScrollingBg::FixedUpdate() {
  Vec2& offset = bg->offset;
  offset.y += moveSpeed;
  // Taking off 1 rather than resetting to 0 keeps the overshoot, so the scroll does not jerk. The
  // x offset alternates at each wrap: from 0 with an xOffset of 0.5 it goes to 0.5, then back to
  // 0.
  if (offset.y >= 1) offset = {xOffset - offset.x, offset.y - 1};
}

void ScrollingBg::DriftMeteor() {
  auto* meteor = ObjectPool::Spawn<Meteorite>("Meteorite", bgSpawnField,
                                              Vec2(AnywhereAcross(), kMeteorHeight));
  if (meteor == nullptr) return;
  SpriteRenderer* picture = meteor->AvatarSprite;
  if (picture == nullptr || meteorLook == nullptr) {
    Drift(*meteor->object, kMeteorSpeed, kMeteorOverrun);
    return;
  }
  const auto dress = [picture](const Sprite* sprite, Color color, int order) {
    picture->sprite = sprite;
    picture->color = color;
    picture->sortingOrder = order;
  };
  // The meteor's own look is captured here, before the last line dresses it. Dressing it first
  // would save the disguise, and the pool would get it back still disguised.
  Drift(*meteor->object, kMeteorSpeed, kMeteorOverrun,
        [dress, sprite = picture->sprite, color = picture->color, order = picture->sortingOrder] {
          dress(sprite, color, order);
        });
  dress(meteorLook, meteorColor, orders::kWeather - 1);  // In front of the slower scenery.
}

void ScrollingBg::StartMiddleLayer() {
  // Set only when the timer fires, so the pieces that Awake placed keep their configured height.
  // From then on a piece with a fixed x enters at 10 + 10 = 20.
  if (index == kIronGrave) tempPos = kIronGraveExtraHeight;
  StartRoutine(MiddleLayerSequence());
}

Routine ScrollingBg::MiddleLayerSequence() {
  Log("{}", layer2.size());
  for (size_t i = 0; i < layer2.size(); ++i) {
    // The wait comes before every piece but the first. Place reads the same number again as the x
    // of a piece with a fixed x.
    if (i > 0) co_await Seconds(layer2[i].info[kXOrPause]);
    Place(layer2[i], kEntryHeight);
  }
}

void ScrollingBg::Place(const MapConfig& decoration, float height) {
  auto* picture = ObjectPool::Spawn<SpriteRenderer>("BgObject", bgSpawnField);
  if (picture == nullptr) return;
  for (const Sprite* sprite : bgObjects) {
    // The search does not stop at a match, so the last matching sprite wins. With no match, the
    // sprite of the previous decoration is used again.
    if (sprite->name.find(decoration.name) != std::string::npos) lastSprite_ = sprite;
  }
  picture->sprite = lastSprite_;
  // Each new piece lies in front of the one before, until the count wraps round to the rearmost
  // order. Without the remainder, a long battle would lift scenery over the weather.
  picture->sortingOrder = orders::kScenery + sortingOrderlayer2Count++ % kSceneryOrders;
  picture->object->SetLocalScale(ScaleOf(decoration));

  const int placement = static_cast<int>(decoration.info[kPlacement]);
  if (placement == kRandomX) picture->SetPosition({AnywhereAcross(), height});
  if (placement == kFixedX) picture->SetPosition({decoration.info[kXOrPause], height + tempPos});
  Drift(*picture->object, decoration.speed, kDecorationOverrun);
}

// Two decorations span the field, and are stretched to span a squat screen too.
Vec2 ScrollingBg::ScaleOf(const MapConfig& decoration) const {
  if (decoration.name != "M2_Layer 2_4" && decoration.name != "M7_Layer 3_2") return Vec2(1);
  const bool stretched =
      DataController::Instance->screen_equal && (index == kShatterBelt || index == kIronGrave);
  return {stretched ? 2 : 1.4f, 1.4f};
}

void ScrollingBg::Drift(Object& drifter, float speed, float belowField,
                        std::function<void()> beforeRecycling) {
  // SpeedBased makes the number a speed rather than a duration, so pieces that start higher take
  // longer but sink no faster. The overrun lets tall pictures leave the screen before they are
  // recycled.
  TweenMoveY(drifter, UIController::Playfield().min.y - belowField, speed)
      .SpeedBased()
      .Ease(Ease::Linear)
      .OnComplete(*this, [&drifter, beforeRecycling = std::move(beforeRecycling)] {
        if (beforeRecycling) beforeRecycling();
        ObjectPool::Recycle(drifter);
      });
}

}  // namespace ember
