/*
 * Holds the game's variables and ties them to names, to their first values and to the saved game.
 * The table of names and pointers serves both the lookup by name and the reset, so a variable
 * without a row there is missed by both. Unlock flags are reached by girl and level through a
 * second table of pointers to the same variables. Unlocking a level changes the variable and the
 * store together, while the sound switch is saved and loaded by separate calls.
 */
#include "GameState.h"

#include <cstdio>
#include <iterator>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Services.h"
#include "engine/Store.h"

// At these sizes each int and float converts to double and back without loss, which the first
// values and the reset depend on.
static_assert(sizeof(int) == 4 && sizeof(float) == 4, "the game state is 32-bit");

int MUSIC = 1;
int SELECTED_CHAR = 1;
int ONE_TIME_LOAD = 0;

// Level 1 starts open for each girl and the other four start locked.
int CHAR_1_UNLOCK_LVL_1 = 1, CHAR_1_UNLOCK_LVL_2 = 0, CHAR_1_UNLOCK_LVL_3 = 0, CHAR_1_UNLOCK_LVL_4 = 0,
    CHAR_1_UNLOCK_LVL_5 = 0;
int CHAR_2_UNLOCK_LVL_1 = 1, CHAR_2_UNLOCK_LVL_2 = 0, CHAR_2_UNLOCK_LVL_3 = 0, CHAR_2_UNLOCK_LVL_4 = 0,
    CHAR_2_UNLOCK_LVL_5 = 0;
int CHAR_3_UNLOCK_LVL_1 = 1, CHAR_3_UNLOCK_LVL_2 = 0, CHAR_3_UNLOCK_LVL_3 = 0, CHAR_3_UNLOCK_LVL_4 = 0,
    CHAR_3_UNLOCK_LVL_5 = 0;

int BRIDGE_LIPS = 1, BRIDGE_EYES = 1, BRIDGE_HAIR = 1, BRIDGE_EYEBROW = 1, BRIDGE_EYELASH = 5;
int BRIDGE_EYESHADOW = 0, BRIDGE_BLUZER = 0, BRIDGE_EARINGS = 0, BRIDGE_NECKLACE = 0;
int BRIDGE_TATOO = 0;

float hatFlagColor = 0, TiaraFlagColor = 0, DrawmaskGlagColor = 0, bracelateColorFlag = 0;
float HairFlagcolor = 0, DressFlagcolor = 0, nathdiColorFlag = 0, ShoeFlagColor = 0;

namespace {

using Slot = std::variant<int*, float*>;

// Every game variable with its name.
struct Variable {
  const char* name;
  Slot slot;
};

// Row i belongs with kFirstValues[i]. The variant takes int and float variables alike, and the
// pointers give the current value at each read.
const Variable kVariables[] = {
    {"MUSIC", &MUSIC},
    {"SELECTED_CHAR", &SELECTED_CHAR},
    {"ONE_TIME_LOAD", &ONE_TIME_LOAD},
    {"CHAR_1_UNLOCK_LVL_1", &CHAR_1_UNLOCK_LVL_1},
    {"CHAR_1_UNLOCK_LVL_2", &CHAR_1_UNLOCK_LVL_2},
    {"CHAR_1_UNLOCK_LVL_3", &CHAR_1_UNLOCK_LVL_3},
    {"CHAR_1_UNLOCK_LVL_4", &CHAR_1_UNLOCK_LVL_4},
    {"CHAR_1_UNLOCK_LVL_5", &CHAR_1_UNLOCK_LVL_5},
    {"CHAR_2_UNLOCK_LVL_1", &CHAR_2_UNLOCK_LVL_1},
    {"CHAR_2_UNLOCK_LVL_2", &CHAR_2_UNLOCK_LVL_2},
    {"CHAR_2_UNLOCK_LVL_3", &CHAR_2_UNLOCK_LVL_3},
    {"CHAR_2_UNLOCK_LVL_4", &CHAR_2_UNLOCK_LVL_4},
    {"CHAR_2_UNLOCK_LVL_5", &CHAR_2_UNLOCK_LVL_5},
    {"CHAR_3_UNLOCK_LVL_1", &CHAR_3_UNLOCK_LVL_1},
    {"CHAR_3_UNLOCK_LVL_2", &CHAR_3_UNLOCK_LVL_2},
    {"CHAR_3_UNLOCK_LVL_3", &CHAR_3_UNLOCK_LVL_3},
    {"CHAR_3_UNLOCK_LVL_4", &CHAR_3_UNLOCK_LVL_4},
    {"CHAR_3_UNLOCK_LVL_5", &CHAR_3_UNLOCK_LVL_5},
    {"BRIDGE_LIPS", &BRIDGE_LIPS},
    {"BRIDGE_EYES", &BRIDGE_EYES},
    {"BRIDGE_HAIR", &BRIDGE_HAIR},
    {"BRIDGE_EYEBROW", &BRIDGE_EYEBROW},
    {"BRIDGE_EYELASH", &BRIDGE_EYELASH},
    {"BRIDGE_EYESHADOW", &BRIDGE_EYESHADOW},
    {"BRIDGE_BLUZER", &BRIDGE_BLUZER},
    {"BRIDGE_EARINGS", &BRIDGE_EARINGS},
    {"BRIDGE_NECKLACE", &BRIDGE_NECKLACE},
    {"BRIDGE_TATOO", &BRIDGE_TATOO},
    {"hatFlagColor", &hatFlagColor},
    {"TiaraFlagColor", &TiaraFlagColor},
    {"DrawmaskGlagColor", &DrawmaskGlagColor},
    {"bracelateColorFlag", &bracelateColorFlag},
    {"HairFlagcolor", &HairFlagcolor},
    {"DressFlagcolor", &DressFlagcolor},
    {"nathdiColorFlag", &nathdiColorFlag},
    {"ShoeFlagColor", &ShoeFlagColor},
};

// The unlock flags by girl and level.
// clang-format off
int* const kUnlockFlags[kGirls][kLevels] = {
    {&CHAR_1_UNLOCK_LVL_1, &CHAR_1_UNLOCK_LVL_2, &CHAR_1_UNLOCK_LVL_3, &CHAR_1_UNLOCK_LVL_4, &CHAR_1_UNLOCK_LVL_5},
    {&CHAR_2_UNLOCK_LVL_1, &CHAR_2_UNLOCK_LVL_2, &CHAR_2_UNLOCK_LVL_3, &CHAR_2_UNLOCK_LVL_4, &CHAR_2_UNLOCK_LVL_5},
    {&CHAR_3_UNLOCK_LVL_1, &CHAR_3_UNLOCK_LVL_2, &CHAR_3_UNLOCK_LVL_3, &CHAR_3_UNLOCK_LVL_4, &CHAR_3_UNLOCK_LVL_5},
};
// clang-format on

double valueOf(const Slot& slot) {
  return std::visit([](auto* p) { return double(*p); }, slot);
}

// The first values, read before the game starts (the variables above are
// constant-initialised, so they already hold them).
const std::vector<double> kFirstValues = [] {
  std::vector<double> values;
  for (const Variable& v : kVariables) values.push_back(valueOf(v.slot));
  return values;
}();

}  // namespace

