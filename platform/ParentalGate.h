#pragma once
// The grown-ups' gate before anything leaves the game (a web page, the
// photo shared): three digits written out in words, "seven, two, five", to
// tap on a number pad. A child who cannot read yet has one chance in a
// thousand of tapping them by luck; a new number is drawn every time. A
// wrong number closes the gate, and three wrong numbers in a row keep it
// shut for a minute. Closing it unanswered is no wrong answer.
#include <array>
#include <random>
#include <string>

namespace platform {

class ParentalGate {
 public:
  static constexpr int kDigits = 3;
  static constexpr int kWrongBeforeLock = 3;
  static constexpr double kLockSeconds = 60;
  enum class Answer { Waiting, Right, Wrong };

  explicit ParentalGate(uint32_t seed) : random_(seed) {}

  // Whether the gate may be shown at `now` (seconds of the host's clock).
  bool mayOpen(double now) const { return now >= lockedUntil_; }
  // Draws a new number and clears what was typed.
  void open();
  // One digit typed; the third says whether the number was right.
  Answer press(int digit, double now);

  const std::array<int, kDigits>& digits() const { return digits_; }
  int typed() const { return typed_; }
  // The number as the gate writes it: "seven, two, five".
  std::string words() const;
  // A digit's word: "zero" to "nine".
  static const char* word(int digit);

 private:
  std::mt19937 random_;
  std::array<int, kDigits> digits_{};
  int typed_ = 0;
  bool allRight_ = true;
  int wrongInARow_ = 0;
  double lockedUntil_ = -1;
};

}  // namespace platform
