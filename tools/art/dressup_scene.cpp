// The dress-up screen around the girl: three wedding backgrounds, the eight
// category buttons of the wardrobe column, the finish buttons (done, camera,
// share, background).
#include <cmath>

#include "dressup.h"

namespace art {
void flower(cairo_t* cr, double cx, double cy, double r, Rgb petal);  // ui.cpp
}

namespace art::du {
using namespace geo;

namespace {

// Size of the three backgrounds, with y pointing down. Many shapes run 5 to 20 pixels past these
// limits so that their edges and outlines fall outside the picture.
constexpr int W = 768, H = 1024;

// Paints the whole surface, not just the band from y0 to y1: beyond the ends cairo continues the
// first and last colours. Two stops close together act as a horizon, such as 0.55 and 0.56 over
// 1024 pixels, which change colour within about ten.
void vertical(cairo_t* cr, double y0, double y1, std::initializer_list<std::pair<double, Rgb>> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  for (auto& [t, c] : stops) cairo_pattern_add_color_stop_rgb(p, t, c.r, c.g, c.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  // The context keeps its own reference to the pattern it uses as a source, so this releases only
  // the one created here.
  cairo_pattern_destroy(p);
}

// Soft rounded bushes along a line: wide flat lumps that stretch well.
void hedge(cairo_t* cr, double y, double amp, double step, Rgb c, uint32_t seed) {
  // A fixed seed per hedge gives it its own outline without using shared random state, so adding
  // another hedge doesn't reshape this one.
  Dice d(seed);
  cairo_move_to(cr, -20, H + 10);
  cairo_line_to(cr, -20, y);
  // One lump per step, resting on y at both ends. The control points stand h above the line, so
  // the visible top is three quarters of that: an amp of 50 gives bumps of roughly 22 to 37
  // pixels. The last lump may end beyond the right edge.
  for (double x = -20; x < W + 20; x += step) {
    double h = amp * d.range(0.6, 1.0);
    cairo_curve_to(cr, x + step * 0.1, y - h, x + step * 0.9, y - h, x + step, y);
  }
  // The outline closes below the canvas, so a hedge fills everything beneath its crest. Hedges
  // must therefore be drawn from far to near, and whatever stands in front of them comes later.
  cairo_line_to(cr, W + 20, H + 10);
  cairo_close_path(cr);
  fill_gradient(cr, lighten(c, 0.15), shade(c, 0.92), shade(c, 0.85), 0);
}

// Scatters n small flowers between y0 and y1, taking the colours in turn rather than at random.
// The colour list must hold at least one entry, because its size is used as a divisor for the
// index.
void petal_dots(cairo_t* cr, double y0, double y1, int n, std::initializer_list<Rgb> colours, uint32_t seed,
                double r0 = 5, double r1 = 9) {
  Dice d(seed);
  std::vector<Rgb> cs(colours);
  for (int i = 0; i < n; ++i) {
    double x = d.range(10, W - 10), y = d.range(y0, y1), r = d.range(r0, r1);
    Rgb c = cs[i % cs.size()];
    for (int k = 0; k < 5; ++k) {
      // The random amount is drawn anew for each petal, so the petals are unevenly spaced and the
      // flowers don't look stamped. They share one path and one fill, which keeps the 0.9 opacity
      // even where petals overlap.
      double a = k * 2 * M_PI / 5 + d.next();
      ellipse(cr, x + std::cos(a) * r * 0.6, y + std::sin(a) * r * 0.6, r * 0.5, r * 0.5);
    }
    set(cr, c, 0.9);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r * 0.3, 0, 2 * M_PI);
    set(cr, pal::kGold, 0.9);
    cairo_fill(cr);
  }
}

// Garden: a sky, hedges, a lawn and a white arch wound with roses.
void garden(cairo_t* cr) {
  vertical(cr, 0, H, {{0, hex(0xCFE8FF)}, {0.55, hex(0xEAF6FF)}, {0.56, hex(0xCDEBD2)}, {1, hex(0xB6E2C0)}});
  // distant hills and hedges
  hedge(cr, 560, 50, 190, hex(0xBFE3C6), 3);
  // The nearer hedge has its base 80 pixels lower, with narrower lumps and a deeper colour, and
  // covers the foot of the distant one.
  hedge(cr, 640, 40, 120, hex(0xA9DAB5), 4);
  petal_dots(cr, 560, 650, 26, {pal::kPink, pal::kCream, pal::kLavender}, 5, 4, 7);
  // a path to the arch
  cairo_move_to(cr, 280, 660);
  // Perspective comes from the widening: the path is 208 wide at the arch, from 280 to 488, and
  // 648 wide at the bottom.
  cairo_curve_to(cr, 260, 800, 120, 900, 60, H + 10);
  cairo_line_to(cr, W - 60, H + 10);
  cairo_curve_to(cr, 650, 900, 510, 800, 488, 660);
  cairo_close_path(cr);
  fill_gradient(cr, hex(0xFBF1E4), hex(0xF2DFC8), hex(0xF2DFC8), 0);
  // the arch: two posts and a gently curved top, roses climbing on it
  const Rgb white = hex(0xFFFDF8), edge = hex(0xE2D6C6);
  for (double x : {170.0, 598.0}) {
    cairo_rectangle(cr, x - 14, 230, 28, 470);
    fill_gradient(cr, white, hex(0xF1E9DE), edge, 3);
  }
  // The arch's feet are exactly as wide as the posts: 156 to 184 on the left is 170 plus or minus
  // 14, and 584 to 612 matches the right one. They end at 250, 20 pixels below the post tops, so
  // the joint is covered. Move the posts and these numbers have to follow.
  cairo_move_to(cr, 156, 250);
  cairo_curve_to(cr, 190, 60, 578, 60, 612, 250);
  cairo_line_to(cr, 584, 250);
  cairo_curve_to(cr, 560, 100, 208, 100, 184, 250);
  cairo_close_path(cr);
  fill_gradient(cr, white, hex(0xF1E9DE), edge, 3);
  // green garland and roses along the arch
  Dice d(11);
  auto arch_pt = [](double t) {
    // t 0..1 along left post (up), top curve, right post (down)
    if (t < 0.33) return Pt{170, 700 - (t / 0.33) * 450};
    if (t > 0.67) return Pt{598, 250 + ((t - 0.67) / 0.33) * 450};
    // The middle third of t becomes an angle from half a turn down to zero, so the point goes over
    // the top from left to right. At t 0.5 it is (384, 100), and at both ends it meets the posts
    // at x 170 and 598, y 250, without a jump.
    double u = (t - 0.33) / 0.34;
    double a = M_PI * (1 - u);
    return Pt{384 + 214 * std::cos(a), 250 - 150 * std::sin(a)};
  };
  // Dividing by 69 makes the 70 leaves include both feet of the arch. They are spaced evenly and
  // jittered only a little, so the garland has no bare stretches.
  for (int i = 0; i < 70; ++i) {
    Pt p = arch_pt(i / 69.0);
    ellipse(cr, p.x + d.range(-18, 18), p.y + d.range(-14, 14), d.range(12, 18), d.range(7, 11));
    set(cr, hex(0x7CC49A), 0.95);
    cairo_fill(cr);
  }
  // Roses take random places along the same curve and are drawn after the leaves, so they lie on
  // top. The range stops short of 0 and 1 to keep their centres off the very ends of the posts.
  for (int i = 0; i < 34; ++i) {
    Pt p = arch_pt(d.range(0.02, 0.98));
    double r = d.range(9, 14);
    Rgb c = (i % 3 == 0) ? pal::kPink : (i % 3 == 1) ? hex(0xF5C6D8) : pal::kCream;
    cairo_arc(cr, p.x + d.range(-12, 12), p.y + d.range(-10, 10), r, 0, 2 * M_PI);
    fill_outlined(cr, c, 1.5, 0.2);
  }
  // The foreground flowers come last and may lie over the path and the lawn.
  petal_dots(cr, 780, 1010, 30, {pal::kPink, pal::kLavender, pal::kCream}, 9, 5, 9);
}

// Chapel: a pale wall with tall rounded windows of soft light, an aisle
// carpet and flower stands.
void chapel(cairo_t* cr) {
  // The close stops at 0.62 and 0.63 put the edge between wall and floor at about y 645. The
  // pillars end and the carpet begins at that height, so the three have to be moved together.
  vertical(cr, 0, H, {{0, hex(0xF6EEF8)}, {0.62, hex(0xFBF5F0)}, {0.63, hex(0xEBDCCB)}, {1, hex(0xE3CDB6)}});
  // pillars
  for (double x : {40.0, 728.0}) {
    cairo_rectangle(cr, x - 30, 0, 60, 645);
    fill_gradient(cr, hex(0xFFFFFF), hex(0xEFE6EE), hex(0xE0D4DE), 0);
  }
  // three tall windows with rounded tops, glowing
  for (double x : {170.0, 384.0, 598.0}) {
    // The middle window is wider and starts higher than its neighbours. Comparing doubles with ==
    // works here because x comes straight from the literals in the list.
    const double w = x == 384 ? 150 : 110, top = x == 384 ? 90 : 150, bottom = 560;
    cairo_move_to(cr, x - w / 2, bottom);
    cairo_line_to(cr, x - w / 2, top + w / 2);
    // The straight sides stop at top + w / 2 and one curve forms the round head. For a side window
    // they stop at 205 and the curve peaks near 161, a little below `top`.
    cairo_curve_to(cr, x - w / 2, top - 4, x + w / 2, top - 4, x + w / 2, top + w / 2);
    cairo_line_to(cr, x + w / 2, bottom);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.84, 0.92, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.97, 0.9, 0.97);
    cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.96, 0.88);
    cairo_set_source(cr, p);
    // Keeps the outline after filling, so the frame is stroked along exactly the same path without
    // building it again.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set(cr, hex(0xD9C7A8));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // panes
    set(cr, hex(0xD9C7A8), 0.8);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, x, top + 10);
    cairo_line_to(cr, x, bottom);
    // The crossbar sits 30 below the middle of the window, at 385 for the side windows and 355 for
    // the tall one.
    cairo_move_to(cr, x - w / 2, (top + bottom) / 2 + 30);
    cairo_line_to(cr, x + w / 2, (top + bottom) / 2 + 30);
    cairo_stroke(cr);
  }
  // soft light falling from the windows
  for (double x : {170.0, 384.0, 598.0}) {
    // Each beam widens from 120 to 240 pixels. The windows are 214 apart, so neighbouring beams
    // overlap near the bottom, where the separate translucent fills add up to a slightly brighter
    // patch.
    cairo_move_to(cr, x - 60, 560);
    cairo_line_to(cr, x + 60, 560);
    cairo_line_to(cr, x + 120, H);
    cairo_line_to(cr, x - 120, H);
    cairo_close_path(cr);
    set(cr, pal::kWhite, 0.16);
    cairo_fill(cr);
  }
  // the aisle carpet
  cairo_move_to(cr, 330, 645);
  cairo_line_to(cr, 438, 645);
  cairo_line_to(cr, 560, H + 5);
  cairo_line_to(cr, 208, H + 5);
  cairo_close_path(cr);
  fill_gradient(cr, hex(0xF4B6C9), hex(0xE88FAE), hex(0xE88FAE), 0);
  // The gold stripes keep to the carpet's perspective: 6 pixels inside its edge at the far end and
  // 12 at the near end.
  cairo_move_to(cr, 336, 645);
  cairo_line_to(cr, 220, H + 5);
  cairo_move_to(cr, 432, 645);
  cairo_line_to(cr, 548, H + 5);
  set(cr, pal::kGold, 0.7);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // pews at both sides
  for (int i = 0; i < 4; ++i) {
    // Rows go from far to near, so a nearer pew is painted over one behind it. Height grows from
    // 34 to 46, and the aisle between the pews opens from 220 to about 293 pixels to follow the
    // carpet.
    double y = 690 + i * 80, grow = i * 22;
    for (int s : {-1, 1}) {
      // The outer ends lie 10 pixels off the canvas, so their rounded corners don't show and the
      // pews seem to continue sideways.
      double x0 = s < 0 ? -10 : 384 + 110 + grow * 0.55, x1 = s < 0 ? 384 - 110 - grow * 0.55 : W + 10;
      rounded_rect(cr, x0, y, x1 - x0, 34 + i * 4, 8);
      fill_gradient(cr, hex(0xE9C9A4), hex(0xD4A77E), hex(0xB9875F), 2);
    }
  }
  // flower stands by the aisle
  for (double x : {262.0, 506.0}) {
    // The braces matter: with round brackets this line would declare a function named d that takes
    // a parameter x. Seeding from x gives the two bouquets different arrangements.
    Dice d{uint32_t(x)};
    for (int i = 0; i < 14; ++i) {
      double px = x + d.range(-36, 36), py = 600 + d.range(-26, 20), r = d.range(9, 14);
      cairo_arc(cr, px, py, r, 0, 2 * M_PI);
      fill_outlined(cr, i % 2 ? pal::kPink : pal::kWhite, 1.5, 0.2);
    }
    // The stand is drawn after the flowers and starts at the lowest level their centres can have,
    // so it covers the bottom of the bunch.
    cairo_rectangle(cr, x - 6, 620, 12, 40);
    fill_outlined(cr, pal::kGold, 2);
  }
}

