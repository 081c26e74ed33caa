// Interface: round glossy buttons with pictograms, pager arrows, the title,
// the play button, level buttons and the level-complete frame.
#include <cmath>

#include "art.h"

namespace art {

namespace {

// Width and height of a round button's picture. Icons are drawn round its middle, 45, so changing
// it moves them but does not scale them.
constexpr double kRound = 90;

// Four points a tooth, 32 in all: i % 4 of 0 and 1 lie on the outer radius, 2 and 3 on 0.76 of it,
// which gives the teeth slanted sides.
void gear(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  const int teeth = 8;
  for (int i = 0; i < teeth * 4; ++i) {
    double a = i * 2 * M_PI / (teeth * 4);
    double rr = (i % 4 < 2) ? r : r * 0.76;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // The hole runs against the direction of the teeth, so the winding rule leaves it empty. The new
  // sub-path before it keeps a line from joining rim and hole.
  cairo_arc_negative(cr, cx, cy, r * 0.34, 2 * M_PI, 0);
  pictogram_fill(cr);
}

void house(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy - s);
  cairo_line_to(cr, cx + s * 1.05, cy - s * 0.05);
  cairo_line_to(cr, cx + s * 0.72, cy - s * 0.05);
  cairo_line_to(cr, cx + s * 0.72, cy + s * 0.8);
  cairo_line_to(cr, cx + s * 0.22, cy + s * 0.8);
  cairo_line_to(cr, cx + s * 0.22, cy + s * 0.3);
  cairo_line_to(cr, cx - s * 0.22, cy + s * 0.3);
  cairo_line_to(cr, cx - s * 0.22, cy + s * 0.8);
  cairo_line_to(cr, cx - s * 0.72, cy + s * 0.8);
  cairo_line_to(cr, cx - s * 0.72, cy - s * 0.05);
  cairo_line_to(cr, cx - s * 1.05, cy - s * 0.05);
  cairo_close_path(cr);
  pictogram_fill(cr);
}

// The first outline is both stems and the slanted beam in one piece, each stem 0.18 s wide. The
// two heads join the same path and all are filled together.
void note(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - s * 0.3, cy + s * 0.55);
  cairo_line_to(cr, cx - s * 0.3, cy - s * 0.7);
  cairo_line_to(cr, cx + s * 0.7, cy - s * 0.95);
  cairo_line_to(cr, cx + s * 0.7, cy + s * 0.35);
  cairo_line_to(cr, cx + s * 0.52, cy + s * 0.35);
  cairo_line_to(cr, cx + s * 0.52, cy - s * 0.45);
  cairo_line_to(cr, cx - s * 0.12, cy - s * 0.3);
  cairo_line_to(cr, cx - s * 0.12, cy + s * 0.55);
  cairo_close_path(cr);
  ellipse(cr, cx - s * 0.5, cy + s * 0.6, s * 0.32, s * 0.25);
  ellipse(cr, cx + s * 0.5, cy + s * 0.4, s * 0.32, s * 0.25);
  pictogram_fill(cr);
}

void refresh(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  // The band runs from -63 to 243 degrees, 306 in all, and leaves a gap of 54 degrees centred on
  // the top. The second arc goes back along the inner radius to close it.
  cairo_arc(cr, cx, cy, r, -M_PI * 0.35, M_PI * 1.35);
  cairo_arc_negative(cr, cx, cy, r * 0.55, M_PI * 1.35, -M_PI * 0.35);
  cairo_close_path(cr);
  pictogram_fill(cr);
  // The arrowhead sits at the band's -63 degree end, at 0.78 r, about midway between the radii
  // 0.55 r and r. It is filled second, so it covers the blunt end.
  double a = -M_PI * 0.35, mx = cx + r * 0.78 * std::cos(a), my = cy + r * 0.78 * std::sin(a);
  cairo_move_to(cr, mx - r * 0.5, my - r * 0.15);
  cairo_line_to(cr, mx + r * 0.45, my - r * 0.45);
  cairo_line_to(cr, mx + r * 0.25, my + r * 0.5);
  cairo_close_path(cr);
  pictogram_fill(cr);
}

void arrow(cairo_t* cr, double cx, double cy, double s, bool right) {
  // k mirrors x only, so both directions share one outline: a shaft 0.6 s high and a head 1.5 s
  // high.
  double k = right ? 1 : -1;
  cairo_move_to(cr, cx - k * s * 0.8, cy - s * 0.3);
  cairo_line_to(cr, cx + k * s * 0.05, cy - s * 0.3);
  cairo_line_to(cr, cx + k * s * 0.05, cy - s * 0.75);
  cairo_line_to(cr, cx + k * s * 0.85, cy);
  cairo_line_to(cr, cx + k * s * 0.05, cy + s * 0.75);
  cairo_line_to(cr, cx + k * s * 0.05, cy + s * 0.3);
  cairo_line_to(cr, cx - k * s * 0.8, cy + s * 0.3);
  cairo_close_path(cr);
  pictogram_fill(cr);
}

void round_button(Catalog& cat, const char* name, Rgb base, std::function<void(cairo_t*)> icon) {
  // `base` and `icon` are captured by copy, so the drawing does not depend on this function's
  // arguments still being there. The icon is drawn after the glossy disc, in the same 90 by 90
  // space.
  cat.add(name, kRound, kRound, [base, icon](cairo_t* cr) {
    glossy_round(cr, kRound / 2, kRound / 2, kRound, base);
    icon(cr);
  });
}

void flower_badge(cairo_t* cr, double cx, double cy, double r, Rgb petal, Rgb centre) {
  const int petals = 8;
  for (int i = 0; i < petals; ++i) {
    // Petal centres lie at 0.62 r with radius 0.38 r, so the flower reaches exactly r. Each petal
    // is filled on its own, which keeps its outline visible where the next one overlaps it.
    double a = i * 2 * M_PI / petals;
    cairo_arc(cr, cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62, r * 0.38, 0, 2 * M_PI);
    fill_outlined(cr, petal, 3);
  }
  // Drawn last, since at 0.66 r the disc has to hide the petals' inner halves and their crossing
  // outlines.
  cairo_arc(cr, cx, cy, r * 0.66, 0, 2 * M_PI);
  fill_gradient(cr, lighten(centre, 0.4), centre, shade(centre, 0.6), 3);
  gloss(cr, cx - r * 0.1, cy - r * 0.35, r * 0.36, r * 0.16, 0.6);
}

}  // namespace

