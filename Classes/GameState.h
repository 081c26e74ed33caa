#pragma once
// The game state that outlives a screen: the sound switch, the chosen girl,
// the fifteen unlock flags (also kept in the saved game), the makeup choices
// handed from the makeup level to the painting and dress-up levels, the
// painted mask and the hues picked with the colour sliders. They are plain
// process-wide variables, set to their first values when the game starts and
// changed only by the screens that own each one.
#include <optional>
#include <string>

// Sound switch: 1 on, 0 off.
extern int MUSIC;
// The chosen girl, 1..3.
extern int SELECTED_CHAR;
// Mirror of the first-run marker of the saved game.
extern int ONE_TIME_LOAD;

// 1 when level n is open for girl g.
extern int CHAR_1_UNLOCK_LVL_1, CHAR_1_UNLOCK_LVL_2, CHAR_1_UNLOCK_LVL_3, CHAR_1_UNLOCK_LVL_4, CHAR_1_UNLOCK_LVL_5;
extern int CHAR_2_UNLOCK_LVL_1, CHAR_2_UNLOCK_LVL_2, CHAR_2_UNLOCK_LVL_3, CHAR_2_UNLOCK_LVL_4, CHAR_2_UNLOCK_LVL_5;
extern int CHAR_3_UNLOCK_LVL_1, CHAR_3_UNLOCK_LVL_2, CHAR_3_UNLOCK_LVL_3, CHAR_3_UNLOCK_LVL_4, CHAR_3_UNLOCK_LVL_5;

// Numbers of the makeup items worn (0 = none where a kind allows it).
extern int BRIDGE_LIPS, BRIDGE_EYES, BRIDGE_HAIR, BRIDGE_EYEBROW, BRIDGE_EYELASH;
extern int BRIDGE_EYESHADOW, BRIDGE_BLUZER, BRIDGE_EARINGS, BRIDGE_NECKLACE;
// The face-paint mask painted in the painting level; 0 = none.
extern int BRIDGE_TATOO;

// Hues (radians) chosen in the makeup level: eyes, eye shadow, blush, lips.
extern float hatFlagColor, TiaraFlagColor, DrawmaskGlagColor, bracelateColorFlag;
// Hues chosen in the dress-up level: hair, dress, bag, shoes.
extern float HairFlagcolor, DressFlagcolor, nathdiColorFlag, ShoeFlagColor;

// Keys of the saved game.
inline constexpr const char* ONE_TIME_LOAD_KEY = "ONE_TIME_LOAD_KEY";
// 1 when the player switched the sound off; a saved game without it plays with sound.
inline constexpr const char* MUSIC_OFF_KEY = "MUSIC_OFF_KEY";
constexpr int kGirls = 3;
constexpr int kLevels = 5;
// "CHAR_g_UNLOCK_LVL_n_KEY".
std::string unlockKey(int girl, int level);
// A picture name of the chosen girl: the pattern's "%d" is SELECTED_CHAR.
std::string girlPicture(const char* pattern);
// The flag CHAR_g_UNLOCK_LVL_n, or null for a girl or level out of range.
int* unlockFlag(int girl, int level);
// Whether level n is open for girl g (level 1 always is; a girl out of range
// has only level 1).
bool levelOpen(int girl, int level);
// Opens level n for girl g and saves it at once; nothing for numbers out of range.
void unlockLevel(int girl, int level);

// Keeps the sound switch (MUSIC) in the saved game, flushed at once.
void saveSoundSwitch();
// The sound switch as the saved game remembers it.
void loadSoundSwitch();

// A game variable by its name, for the scripted driver; nothing when unknown.
std::optional<double> readGameVariable(const std::string& name);
// Puts every variable back to its first value (tests only; the game never does).
void resetGameState();
