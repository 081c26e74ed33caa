// Review sheets of the makeup level, not part of the game: the girls with
// whole looks stacked in the level's drawing order (eyes open and shut, with
// the bottom bar and the side desk), every item of each family on a girl,
// and the four recolourable families under a range of hue turns.
#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/common/Parallel.h"
#include "catalogue/MakeUp.h"
#include "makeup_draw.h"
#include "makeup_items.h"
#include "review.h"

namespace art::makeup {

namespace {

namespace fs = std::filesystem;

struct Placed {
  std::string name;
  double x, y;      // design position of the centre
  double hue = 0;   // radians, for the hue-shift layers
  int upright = 0;  // turned 90 degrees clockwise: 1 about its top middle (the slider), 2 about its centre
};

// A look: the item number of every family (0 = not shown).
struct Look {
  int hair = 1, eyes = 1, shadow = 0, lash = 5, brow = 1, blush = 0, lips = 0, earrings = 0, necklace = 0;
  double eyes_hue = 0, shadow_hue = 0, blush_hue = 0, lips_hue = 0;
};

// Turns the colours about the grey axis, like the hue-shift sprite does.
void hue_turn(cairo_surface_t* s, double angle) {
  if (angle == 0) return;
  const double c = std::cos(angle), sn = std::sin(angle), k = 1 / std::sqrt(3.0), t = 1 - c;
  double m[3][3];
  const double ax[3] = {k, k, k};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i][j] = t * ax[i] * ax[j] + (i == j ? c : 0);
  m[0][1] -= sn * k, m[0][2] += sn * k, m[1][0] += sn * k, m[1][2] -= sn * k, m[2][0] -= sn * k, m[2][1] += sn * k;
  cairo_surface_flush(s);
  unsigned char* d = cairo_image_surface_get_data(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s),
            stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(d + y * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      double a = p >> 24, rgb[3] = {double((p >> 16) & 255), double((p >> 8) & 255), double(p & 255)}, o[3];
      for (int i = 0; i < 3; ++i) o[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, a);
      row[x] = (uint32_t(a) << 24) | (uint32_t(o[0]) << 16) | (uint32_t(o[1]) << 8) | uint32_t(o[2]);
    }
  }
  cairo_surface_mark_dirty(s);
}

void paint_layer(cairo_t* cr, const fs::path& assets, const Placed& l, bool& ok) {
  cairo_surface_t* img = cairo_image_surface_create_from_png((assets / l.name).c_str());
  if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
    ok = false;
    cairo_surface_destroy(img);
    return;
  }
  hue_turn(img, l.hue);
  const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
  cairo_save(cr);
  if (l.upright) {
    cairo_translate(cr, l.x, 1024 - l.y);
    cairo_rotate(cr, M_PI / 2);
    cairo_set_source_surface(cr, img, -w / 2, l.upright == 1 ? 0 : -h / 2);
  } else {
    cairo_set_source_surface(cr, img, l.x - w / 2, 1024 - l.y - h / 2);
  }
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(img);
}

// The girl's layers in the level's drawing order; shut eyes move the eye
// shadow above the closed lids.
std::vector<Placed> girl_layers(int g, const Look& k, bool shut) {
  namespace mk = catalogue::makeup;
  // a family's item n where the level places it
  auto item = [](const catalogue::Family& f, int n, double hue = 0) {
    return Placed{fmt(f.pattern, n), f.centre.x, f.centre.y, hue};
  };
  const double fx = mk::kFace.x, fy = mk::kFace.y;
  std::vector<Placed> v;
  v.push_back({"makeup_bg.png", fx, fy});
  v.push_back({fmt("spa_char_%d.png", g), fx, fy});
  const Placed shadow = item(mk::kEyeShadow.item, k.shadow, k.shadow_hue);
  if (!shut && k.shadow) v.push_back(shadow);
  if (!shut) v.push_back({"eye_white.png", fx, fy});
  if (shut) v.push_back({fmt("spa_close_%d.png", g), fx, fy});
  if (k.blush) v.push_back(item(mk::kBlush.item, k.blush, k.blush_hue));
  if (shut && k.shadow) v.push_back(shadow);
  if (!shut) {
    v.push_back({"spa_eyes.png", fx, fy});
    v.push_back(item(mk::kEyes.item, k.eyes, k.eyes_hue));
    v.push_back(item(mk::kEyelashes.item, k.lash));
  } else {
    v.push_back(item(mk::kClosedLashes, k.lash));
  }
  Placed brow = item(mk::kEyebrows.item, k.brow);
  if (shut) brow.y -= 1;  // the brows dip as the eyes shut
  v.push_back(brow);
  v.push_back(k.lips ? item(mk::kLips.item, k.lips, k.lips_hue) : Placed{"spa_lips.png", fx, fy, k.lips_hue});
  if (k.necklace) v.push_back(item(mk::kNecklace.item, k.necklace));
  v.push_back(item(mk::kHair.item, k.hair));
  if (k.earrings) v.push_back(item(mk::kEarrings.item, k.earrings));
  return v;
}

