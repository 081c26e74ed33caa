// Spoken lines of the game: praise voices and level greetings.
#pragma once

#include <string>
#include <vector>

#include "dsp.h"

namespace snd {

struct SpeechDef {
  std::string name;
  std::string source;
  std::string text;  // short and cheerful, ending in "!"
  double speed;      // 1 = the voice's own pace
  double rise;       // semitones the pitch climbs by the end of the line (cheers)
};

std::vector<SpeechDef> speechDefs();

// Speaks every line and returns 44.1 kHz mono buffers, trimmed, in order.
// Throws with a readable message when the speech synthesiser is missing.
std::vector<Buffer> speakAll(const std::vector<SpeechDef>& defs);

}  // namespace snd
