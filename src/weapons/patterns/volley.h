// Lays out one volley of a bullet pattern, a batch at a time.
#pragma once

#include <vector>

namespace ember {

struct Bullet {
  int Order = 0;  // How many steps it lies from the pattern's axis.
};

// The bullets that leave in one frame, and the pause after them.
struct BulletBatch {
  std::vector<Bullet> ListBullets;
  float BatchDelay = 0;
};

class Volley {
 public:
  struct Plan {
    int perBatch = 1;  // Less counts as 1.
    int total = 1;
    float batchDelay = 0;
    float duration = 0;  // Above 0, cuts the volley short.
    // With a step of 0 each batch is a symmetric fan. With any other the bullets sweep round a ring
    // of `total` places.
    int sweepStep = 0;
    int sweepStart = 0;
  };

  explicit Volley(const Plan& plan);

  // Refills `batch`. False when the volley is over.
  bool Next(BulletBatch& batch);

 private:
  void FillFan(std::vector<Bullet>& bullets) const;
  void FillSweep(std::vector<Bullet>& bullets);
  int Wrapped(int place) const;
  bool OutOfTime() const;

  Plan plan_;
  int place_;
  int placed_ = 0;
  bool over_;
};

}  // namespace ember