// Also used for the friendly flower of the engine's demo screen.
void flower(cairo_t* cr, double cx, double cy, double r, Rgb petal) {
  const int petals = 6;
  for (int i = 0; i < petals; ++i) {
    // The quarter turn back puts the first petal straight up. Petals reach 0.97 r, which leaves a
    // little room for the outline within r.
    double a = i * 2 * M_PI / petals - M_PI / 2;
    ellipse(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.42, r * 0.42);
    fill_outlined(cr, petal, 3);
  }
  cairo_arc(cr, cx, cy, r * 0.4, 0, 2 * M_PI);
  fill_outlined(cr, pal::kGold, 3);
  // a happy little face
  set(cr, pal::kPlum);
  cairo_arc(cr, cx - r * 0.13, cy - r * 0.06, r * 0.05, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, cx + r * 0.13, cy - r * 0.06, r * 0.05, 0, 2 * M_PI);
  cairo_fill(cr);
  // With y downward, angles from 0.2 to pi - 0.2 run through the lower half of the circle, which
  // makes a smile. The fill before it has cleared the path, so no line joins eye and mouth.
  cairo_arc(cr, cx, cy + r * 0.04, r * 0.16, 0.2, M_PI - 0.2);
  cairo_set_line_width(cr, r * 0.045);
  cairo_stroke(cr);
}