// Beach at sunset: a warm sky over a calm sea, sand, and a flower canopy.
void beach(cairo_t* cr) {
  // The gradient ends at the horizon. The last colour continues below it and is later covered by
  // the sea and the sand.
  vertical(cr, 0, 560, {{0, hex(0xB9A8E8)}, {0.45, hex(0xF7B6C8)}, {0.8, hex(0xFFCBA4)}, {1, hex(0xFFE2B0)}});
  // the setting sun: a soft glow band low over the sea (wide, flat, so it
  // stretches without turning into an egg)
  cairo_save(cr);
  // The glow is centred on the horizon itself, so clipping to the sky leaves just its upper half,
  // like a sun partly set. The restore is needed to let the sea and sand be drawn below.
  cairo_rectangle(cr, 0, 0, W, 560);
  cairo_clip(cr);
  soft_spot(cr, 384, 560, 420, 140, hex(0xFFF0C2), 0.9);
  cairo_restore(cr);
  // sea
  cairo_rectangle(cr, 0, 560, W, 170);
  // The gradient spans exactly the sea's rectangle, 560 to 730. It begins with a warm tone close
  // to the sky's and turns blue within the first third.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 560, 0, 730);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.99, 0.82, 0.72);
  cairo_pattern_add_color_stop_rgb(p, 0.3, 0.72, 0.78, 0.93);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.6, 0.8, 0.92);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // glints on the water
  Dice d(21);
  set(cr, pal::kWhite, 0.55);
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < 30; ++i) {
    // The glints spread out towards the viewer: up to 78 pixels from the centre at y 570 and 348
    // at y 720. They form one path with a single stroke, so crossing glints don't get brighter.
    double y = d.range(570, 720), x = 384 + d.range(-1, 1) * (60 + (y - 560) * 1.8), len = d.range(10, 30);
    cairo_move_to(cr, x - len / 2, y);
    cairo_line_to(cr, x + len / 2, y);
  }
  cairo_stroke(cr);
  // waves reaching the sand
  cairo_move_to(cr, -10, 730);
  // White scallops 64 wide, running past the right edge before the shape closes below the canvas.
  // The sand is then laid over this from y 750 with bumps 90 wide; the different rhythm leaves an
  // irregular strip of white showing as foam.
  for (double x = -10; x < W + 10; x += 64) cairo_curve_to(cr, x + 16, 716, x + 48, 716, x + 64, 730);
  cairo_line_to(cr, W + 10, H + 10);
  cairo_line_to(cr, -10, H + 10);
  cairo_close_path(cr);
  fill_gradient(cr, hex(0xFFFFFF), hex(0xFFF3E0), hex(0xFFF3E0), 0);
  cairo_move_to(cr, -10, 750);
  for (double x = -10; x < W + 10; x += 90) cairo_curve_to(cr, x + 20, 738, x + 70, 738, x + 90, 750);
  cairo_line_to(cr, W + 10, H + 10);
  cairo_line_to(cr, -10, H + 10);
  cairo_close_path(cr);
  fill_gradient(cr, hex(0xFBE3C3), hex(0xF1CFA4), hex(0xF1CFA4), 0);
  // shells and petals on the sand
  petal_dots(cr, 800, 1010, 18, {pal::kPink, pal::kCream}, 23, 5, 8);
  // a wooden canopy with white drapes at the sides
  for (double x : {110.0, 658.0}) {
    cairo_rectangle(cr, x - 9, 150, 18, 760);
    fill_gradient(cr, hex(0xE5C49E), hex(0xC99B6E), hex(0xA97D54), 2);
  }
  // The beam goes on after the posts and covers their tops. It reaches from 80 to 688, which is
  // also the range used for the roses along it.
  cairo_rectangle(cr, 80, 140, 608, 20);
  fill_gradient(cr, hex(0xE5C49E), hex(0xC99B6E), hex(0xA97D54), 2);
  for (int s : {-1, 1}) {
    double x = s < 0 ? 110 : 658;
    cairo_move_to(cr, x - s * 6, 160);
    // Multiplying by s mirrors the drape about its post: both fall outward, away from the middle
    // where the girl stands. The second curve returns closer to the post, so the cloth is narrow
    // at the top and wide at the hem.
    cairo_curve_to(cr, x + s * 70, 300, x + s * 10, 520, x + s * 40, 880);
    cairo_line_to(cr, x - s * 4, 880);
    cairo_curve_to(cr, x - s * 20, 600, x + s * 10, 340, x - s * 6, 160);
    cairo_close_path(cr);
    set(cr, pal::kWhite, 0.8);
    cairo_fill(cr);
  }
  Dice f(31);
  // The roses follow the beam's centre line at 150, give or take 14, and hide both it and the
  // upper ends of the drapes.
  for (int i = 0; i < 26; ++i) {
    double x = f.range(80, 688), y = 150 + f.range(-14, 14), r = f.range(9, 14);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    fill_outlined(cr, i % 3 == 0 ? pal::kRose : i % 3 == 1 ? pal::kPink : pal::kCream, 1.5, 0.2);
  }
}

