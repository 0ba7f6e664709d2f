// Where a laser stands between the order to fire and its burning. An order comes on after a start
// of half a second, which the beam's animation plays, and while the order stands a new start
// begins as each one ends. Stopping lets a start that is under way still switch the beam on (the
// pulses rely on it); putting the beam out calls that start off as well.
#pragma once

namespace ember {

class LaserFiring {
 public:
  enum class Start {
    None,
    Due,       // Ordered: a start begins at the beam's next frame.
    UnderWay,  // Ordered, and starting.
    Lapsing,   // Stopped while starting: it comes on all the same when the start ends.
  };

  Start StartStage() const { return start_; }
  bool IsOrdered() const { return start_ == Start::Due || start_ == Start::UnderWay; }
  bool IsBurning() const { return burning_; }

  void Order();
  // At the beam's frame: true when a start begins now, which the beam then plays.
  bool BeginStart();
  // The start has ended: the beam burns.
  void Ignite();
  // The beam's animation may switch it on at any time.
  void Light() { burning_ = true; }
  void Stop();
  void PutOut();

 private:
  Start start_ = Start::None;
  bool burning_ = false;
};

}  // namespace ember
