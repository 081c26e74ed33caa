#pragma once
// Replacing a file whole: the saved game and the wedding photo are written
// under a temporary name of their own beside the real file, synced, and
// renamed over it, so a reader (or a crash) only ever sees the old file or
// the new one. The temporary is "FILE.tmp-PID-N": created exclusively and
// never through a link, so two games writing the same file at once each
// write their own temporary, and a link planted beside the file is not
// written through.
#include <cstddef>
#include <string>

namespace engine {

// Writes `size` bytes to `path` through a temporary file and a rename; the
// directory is synced too. Empty on success, otherwise why it failed (the
// temporary is then gone and the old file untouched).
std::string replaceFile(const std::string& path, const void* bytes, size_t size);

// Temporaries of `path` left behind by writers that were killed mid-write.
// A writer that holds the file's own lock may remove all of them; without
// it, only those of processes that are gone (or of this one, which has none
// in progress when it asks) are removed.
enum class Leftovers { All, OfGoneWriters };
void removeLeftovers(const std::string& path, Leftovers which);

}  // namespace engine
