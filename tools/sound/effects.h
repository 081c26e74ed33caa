// The catalogue of Bloom's synthesised sounds.
#pragma once

#include <string>
#include <vector>

#include "dsp.h"

namespace snd {

struct EffectDef {
    std::string name;    // file name in the asset folder
    std::string source;  // the game source that plays it
    Buffer (*render)(Rng&);
    bool loop;           // played as a looping effect: must join end to start
};

std::vector<EffectDef> effectDefs();

// Music: the looping background tune and the level-complete fanfare.
Buffer backgroundMusic();
Buffer levelCompleteFanfare();

}  // namespace snd
