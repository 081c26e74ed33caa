#pragma once
// Photographs of the running game: a node and everything in it drawn into an
// offscreen picture the size of the window and written as an opaque RGB PNG
// (the wedding photograph of the dress-up level). The file is replaced whole
// (engine/FileReplace.h): a crash mid-write never leaves half a picture under
// the real name, and two games photographing into one folder at once each
// write their own temporary, so the photo either reported as saved is whole.
#include <string>

#include "engine/Image.h"

namespace engine {

class Node;

// Draws `root` (normally the running scene) at the window's size, upright.
// An empty picture when there is no drawing surface.
Image photograph(Node& root);

// Writes the picture to `path` as RGB without alpha, through a temporary
// file of its own, synced, and a rename. On failure (no picture, full disk,
// unwritable folder) logs one line, leaves no temporary file and returns false.
bool writePhoto(const Image& image, const std::string& path);
// Removes the temporaries that photo writers killed mid-write left beside
// `path` (those of games still running are kept); called at start.
void removePhotoLeftovers(const std::string& path);

}  // namespace engine