// ---------------------------------------------------------------- buttons
constexpr double kBtn = 120;   // category buttons
constexpr double kRound = 90;  // finish buttons

// Moves the origin to the middle of the button before calling the icon, so the icons can be drawn
// around (0, 0). The save and restore around the call also undo any scaling an icon does itself.
void category_button(Catalog& cat, const char* name, Rgb base, std::function<void(cairo_t*)> icon) {
  // The colour and the icon are copied into the callback, because it may run after this function's
  // arguments are gone.
  cat.add(name, kBtn, kBtn, [base, icon](cairo_t* cr) {
    glossy_round(cr, kBtn / 2, kBtn / 2, kBtn - 8, base);
    cairo_save(cr);
    cairo_translate(cr, kBtn / 2, kBtn / 2);
    icon(cr);
    cairo_restore(cr);
  });
}

void white_line(cairo_t* cr, double w = 3) { pictogram_fill(cr, w); }

// Pictograms centred on (0, 0), picture pixels, y down, about 60 across.
void icon_hair(cairo_t* cr) {
  cairo_move_to(cr, -26, 26);
  cairo_curve_to(cr, -34, -10, -24, -30, 0, -30);
  cairo_curve_to(cr, 24, -30, 34, -10, 26, 26);
  cairo_curve_to(cr, 18, 28, 14, 20, 14, 8);
  cairo_curve_to(cr, 14, -6, 6, -12, -2, -14);
  cairo_curve_to(cr, -10, -6, -14, 0, -14, 8);
  cairo_curve_to(cr, -14, 20, -18, 28, -26, 26);
  cairo_close_path(cr);
  set(cr, hex(0xB4683D));
  cairo_fill_preserve(cr);
  set(cr, pal::kPlum);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The face is drawn over the hair, so the inner hairline just has to reach underneath it. Its
  // outline reuses the width of 3 set for the hair, which cairo keeps between strokes.
  ellipse(cr, 0, 6, 12, 14);
  set(cr, hex(0xFFE0CC));
  cairo_fill_preserve(cr);
  set(cr, pal::kPlum);
  cairo_stroke(cr);
}

