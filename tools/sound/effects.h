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
  bool loop;          // played as a looping effect: must join end to start
  double trimDb = 0;  // against the common effect level, for sounds that read quiet
};

std::vector<EffectDef> effectDefs();

// Music: the looping background tune and the level-complete fanfare.
Buffer backgroundMusic();
Buffer levelCompleteFanfare();

}  // namespace snd
