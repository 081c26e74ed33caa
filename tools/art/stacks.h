// Review stacks: the girl's layers composed in the drawing order of the spa
// screens, so that a glance shows whether separately drawn layers line up.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace art {

struct StackLayer {
  std::string name;
  double x, y;  // design position of the picture's centre
  double opacity = 1;
};
struct Stack {
  std::string name;
  std::vector<StackLayer> layers;  // bottom first
};

const std::vector<Stack>& review_stacks();
bool compose_stack(const Stack& st, const std::filesystem::path& assets, const std::filesystem::path& out);

}  // namespace art