void icon_dress(cairo_t* cr) {
  // a strapless gown: sweetheart bodice, full skirt
  cairo_move_to(cr, -12, -22);
  cairo_curve_to(cr, -8, -29, -3, -27, 0, -21);
  cairo_curve_to(cr, 3, -27, 8, -29, 12, -22);
  cairo_curve_to(cr, 12, -12, 9, -6, 8, -2);
  cairo_curve_to(cr, 20, 8, 30, 20, 32, 30);
  cairo_curve_to(cr, 10, 34, -10, 34, -32, 30);
  cairo_curve_to(cr, -30, 20, -20, 8, -8, -2);
  cairo_curve_to(cr, -9, -6, -12, -12, -12, -22);
  cairo_close_path(cr);
  white_line(cr);
  // The sash reaches 9 to either side while the waist is 8, so it covers the gown's outline there
  // and looks wrapped around it.
  ellipse(cr, 0, 0, 9, 3);
  set(cr, pal::kRose);
  cairo_fill(cr);
}

void icon_necklace(cairo_t* cr) {
  cairo_new_sub_path(cr);
  // With y pointing down, angles between 0 and half a turn lie below the centre, so this arc hangs
  // like a chain, from 27 to 153 degrees.
  cairo_arc(cr, 0, -14, 26, 0.15 * M_PI, 0.85 * M_PI);
  set(cr, pal::kPlum);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i <= 8; ++i) {
    // Nine beads at equal angles on the same arc as the chain. The middle one, i 4, falls at (0,
    // 12), and the pendant is drawn afterwards from y 14 so that it overlaps the bead. If the arc
    // changes, these constants must change with it.
    double a = (0.15 + 0.7 * i / 8.0) * M_PI;
    cairo_arc(cr, 26 * std::cos(a), -14 + 26 * std::sin(a), 4.5, 0, 2 * M_PI);
    white_line(cr, 2);
  }
  cairo_move_to(cr, 0, 14);
  cairo_line_to(cr, 10, 24);
  cairo_line_to(cr, 0, 34);
  cairo_line_to(cr, -10, 24);
  cairo_close_path(cr);
  set(cr, hex(0x9FD8FF));
  cairo_fill_preserve(cr);
  set(cr, pal::kPlum);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void icon_earrings(cairo_t* cr) {
  for (int s : {-1, 1}) {
    double x = s * 15;
    cairo_new_sub_path(cr);
    // The parts meet end to end: the ring's lowest point is -20 + 6 = -14, where the stem begins,
    // and the stem ends at -2, where the drop begins.
    cairo_arc(cr, x, -20, 6, 0, 2 * M_PI);
    set(cr, pal::kPlum);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, x, -14);
    cairo_line_to(cr, x, -2);
    cairo_stroke(cr);
    cairo_move_to(cr, x, -2);
    cairo_curve_to(cr, x + 12, 10, x + 8, 26, x, 28);
    cairo_curve_to(cr, x - 8, 26, x - 12, 10, x, -2);
    cairo_close_path(cr);
    white_line(cr, 2.5);
  }
}

