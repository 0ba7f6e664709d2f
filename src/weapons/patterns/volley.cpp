#include "weapons/patterns/volley.h"

#include <algorithm>

namespace ember {

Volley::Volley(const Plan& plan) : plan_(plan), place_(plan.sweepStart), over_(plan.total <= 0) {
  plan_.perBatch = std::max(plan_.perBatch, 1);
}

bool Volley::Next(BulletBatch& batch) {
  if (over_) return false;
  batch.ListBullets.clear();
  batch.BatchDelay = plan_.batchDelay;
  if (plan_.sweepStep == 0) {
    FillFan(batch.ListBullets);
  } else {
    FillSweep(batch.ListBullets);
  }
  // A sweep always gets past its first batch, however short its time.
  const bool timed = plan_.sweepStep == 0 || placed_ > 0;
  placed_ += plan_.perBatch;
  over_ = placed_ >= plan_.total || (timed && OutOfTime());
  return true;
}

// Pairs from the inside out, and then the middle one, which comes on top of the total.
void Volley::FillFan(std::vector<Bullet>& bullets) const {
  const bool hasMiddle = plan_.perBatch % 2 != 0;
  const int flanking = std::min(plan_.perBatch - hasMiddle, plan_.total - placed_);
  for (int i = 0; i < flanking; ++i) bullets.push_back({(i / 2 + 1) * (i % 2 == 0 ? 1 : -1)});
  if (hasMiddle) bullets.push_back({0});
}

// One place of the ring is skipped between batches.
void Volley::FillSweep(std::vector<Bullet>& bullets) {
  place_ = Wrapped(place_);
  for (int left = std::min(plan_.perBatch, plan_.total - placed_); left > 0; --left) {
    bullets.push_back({place_});
    place_ = Wrapped(place_ + plan_.sweepStep);
  }
  place_ += plan_.sweepStep;
}

int Volley::Wrapped(int place) const {
  if (plan_.sweepStep > 0 && place >= plan_.total) return place - plan_.total;
  if (plan_.sweepStep < 0 && place < 0) return place + plan_.total;
  return place;
}

bool Volley::OutOfTime() const {
  return plan_.duration > 0 && plan_.duration <= plan_.batchDelay * static_cast<float>(placed_);
}

}  // namespace ember
