/*
 * Holds the stage of a start apart from the burning flag, so that either can change without the
 * other.
 */
#include "weapons/beams/laser_firing.h"

namespace ember {

void LaserFiring::Order() {
  if (start_ == Start::None) start_ = Start::Due;
  if (start_ == Start::Lapsing) start_ = Start::UnderWay;
}

bool LaserFiring::BeginStart() {
  if (start_ != Start::Due) return false;
  start_ = Start::UnderWay;
  return true;
}

void LaserFiring::Ignite() {
  burning_ = true;
  // Back to due, not none, so that a standing order gets its next start at the beam's next frame.
  if (start_ == Start::UnderWay) start_ = Start::Due;
  if (start_ == Start::Lapsing) start_ = Start::None;
}

void LaserFiring::Stop() {
  burning_ = false;
  if (start_ == Start::Due) start_ = Start::None;
  if (start_ == Start::UnderWay) start_ = Start::Lapsing;
}

void LaserFiring::PutOut() {
  burning_ = false;
  start_ = Start::None;
}

}  // namespace ember