void icon_flowers(cairo_t* cr) {
  cairo_move_to(cr, -8, 4);
  cairo_line_to(cr, 8, 4);
  cairo_line_to(cr, 4, 32);
  cairo_line_to(cr, -4, 32);
  cairo_close_path(cr);
  set(cr, hex(0x7CC49A));
  cairo_fill_preserve(cr);
  set(cr, pal::kPlum);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The blossoms come after the stems and hide their upper end. Order in the list is stacking
  // order, so the low middle blossom lies in front of the other three.
  for (auto [x, y] : {std::pair{-14.0, -10.0}, {14.0, -10.0}, {0.0, -20.0}, {0.0, -2.0}}) {
    for (int k = 0; k < 5; ++k) {
      double a = k * 2 * M_PI / 5;
      cairo_arc(cr, x + 7 * std::cos(a), y + 7 * std::sin(a), 5.5, 0, 2 * M_PI);
    }
    white_line(cr, 2);
    cairo_arc(cr, x, y, 3.5, 0, 2 * M_PI);
    set(cr, pal::kGold);
    cairo_fill(cr);
  }
  cairo_move_to(cr, -12, 14);
  cairo_line_to(cr, 0, 8);
  cairo_line_to(cr, 12, 14);
  set(cr, pal::kRose);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void icon_tiara(cairo_t* cr) {
  cairo_move_to(cr, -30, 18);
  cairo_line_to(cr, -26, -6);
  cairo_line_to(cr, -14, 6);
  cairo_line_to(cr, 0, -24);
  cairo_line_to(cr, 14, 6);
  cairo_line_to(cr, 26, -6);
  cairo_line_to(cr, 30, 18);
  cairo_curve_to(cr, 10, 12, -10, 12, -30, 18);
  cairo_close_path(cr);
  set(cr, pal::kGold);
  cairo_fill_preserve(cr);
  set(cr, pal::kPlum);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Naming the type on the first entry lets the others be plain braces. The gems are drawn after
  // the crown's outline, and the larger one sits under the tall middle point.
  for (auto [x, y, r] : {std::tuple{0.0, -2.0, 5.0}, {-20.0, 8.0, 3.5}, {20.0, 8.0, 3.5}}) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    set(cr, pal::kRose);
    cairo_fill_preserve(cr);
    set(cr, pal::kWhite);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

void icon_shoe(cairo_t* cr) {
  // a high-heeled pump seen from the side, toe to the left
  cairo_scale(cr, 1.3, 1.3);
  // Cairo applies this shift before the scale above it, so a point (x, y) lands at (1.3x, 1.3(y -
  // 6)); the heel's tip at 26 stays at 26. Outline widths grow by 1.3 too. The caller's restore
  // removes both transforms.
  cairo_translate(cr, 0, -6);
  cairo_move_to(cr, -30, 16);
  cairo_curve_to(cr, -30, 8, -24, 4, -16, 4);
  cairo_curve_to(cr, -8, 4, 0, 8, 6, 6);
  cairo_curve_to(cr, 14, 3, 20, -6, 26, -8);
  cairo_line_to(cr, 28, -4);
  cairo_line_to(cr, 25, 26);
  cairo_line_to(cr, 20, 26);
  cairo_line_to(cr, 19, 8);
  cairo_curve_to(cr, 10, 11, 0, 16, -6, 16);
  cairo_close_path(cr);
  white_line(cr);
  ellipse(cr, -14, 8, 6, 3.5);
  set(cr, pal::kRose);
  cairo_fill(cr);
}

void icon_glove(cairo_t* cr) {
  // a long glove with a bracelet
  cairo_move_to(cr, -12, 32);
  cairo_line_to(cr, -12, -6);
  cairo_curve_to(cr, -20, -10, -24, -18, -20, -22);
  cairo_curve_to(cr, -16, -24, -12, -18, -10, -14);
  cairo_line_to(cr, -10, -28);
  cairo_curve_to(cr, -10, -34, 10, -34, 12, -28);
  cairo_line_to(cr, 12, 32);
  cairo_close_path(cr);
  white_line(cr);
  // The bracelet is 30 wide on a 24 wide sleeve, so it stands out by 3 on both sides and covers
  // the glove's outline.
  rounded_rect(cr, -15, 10, 30, 9, 4);
  set(cr, pal::kGold);
  cairo_fill_preserve(cr);
  set(cr, pal::kPlum);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Finish buttons: camera, share, background, done (a tick).
void icon_camera(cairo_t* cr, double c) {
  // Unlike the category icons, the finish icons get no shifted origin: c is the button's centre on
  // both axes and has to be added to every coordinate. The hump on top joins this path and is
  // painted together with the body.
  rounded_rect(cr, c - 26, c - 14, 52, 36, 8);
  cairo_move_to(cr, c - 12, c - 14);
  cairo_line_to(cr, c - 8, c - 22);
  cairo_line_to(cr, c + 8, c - 22);
  cairo_line_to(cr, c + 12, c - 14);
  cairo_close_path(cr);
  pictogram_fill(cr);
  cairo_arc(cr, c, c + 4, 11, 0, 2 * M_PI);
  set(cr, pal::kSky);
  cairo_fill_preserve(cr);
  set(cr, pal::kPlum);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, c - 3, c + 1, 3, 0, 2 * M_PI);
  set(cr, pal::kWhite);
  cairo_fill(cr);
}

void icon_share(cairo_t* cr, double c) {
  Pt a{c - 16, c}, b{c + 14, c - 15}, d{c + 14, c + 15};
  cairo_move_to(cr, b.x, b.y);
  cairo_line_to(cr, a.x, a.y);
  cairo_line_to(cr, d.x, d.y);
  // The links are drawn before the three dots, which then cover the line ends and the bend at the
  // left dot.
  edged_stroke(cr, pal::kPlum, 9, pal::kWhite, 4);
  for (Pt p : {a, b, d}) {
    cairo_arc(cr, p.x, p.y, 9, 0, 2 * M_PI);
    pictogram_fill(cr);
  }
}

void icon_background(cairo_t* cr, double c) {
  rounded_rect(cr, c - 26, c - 20, 52, 40, 6);
  pictogram_fill(cr);
  // a little landscape inside the frame
  cairo_move_to(cr, c - 22, c + 16);
  cairo_line_to(cr, c - 8, c - 2);
  cairo_line_to(cr, c + 2, c + 8);
  cairo_line_to(cr, c + 10, c);
  cairo_line_to(cr, c + 22, c + 16);
  cairo_close_path(cr);
  set(cr, pal::kMint);
  cairo_fill_preserve(cr);
  set(cr, pal::kPlum);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_arc(cr, c + 12, c - 9, 5, 0, 2 * M_PI);
  set(cr, pal::kGold);
  cairo_fill(cr);
  // a swap arrow at the corner
  cairo_arc(cr, c + 24, c + 22, 11, 0, 2 * M_PI);
  set(cr, pal::kRose);
  cairo_fill_preserve(cr);
  set(cr, pal::kWhite);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  // The arc covers one and a half times pi, 270 degrees, and the quarter left open makes it read
  // as a turning arrow inside the rose badge.
  cairo_arc(cr, c + 24, c + 22, 5.5, M_PI * 1.1, M_PI * 2.6);
  cairo_stroke(cr);
}

void icon_tick(cairo_t* cr, double c) {
  cairo_move_to(cr, c - 24, c + 2);
  cairo_line_to(cr, c - 8, c + 18);
  cairo_line_to(cr, c + 24, c - 16);
  set(cr, pal::kPlum);
  cairo_set_line_width(cr, 17);
  // The same path is stroked twice, first 17 wide in plum and then 10 wide in white, leaving a
  // dark edge of 3.5 on both sides. Swapping the two strokes would hide the white one.
  cairo_stroke_preserve(cr);
  set(cr, pal::kWhite);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
}

}  // namespace

void add_scene_pictures(Catalog& cat) {
  cat.section("dressup_scene", kSource);
  cat.add("dressup_bg_1.png", W, H, garden);
  cat.add("dressup_bg_2.png", W, H, chapel);
  cat.add("dressup_bg_3.png", W, H, beach);
  category_button(cat, "dressup_hairstyles_btn.png", pal::kPink, icon_hair);
  category_button(cat, "dressup_dress_btn.png", pal::kLavender, icon_dress);
  category_button(cat, "dressup_necklace_btn.png", pal::kSky, icon_necklace);
  category_button(cat, "dressup_earrings_btn.png", pal::kMint, icon_earrings);
  category_button(cat, "dressup_hairband_btn.png", pal::kPeach, icon_tiara);
  category_button(cat, "dressup_bottom_btn.png", pal::kSky, icon_glove);
  category_button(cat, "dressup_flowers_btn.png", pal::kMint, icon_flowers);
  category_button(cat, "dressup_shoes_btn.png", pal::kPink, icon_shoe);
  const double c = kRound / 2;
  // Counterpart of category_button for icons that take the centre as an argument. The inner
  // callback copies base, icon and c, so it doesn't depend on this function's locals once the
  // function has returned.
  auto round = [&](const char* name, Rgb base, std::function<void(cairo_t*, double)> icon) {
    cat.add(name, kRound, kRound, [base, icon, c](cairo_t* cr) {
      glossy_round(cr, c, c, kRound - 4, base);
      icon(cr, c);
    });
  };
  round("right.png", hex(0x7FD6A8), icon_tick);
  round("camera.png", pal::kRose, icon_camera);
  round("share.png", pal::kSky, icon_share);
  round("BG_BTN.png", pal::kLavender, icon_background);
}

}  // namespace art::du
