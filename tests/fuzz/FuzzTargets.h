#pragma once
// What each fuzz target does with one input: the readers the game points at
// files it did not write (pictures, particle effects, sounds, the saved game)
// and the script parser. Each returns normally on any input; a crash, a
// sanitizer report or a hang is the fault. The same functions replay the
// kept crash inputs in the normal test run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

#define FUZZ_TARGET(name) void name(const uint8_t* data, size_t size);
#include "tests/fuzz/Targets.def"
#undef FUZZ_TARGET

// Rewrites the checksum of every whole chunk of a PNG in place (the bytes
// after the signature, chunk by chunk, as far as they go).
void fixChunkChecksums(uint8_t* data, size_t size);

struct Target {
  const char* name;
  void (*run)(const uint8_t*, size_t);
};
// Every target of Targets.def, in its order.
const std::vector<Target>& targets();

}  // namespace fuzz
