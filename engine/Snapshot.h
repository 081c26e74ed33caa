#pragma once
// Photographs of the running game: a node and everything in it drawn into an
// offscreen picture the size of the window and written as an opaque RGB PNG
// (the wedding photograph of the dress-up level). The file is written under
// a temporary name beside the real one and renamed when it is complete, so a
// crash mid-write never leaves half a picture under the real name.
#include <string>

#include "engine/Image.h"

namespace engine {

class Node;

// Draws `root` (normally the running scene) at the window's size, upright.
// An empty picture when there is no drawing surface.
Image photograph(Node& root);

// Writes the picture to `path` as RGB without alpha, through a temporary
// file and a rename. On failure (no picture, full disk, unwritable folder)
// logs one line, leaves no temporary file and returns false.
bool writePhoto(const Image& image, const std::string& path);

}  // namespace engine