// The level as built, with a strip of `category` open and its slider shown.
void screen_parts(std::vector<Placed>& v, int phase, const char* thumbs, int page, bool slider) {
  struct DeskAt {
    const char* name;
    double x, y;
  };
  // clang-format off
  static const std::vector<DeskAt> phases[5] = {
      {{"hair_dsk.png", 220, 80}, {"eye_desk.png", 500, 70}},
      {{"eye_shadow.png", 350, 70}},
      {{"eyelesh_desk.png", 210, 120}, {"eyebrow_desk.png", 515, 60}},
      {{"makeup_desk.png", 240, 110}, {"lips_desk.png", 545, 80}},
      {{"ering_desk.png", 250, 110}, {"necklace_desk.png", 545, 80}},
  };
  // clang-format on
  v.push_back({"dressup_side_pnl.png", 695, 522});
  v.push_back({"spasection_toolpanel.png", 383, 95});
  v.push_back({"dressup_up.png", 709.465027, 830});
  v.push_back({"dressup_down.png", 709.465027, 210});
  for (const auto& d : phases[phase]) v.push_back({d.name, d.x, d.y});
  v.push_back({"next_btn.png", 714, 75});
  v.push_back({"prev_btn.png", 55, 75});
  for (int k = 0; k < 3; ++k) v.push_back({fmt(thumbs, 3 * page + k + 1), 710, 700.0 - 180 * k});
  if (slider) {
    // the slider at 0.2 of 0..6.8: the thumb near the top
    v.push_back({"hue_slider.png", 100, 512, 0, 1});
    v.push_back({"hue_slider_scroll_btn_sel.png", 80, 512 + 220 - 440 * 0.2 / 6.8, 0, 2});
  }
}

// What a stack shows, for review::fresh; its pictures are added to `inputs`.
std::string describe(const std::vector<Placed>& layers, std::vector<std::string>& inputs) {
  std::string key;
  for (const auto& l : layers) {
    inputs.push_back(l.name);
    key += l.name + " " + std::to_string(l.x) + " " + std::to_string(l.y) + " " + std::to_string(l.hue) + " " +
           std::to_string(l.upright) + "\n";
  }
  return key;
}

bool compose(const std::vector<Placed>& layers, const fs::path& assets, const fs::path& out) {
  std::vector<std::string> inputs;
  const std::string key = describe(layers, inputs);
  if (review::fresh(out, assets, inputs, key)) return true;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768, 1024);
  cairo_t* cr = cairo_create(s);
  bool ok = true;
  for (const auto& l : layers) paint_layer(cr, assets, l, ok);
  cairo_destroy(cr);
  if (cairo_surface_write_to_png(s, out.c_str()) != CAIRO_STATUS_SUCCESS) ok = false;
  cairo_surface_destroy(s);
  if (ok) review::made(out, key);
  return ok;
}

// Several stacks side by side, scaled down, with the face in view.
bool grid(const std::vector<std::vector<Placed>>& stacks, int cols, const fs::path& assets, const fs::path& out) {
  std::vector<std::string> inputs;
  std::string key = std::to_string(cols) + "\n";
  for (const auto& st : stacks) key += describe(st, inputs) + "\n";
  if (review::fresh(out, assets, inputs, key)) return true;
  const double k = 0.36, cw = 768 * k, ch = 860 * k;
  const int rows = int((stacks.size() + cols - 1) / cols);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(cols * cw), int(rows * ch));
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  bool ok = true;
  for (size_t i = 0; i < stacks.size(); ++i) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768, 1024);
    cairo_t* c = cairo_create(s);
    for (const auto& l : stacks[i]) paint_layer(c, assets, l, ok);
    cairo_destroy(c);
    cairo_save(cr);
    cairo_translate(cr, (i % cols) * cw, (i / cols) * ch);
    cairo_rectangle(cr, 0, 0, cw, ch);
    cairo_clip(cr);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, s, 0, -20);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
  }
  cairo_destroy(cr);
  if (cairo_surface_write_to_png(sheet, out.c_str()) != CAIRO_STATUS_SUCCESS) ok = false;
  cairo_surface_destroy(sheet);
  if (ok) review::made(out, key);
  return ok;
}

}  // namespace

