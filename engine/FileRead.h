#pragma once
// Reading a file the game was given (a picture, an effect, a sound) into
// memory, no more of it than the reader would ever accept.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The first `most` bytes of the file at `path` (all of it when it is
// shorter): one read of the size the file has, then on to its end or to
// `most`, for a file that grows meanwhile. False when it cannot be opened.
// A reader that rejects files longer than its limit asks for one byte more.
bool readFileHead(const std::string& path, size_t most, std::vector<uint8_t>& bytes);

}  // namespace engine
