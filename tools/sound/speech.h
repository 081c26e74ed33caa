// Spoken lines of the game: praise voices and level greetings.
#pragma once

#include <string>
#include <vector>

#include "dsp.h"

namespace snd {

struct SpeechDef {
    std::string name;
    std::string source;
    std::string text;
    int pitch;  // espeak-ng base pitch, 0..100
    int rate;   // words per minute
};

std::vector<SpeechDef> speechDefs();

// Speaks every line, in order, and returns 44.1 kHz mono buffers.
std::vector<Buffer> speakAll(const std::vector<SpeechDef>& defs);

}  // namespace snd