// Girl 2, level 3 gives "CHAR_2_UNLOCK_LVL_3_KEY". Saved games are read back by this text, so
// another format would lose the levels already opened. The range is not checked, and the buffer
// holds the key for any two ints.
std::string unlockKey(int girl, int level) {
  char key[64];
  std::snprintf(key, sizeof key, "CHAR_%d_UNLOCK_LVL_%d_KEY", girl, level);
  return key;
}

// The pattern is the printf format itself, so it must hold one "%d" and no other conversion. Names
// are cut at 127 characters.
std::string girlPicture(const char* pattern) {
  char name[128];
  std::snprintf(name, sizeof name, pattern, SELECTED_CHAR);
  return name;
}

int* unlockFlag(int girl, int level) {
  if (girl < 1 || girl > kGirls || level < 1 || level > kLevels) return nullptr;
  // Girls and levels count from 1 and the table from 0: girl 2, level 3 is kUnlockFlags[1][2].
  return kUnlockFlags[girl - 1][level - 1];
}

bool levelOpen(int girl, int level) {
  // Answered before the range check, so girl 9 has level 1 open, while her level 2 finds no flag
  // and is closed.
  if (level == 1) return true;
  const int* flag = unlockFlag(girl, level);
  return flag && *flag == 1;
}

// Both the variable and the store must already say 1 for the write to be skipped; a flag set only
// in memory is still saved.
void unlockLevel(int girl, int level) {
  int* flag = unlockFlag(girl, level);
  if (!flag) return;
  // Open and saved already: the painting level completes on every brush
  // move, and writing the save file again each time cost a frame's time.
  if (*flag == 1 && engine::store().getInt(unlockKey(girl, level)) == 1) return;
  *flag = 1;
  engine::store().setInt(unlockKey(girl, level), 1);
  engine::store().flush();
}

void saveSoundSwitch() {
  // Saved the other way round from MUSIC: sound on (1) is stored as 0, sound off (0) as 1.
  engine::store().setInt(MUSIC_OFF_KEY, MUSIC == 0 ? 1 : 0);
  engine::store().flush();
}

// Only a stored 1 turns the sound off; any other number gives MUSIC 1.
void loadSoundSwitch() { MUSIC = engine::store().getInt(MUSIC_OFF_KEY) == 1 ? 0 : 1; }

std::optional<double> readGameVariable(const std::string& name) {
  // Names must match exactly, case included, and int variables come back as doubles too.
  for (const Variable& v : kVariables)
    if (name == v.name) return valueOf(v.slot);
  return std::nullopt;
}

// Resets memory only: the store keeps its unlock flags and sound switch, and loading them again
// brings them back.
void resetGameState() {
  for (size_t i = 0; i < std::size(kVariables); ++i) {
    const double first = kFirstValues[i];
    // The visitor sees int* or float* and casts the double back to that type.
    std::visit([first](auto* p) { *p = static_cast<std::remove_pointer_t<decltype(p)>>(first); }, kVariables[i].slot);
  }
}
