// The review stacks of the dressed girl: her layers as the screen stacks
// them. (The dress-up's pictures come family by family from du::add_*,
// each a unit of its own in main.cpp.)
#include <string>
#include <vector>

#include "dressup.h"

namespace art {

std::vector<Stack> dressup_stacks() {
  // The girl dressed as the screen stacks her layers: item n of every
  // category on look n, each girl in turn, on each background.
  std::vector<Stack> v;
  for (int n = 1; n <= catalogue::dressup::kItems; ++n) {
    const int g = (n - 1) % 3 + 1;
    Stack s{fmt("dressup_look_%02d", n), {}};
    auto at = [&](std::string name, double x = 434, double y = 512) { s.layers.push_back({name, x, y}); };
    const geo::Pt eyes = geo::kBodyEyeLine.at;
    at(fmt("dressup_bg_%d.png", (n - 1) / 3 % 3 + 1), 384, 512);
    at(fmt("dressup_character_%d.png", g));
    at(fmt("dressup_blush_%d.png", n));
    at(fmt("dressup_eye_shadow_%d.png", n), eyes.x, eyes.y);
    at("DU_white_eyes.png");
    at(fmt("dressup_eye_%d.png", n), eyes.x, eyes.y);
    at("DU_liner.png");
    at(fmt("dressup_eyelash_%d.png", n), eyes.x, eyes.y);
    at(fmt("dressup_eyebrow_%d.png", n));
    at(fmt("dressup_lips_%d.png", n));
    at(fmt("dressup_bottom_%d.png", n));
    at(fmt("dressup_shoes_%d.png", n));
    at(fmt("dressup_dress_%d.png", n));
    at(fmt("dressup_necklace_%d.png", n));
    at(fmt("dressup_bag_%d.png", n));
    at(fmt("dressup_hair_%d.png", n));
    at(fmt("dressup_erring_%d.png", n));
    at(fmt("dressup_cap_%d.png", n));
    v.push_back(s);
  }
  // Each girl in mid-blink: closed lashes beneath the closed lids, the eye
  // shadow moved above them.
  for (int g = 1; g <= 3; ++g) {
    const int n = g * 5;
    Stack s{fmt("dressup_blink_%d", g), {}};
    auto at = [&](std::string name, double x = 434, double y = 512) { s.layers.push_back({name, x, y}); };
    const geo::Pt eyes = geo::kBodyEyeLine.at;
    at(fmt("dressup_bg_%d.png", g), 384, 512);
    at(fmt("dressup_character_%d.png", g));
    at(fmt("dressup_blush_%d.png", n));
    at("DU_white_eyes.png");
    at(fmt("dressup_eye_%d.png", n), eyes.x, eyes.y);
    at("DU_liner.png");
    at(fmt("dressup_close_eyelash_%d.png", n), eyes.x, eyes.y);
    at(fmt("dressup_eyebrow_%d.png", n));
    at(fmt("dressup_close_%d.png", g));
    at(fmt("dressup_lips_%d.png", n));
    at(fmt("dressup_eye_shadow_%d.png", n), eyes.x, eyes.y);
    at(fmt("dressup_hair_%d.png", n));
    v.push_back(s);
  }
  return v;
}

}  // namespace art
