// The review sheets in the build's review step: a sheet is made again only
// when what it shows changed. Beside each sheet NAME.png lies NAME.png.key,
// the description of what it shows (picture names, places, sizes); a sheet
// is kept when that description is the same, every picture it shows is
// older than the sheet, and so is the review code (the stamp given). Without
// a stamp (a whole run of the generator) every sheet is made.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace art::review {

void keep_fresh_sheets(const std::filesystem::path& code_stamp);

// True when the sheet `out` of the pictures `inputs` (in `dir`) described by
// `key` can stay as it is.
bool fresh(const std::filesystem::path& out, const std::filesystem::path& dir, const std::vector<std::string>& inputs,
           const std::string& key);
// Notes the description of the sheet just made.
void made(const std::filesystem::path& out, const std::string& key);

}  // namespace art::review