bool write_makeup_reviews(const fs::path& assets, const fs::path& contact) {
  std::vector<std::function<bool()>> jobs;
  // whole looks on each girl, eyes open and shut, inside the level's frame
  // clang-format off
  static const Look looks[3] = {
      {3, 2, 1, 2, 3, 1, 1, 3, 1, 0, 0, 0, 0},
      {4, 3, 2, 12, 5, 2, 8, 1, 2, 0, 0, 0, 0},
      {14, 7, 5, 3, 7, 6, 2, 2, 9, 0, 0, 0, 0},
  };
  // clang-format on
  static const char* strips[5] = {"makeup_hair_thumb_%d.png", "makeup_eyeshadow_thumb_%d.png",
                                  "makeup_eyelash_thumb_%d.png", "makeup_lips_thumb_%d.png",
                                  "makeup_erring_thumb_%d.png"};
  for (int g = 1; g <= 3; ++g) {
    jobs.push_back([=, &assets, &contact] {
      auto v = girl_layers(g, Look{}, false);
      screen_parts(v, 0, "makeup_hair_thumb_%d.png", 0, false);
      return compose(v, assets, contact / fmt("stack_makeup_%d_start.png", g));
    });
    for (bool shut : {false, true})
      jobs.push_back([=, &assets, &contact] {
        auto v = girl_layers(g, looks[g - 1], shut);
        screen_parts(v, g + 1, strips[g + 1], g, !shut);
        return compose(v, assets, contact / (fmt("stack_makeup_%d_look", g) + (shut ? "_shut.png" : ".png")));
      });
  }
  // every item of a family on the girls in turn
  struct FamilyGrid {
    const char* name;
    std::function<void(Look&, int)> pick;
  };
  // clang-format off
  static const FamilyGrid families[] = {
      {"hair", [](Look& k, int n) { k.hair = n; }},
      {"eyes", [](Look& k, int n) { k.eyes = n; }},
      {"eye_shadow", [](Look& k, int n) { k.shadow = n; }},
      {"lashes", [](Look& k, int n) { k.lash = n; }},
      {"brows", [](Look& k, int n) { k.brow = n; }},
      {"blush", [](Look& k, int n) { k.blush = n; }},
      {"lips", [](Look& k, int n) { k.lips = n; }},
      {"earrings", [](Look& k, int n) { k.earrings = n; }},
      {"necklaces", [](Look& k, int n) { k.necklace = n; }},
  };
  // clang-format on
  for (const auto& f : families)
    for (bool shut : {false, true}) {
      if (shut && std::string(f.name) != "lashes" && std::string(f.name) != "eye_shadow") continue;
      jobs.push_back([&f, shut, &assets, &contact] {
        std::vector<std::vector<Placed>> stacks;
        for (int n = 1; n <= kItemCount; ++n) {
          Look k;
          f.pick(k, n);
          stacks.push_back(girl_layers((n - 1) % 3 + 1, k, shut));
        }
        return grid(stacks, 5, assets,
                    contact / (std::string("looks_makeup_") + f.name + (shut ? "_shut" : "") + ".png"));
      });
    }
  // the recolourable families under the slider's range
  jobs.push_back([&assets, &contact] {
    std::vector<std::vector<Placed>> stacks;
    for (int i = 0; i < 10; ++i) {
      double hue = 0.2 + i * (6.5 - 0.2) / 9;
      Look k{1, 1 + i, 1 + i, 5, 1, 1 + i, 1 + i, 0, 0, hue, hue, hue, hue};
      stacks.push_back(girl_layers(i % 3 + 1, k, false));
    }
    return grid(stacks, 5, assets, contact / "looks_makeup_hue_range.png");
  });
  jobs.push_back([&assets, &contact] {
    std::vector<std::vector<Placed>> stacks;
    for (int i = 0; i < 10; ++i) {
      double hue = 0.2 + i * (6.5 - 0.2) / 9;
      Look k{1, 2, 1, 5, 1, 1, 1, 0, 0, hue, hue, hue, hue};
      stacks.push_back(girl_layers(1, k, false));
    }
    return grid(stacks, 5, assets, contact / "looks_makeup_hue_same_items.png");
  });
  std::vector<std::function<void()>> work;
  std::vector<char> results(jobs.size(), 0);
  for (size_t i = 0; i < jobs.size(); ++i) work.emplace_back([&, i] { results[i] = jobs[i]() ? 1 : 0; });
  toolkit::runParallel(work);
  bool ok = true;
  for (char r : results) ok = ok && r;
  return ok;
}

}  // namespace art::makeup
