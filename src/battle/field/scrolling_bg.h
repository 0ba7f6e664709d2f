// The backdrop of a battle: the endless picture of its sector, the decorations that drift over it
// and that sector's effects. It draws only on the cosmetic generator.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "data/records/game_type.h"
#include "data/tables/tables.h"
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

namespace ember {

inline constexpr int kSectorCount = 8;

class ScrollingBg : public Component {
 public:
  // The sector of a battle of that kind, from 0; `otherwise` for a kind of battle that has none.
  static int SectorOf(GameType type, int level, int bossNumber, int otherwise = 0);
  // That of the chosen battle.
  static int SectorOfBattle(int otherwise = 0);

  Ref<TiledRenderer> bg;
  std::array<const Sprite*, kSectorCount> lsRawBg{};
  std::vector<const Sprite*> bgObjects;
  // What the meteor of the belt wears while it drifts behind the fight, so that it never passes for
  // a live one. It wears its own picture again when it goes back to the pool.
  const Sprite* meteorLook = nullptr;
  Color meteorColor{1};
  Ref<Object> bgSpawnField;
  std::array<Ref<Object>, kSectorCount> effects;  // Inactive; any may be missing.
  int index = 0;
  float moveSpeed = 0;  // Pictures for each physics step. Only the last sector keeps the scene's.
  float texHeight = 1920;
  float xOffset = 0;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void StartSceneEffects();
  void SortDecorations(const ListMapConfig& mapConfig);
  void PlaceAtOnce(const std::vector<MapConfig>& layer);
  void DriftMeteor();
  void StartMiddleLayer();
  Routine MiddleLayerSequence();
  void Place(const MapConfig& decoration, float height);
  Vec2 ScaleOf(const MapConfig& decoration) const;
  void Drift(Object& drifter, float speed, float belowField,
             std::function<void()> beforeRecycling = nullptr);

  std::vector<MapConfig> layer1;
  std::vector<MapConfig> layer2;  // The middle layer.
  const Sprite* lastSprite_ = nullptr;
  float tempPos = 0;  // Added to the height of a decoration with a fixed x.
  int sortingOrderlayer2Count = 0;
};

}  // namespace ember
