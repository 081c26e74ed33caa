/*
 * Draws a number, judges it only once its third digit is in, and carries the count of wrong
 * numbers from one opening to the next until they start a timed lock.
 */
#include "platform/ParentalGate.h"

namespace platform {

const char* ParentalGate::word(int digit) {
  static const char* const kWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  return digit >= 0 && digit <= 9 ? kWords[digit] : "";
}

void ParentalGate::open() {
  std::uniform_int_distribution<int> digit(0, 9);
  for (int& d : digits_) d = digit(random_);
  typed_ = 0;
  allRight_ = true;
}

ParentalGate::Answer ParentalGate::press(int digit, double now) {
  if (typed_ >= kDigits) return Answer::Wrong;
  // An early mistake is only remembered here: press still answers Waiting until the third digit.
  allRight_ = allRight_ && digit == digits_[size_t(typed_)];
  if (++typed_ < kDigits) return Answer::Waiting;
  if (allRight_) {
    wrongInARow_ = 0;
    return Answer::Right;
  }
  if (++wrongInARow_ >= kWrongBeforeLock) {
    wrongInARow_ = 0;
    lockedUntil_ = now + kLockSeconds;
  }
  return Answer::Wrong;
}

std::string ParentalGate::words() const {
  std::string out;
  for (int d : digits_) out += (out.empty() ? "" : ", ") + std::string(word(d));
  return out;
}

}  // namespace platform
