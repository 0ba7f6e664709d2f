// Layers sort objects into kinds for collisions and ray casts. The game names its own:
//
//   inline constexpr Layer kEnemyUnit{3};
#pragma once

#include <cstdint>
#include <initializer_list>

namespace ember {

enum class Layer : uint8_t { Default = 0 };

inline constexpr int kLayerCount = 16;

class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) Add(layer);
  }

  static constexpr LayerMask All() {
    LayerMask all;
    all.bits_ = ~0u;
    return all;
  }

  constexpr void Add(Layer layer) { bits_ |= Bit(layer); }
  constexpr bool Has(Layer layer) const { return (bits_ & Bit(layer)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }

 private:
  static constexpr uint32_t Bit(Layer layer) { return 1u << static_cast<uint32_t>(layer); }

  uint32_t bits_ = 0;
};

}  // namespace ember