void add_interface_pictures(Catalog& cat) {
  cat.section("interface", "Classes/LevelFrame.cpp");
  const double c = kRound / 2;
  round_button(cat, "setting.png", pal::kLavender, [c](cairo_t* cr) { gear(cr, c, c, 24); });
  round_button(cat, "Refresh.png", pal::kMint, [c](cairo_t* cr) { refresh(cr, c, c, 22); });
  // The level-complete frame drops over the finished face: a ring of
  // flowers with a window the face shows through, the banner above the
  // brows and a plaque with the stars under the chin; the next-level button
  // sits in between, over the lips.
  cat.add("LC_Frame.png", 600, 560, [](cairo_t* cr) {
    // Two nested boxes on one path; the even-odd rule leaves the inner one empty as the window.
    // With grow 0 the band is 26 wide on all sides, for example from x 22 to 48.
    auto ring = [](cairo_t* ct, double grow) {
      rounded_rect(ct, 22 - grow, 44 - grow, 556 + 2 * grow, 470 + 2 * grow, 60 + grow);
      cairo_new_sub_path(ct);
      rounded_rect(ct, 48 + grow, 70 + grow, 504 - 2 * grow, 418 - 2 * grow, 42 - grow);
    };
    // Set before the save, so it still holds after the restore and serves both the shadow and the
    // ring. Without it the window could be filled in.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_save(cr);
    // The shadow is the same ring moved by (3, 5); save and restore keep that shift from the ring
    // itself.
    cairo_translate(cr, 3, 5);
    ring(cr, 0);
    set(cr, pal::kPlum, 0.2);
    cairo_fill(cr);
    cairo_restore(cr);
    ring(cr, 0);
    fill_gradient(cr, pal::kCream, hex(0xFCE4EC), shade(pal::kPink, 0.6), 4);
    // The seam follows the middle of the band: x 35 lies halfway between 22 and 48, y 57 between
    // 44 and 70, and radius 51 between 60 and 42.
    rounded_rect(cr, 35, 57, 530, 444, 51);
    stitched_edge(cr, pal::kPink);
    // Back to the winding rule, so that overlapping shapes drawn from here on do not cut holes in
    // each other.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // flowers round the ring
    static const double kFlowers[][3] = {{40, 240, 20},  {560, 240, 20}, {44, 400, 17},
                                         {556, 400, 17}, {50, 110, 17},  {550, 110, 17}};
    // The table lists left and right flowers in turn, so even i is a pink one on the left and odd
    // i a lavender one on the right. The bound must match the table's six rows.
    for (int i = 0; i < 6; ++i)
      flower_badge(cr, kFlowers[i][0], kFlowers[i][1], kFlowers[i][2], i % 2 ? pal::kLavender : pal::kPink,
                   i % 2 ? hex(0x9C7FD9) : pal::kRose);
    // ribbon banner over the top of the ring
    ribbon_banner(cr, 70, 530, 10, 78, 24, pal::kRose);
    outlined_text(cr, "Well done!", 300, 44, 42);
    // the plaque under the chin: words and three stars
    rounded_rect(cr, 112, 446, 376, 104, 30);
    // The plaque spans y 446 to 550 and is filled after the ring, so it covers the middle of the
    // ring's lower side, y 488 to 514.
    fill_gradient(cr, pal::kCream, hex(0xFCE4EC), shade(pal::kPink, 0.6), 4);
    outlined_text(cr, "Level complete", 300, 474, 30);
    for (int i = 0; i < 3; ++i) {
      // Stars stand at x 230, 300 and 370, even about the middle of the 600 wide frame. The middle
      // one is larger, 24 against 20, and 4 higher.
      double x = 230 + i * 70, y = i == 1 ? 516 : 520, r = i == 1 ? 24 : 20;
      star_path(cr, x, y, r, r * 0.48, 5);
      fill_outlined(cr, pal::kGold, 3, 0.35);
      gloss(cr, x - r * 0.15, y - r * 0.25, r * 0.3, r * 0.12, 0.7);
    }
  });
  cat.add("LC_lvl_btn.png", 260, 100, [](cairo_t* cr) {
    glossy_pill(cr, 0, 0, 260, 100, pal::kMint);
    outlined_text(cr, "Next", 112, 44, 40);
    arrow(cr, 204, 45, 24, true);
  });

  cat.screen("Classes/HelloWorld.cpp");
  round_button(cat, "music_on.png", pal::kPink, [c](cairo_t* cr) { note(cr, c, c, 24); });
  round_button(cat, "music_off.png", hex(0xC8B8C4), [c](cairo_t* cr) {
    note(cr, c, c, 24);
    // The slash is stroked after the note, from (19, 19) to (71, 71), so it crosses over it.
    cairo_move_to(cr, c - 26, c - 26);
    cairo_line_to(cr, c + 26, c + 26);
    edged_stroke(cr, pal::kPlum, 11, pal::kRose, 6);
  });
  round_button(cat, "more.png", pal::kSky, [c](cairo_t* cr) {
    // i % 2 is the column and i / 2 the row: squares of 20 with gaps of 4 fill 23 to 67, centred
    // on 45. All four gather on one path for a single fill.
    for (int i = 0; i < 4; ++i) rounded_rect(cr, c - 22 + (i % 2) * 24, c - 22 + (i / 2) * 24, 20, 20, 6);
    pictogram_fill(cr);
  });
  round_button(cat, "star.png", pal::kGold, [c](cairo_t* cr) {
    star_path(cr, c, c + 2, 27, 12, 5);
    pictogram_fill(cr);
  });
  cat.add("mainscreen_play_btn.png", 240, 110, [](cairo_t* cr) {
    glossy_pill(cr, 0, 0, 240, 110, pal::kRose);
    outlined_text(cr, "Play", 100, 50, 48);
    cairo_move_to(cr, 170, 28);
    cairo_line_to(cr, 206, 50);
    cairo_line_to(cr, 170, 72);
    cairo_close_path(cr);
    pictogram_fill(cr);
  });
  cat.add("mainscreen_title.png", 620, 280, [](cairo_t* cr) {
    // ribbon under the subtitle, the name above it
    cairo_move_to(cr, 60, 190);
    // Both long edges bow upward by the same amount, and the points at x 540 and 80 lie inside the
    // corners, which notches the ribbon's ends.
    cairo_curve_to(cr, 200, 170, 420, 170, 560, 190);
    cairo_line_to(cr, 540, 226);
    cairo_line_to(cr, 566, 262);
    cairo_curve_to(cr, 420, 240, 200, 240, 54, 262);
    cairo_line_to(cr, 80, 226);
    cairo_close_path(cr);
    fill_outlined(cr, pal::kLavender, 4);
    outlined_text(cr, "Bridal Makeover", 310, 216, 36, pal::kWhite, pal::kPlum, 4);
    outlined_text(cr, "Bloom", 310, 96, 130, pal::kRose, pal::kWhite, 10);
    // little flowers at the ends of the name
    flower(cr, 64, 70, 34, pal::kPink);
    flower(cr, 560, 120, 30, pal::kLavender);
  });

  cat.screen("Classes/Select_Charactor.cpp");
  // The house reaches 24 above its centre but only 19.2 below, so it is set 2 lower to look
  // centred.
  round_button(cat, "home.png", pal::kSky, [c](cairo_t* cr) { house(cr, c, c + 2, 24); });
  round_button(cat, "next.png", pal::kMint, [c](cairo_t* cr) { arrow(cr, c, c, 26, true); });

  cat.screen("Classes/Level_Screen.cpp");
  // Static, so the drawing functions can use both tables without capturing them, even after this
  // function has returned. Level n takes entry n - 1, so more levels need more entries in both.
  static const Rgb petals[5] = {pal::kPink, pal::kLavender, pal::kMint, pal::kPeach, pal::kSky};
  static const Rgb centres[5] = {pal::kRose, hex(0x9C7FD9), hex(0x5CBF96), hex(0xF29B6B), hex(0x6FA8E0)};
  for (int n = 1; n <= 5; ++n)
    cat.add(fmt("Level_%d.png", n), 170, 170, [n](cairo_t* cr) {
      flower_badge(cr, 85, 85, 80, petals[n - 1], centres[n - 1]);
      outlined_text(cr, std::to_string(n), 85, 86, 74);
    });

  cat.screen("Classes/HairSpa.cpp");
  // One flag picks both the file name and, through arrow's k, the side it points to, so the pair
  // stays mirrored.
  for (bool right : {true, false})
    cat.add(right ? "next_btn.png" : "prev_btn.png", 70, 70, [right](cairo_t* cr) {
      glossy_round(cr, 35, 35, 70, pal::kRose);
      arrow(cr, 35, 35, 19, right);
    });

  cat.section("demo", "-");
  // Radius 56 puts the petals' edge about 54 from the middle at 60, which leaves room for their
  // outline.
  cat.add("stub_flower.png", 120, 120, [](cairo_t* cr) { flower(cr, 60, 60, 56, pal::kPink); });
}

}  // namespace art
