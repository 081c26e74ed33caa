// Earrings and necklaces of the makeup level. Earrings hang from the ear
// lobes, necklaces lie round the base of the neck through the necklace line.
#include <cmath>

#include "makeup_draw.h"
#include "makeup_items.h"
#include "shapes.h"

namespace art::makeup {
using namespace geo;

namespace {

// Strokes whatever path the caller has built, so trace the shape first. The round cap stays set on
// the context afterwards.
void metal_line(cairo_t* cr, Rgb metal, double w) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  rimmed_stroke(cr, metal, w, w + 2.5);
}

// The highlight sits up and to the left because y grows upward in these drawings. With r = 10 its
// centre is 3 left and 3.5 up, with radius 3, so it stays well inside the stone.
void gem(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  fill_gradient(cr, lighten(c, 0.35), shade(c, 0.85), shade(c, 0.55), 2);
  cairo_arc(cr, x - r * 0.3, y + r * 0.35, r * 0.3, 0, 2 * M_PI);
  set(cr, pal::kWhite, 0.85);
  cairo_fill(cr);
}

void pearl(cairo_t* cr, double x, double y, double r, Rgb c = kPearl) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  fill_gradient(cr, pal::kWhite, shade(c, 0.9), shade(c, 0.62), 1.8);
  cairo_arc(cr, x - r * 0.35, y + r * 0.35, r * 0.28, 0, 2 * M_PI);
  set(cr, pal::kWhite);
  cairo_fill(cr);
}

// A crescent opening to the right: a disc with a bite taken out.
void moon(cairo_t* cr, double x, double y, double r, Rgb c) {
  // The group keeps the CLEAR operator below from erasing the picture already painted under the
  // moon. Only the finished crescent is painted back, and the pop also restores the caller's clip
  // and operator.
  cairo_push_group(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  fill_outlined(cr, c, 2.2, 0.4);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  // The bite for r = 20 is a circle of radius 16.4 centred 11 right and 2.4 up, so it reaches left
  // to x - 5.4 and leaves about 14.6 of the disc there.
  cairo_arc(cr, x + r * 0.55, y + r * 0.12, r * 0.82, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // The cut removed the outline on the inner edge, so it is drawn again. This clip keeps the part
  // of the stroke within 1.1 outside the cut. The 4.4 wide stroke is centred on the clip edge, so
  // half of it survives: a 2.2 line straddling the cut, matching the outer outline.
  cairo_arc(cr, x + r * 0.55, y + r * 0.12, r * 0.82 + 1.1, 0, 2 * M_PI);
  cairo_clip(cr);
  // Clips intersect, so this second one stops the inner line from running past the horns of the
  // crescent into the bitten-out space.
  cairo_arc(cr, x, y, r - 1, 0, 2 * M_PI);
  cairo_clip(cr);
  cairo_arc(cr, x + r * 0.55, y + r * 0.12, r * 0.82 + 1.1, 0, 2 * M_PI);
  set(cr, shade(c, 0.6));
  cairo_set_line_width(cr, 4.4);
  cairo_stroke(cr);
  cairo_reset_clip(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// Wings are mirrored through s, with the smaller, lighter lower wing painted over the upper one.
// The body comes last so that it lies on top of both sides.
void butterfly(cairo_t* cr, double x, double y, double k, Rgb c) {
  for (int s : {-1, 1}) {
    ellipse(cr, x + s * k * 0.55, y + k * 0.35, k * 0.6, k * 0.5);
    fill_outlined(cr, c, 2, 0.35);
    ellipse(cr, x + s * k * 0.42, y - k * 0.35, k * 0.42, k * 0.36);
    fill_outlined(cr, lighten(c, 0.2), 2, 0.35);
  }
  ellipse(cr, x, y, k * 0.12, k * 0.6);
  fill_outlined(cr, shade(c, 0.5), 1.5);
}

// Hangs point up from (x, top), so callers can place the tip on the end of a chain. The lower
// curve only pulls towards 1.05 h, so the drop really ends about 0.96 h below the tip: with h =
// 26, about 25.
void teardrop(cairo_t* cr, double x, double top, double w, double h, Rgb c) {
  cairo_move_to(cr, x, top);
  cairo_curve_to(cr, x + w * 0.2, top - h * 0.25, x + w * 0.5, top - h * 0.5, x + w * 0.5, top - h * 0.7);
  cairo_curve_to(cr, x + w * 0.5, top - h * 1.05, x - w * 0.5, top - h * 1.05, x - w * 0.5, top - h * 0.7);
  cairo_curve_to(cr, x - w * 0.5, top - h * 0.5, x - w * 0.2, top - h * 0.25, x, top);
  cairo_close_path(cr);
  fill_gradient(cr, lighten(c, 0.35), shade(c, 0.85), shade(c, 0.55), 2);
  ellipse(cr, x - w * 0.15, top - h * 0.62, w * 0.12, h * 0.14);
  set(cr, pal::kWhite, 0.85);
  cairo_fill(cr);
}

void chain(cairo_t* cr, Pt a, Pt b, Rgb metal) {
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  metal_line(cr, metal, 2.2);
}

void shell(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_move_to(cr, x, y + r * 0.3);
  // Going in the negative direction takes the arc from just above the horizontal, down through the
  // bottom and up the other side, so the fan opens downward from its hinge at y + 0.3 r. The ribs
  // use negative angles for the same reason.
  cairo_arc_negative(cr, x, y + r * 0.3, r, M_PI * 0.05, M_PI * 0.95);
  cairo_close_path(cr);
  cairo_move_to(cr, x, y + r * 0.3);
  fill_outlined(cr, c, 2, 0.3);
  set(cr, shade(c, 0.7));
  cairo_set_line_width(cr, 1.5);
  for (double a : {0.3, 0.5, 0.7}) {
    cairo_move_to(cr, x, y + r * 0.3);
    cairo_line_to(cr, x + r * std::cos(-M_PI * a) * 0.9, y + r * 0.3 + r * std::sin(-M_PI * a) * 0.9);
  }
  cairo_stroke(cr);
}

// ---------------------------------------------------------------- earrings
void earring_at(cairo_t* cr, const EarringItem& e, Pt lobe) {
  const double x = lobe.x, y = lobe.y;
  const Rgb m = e.metal, g = e.gem;
  switch (e.kind) {
    case EarringKind::Stud:
      cairo_arc(cr, x, y, 11, 0, 2 * M_PI);
      fill_outlined(cr, m, 2, 0.4);
      gem(cr, x, y, 8, g);
      break;
    case EarringKind::Hoop:
      // Centre offset and radius are equal, so the top of the ring passes exactly through the
      // lobe. Change both together.
      cairo_arc(cr, x, y - 24, 24, 0, 2 * M_PI);
      metal_line(cr, m, 6);
      gloss(cr, x - 14, y - 16, 4, 6, 0.7);
      break;
    case EarringKind::PearlDrop:
      cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
      fill_outlined(cr, m, 1.5);
      chain(cr, {x, y - 3}, {x, y - 20}, m);
      pearl(cr, x, y - 31, 11, g);
      break;
    case EarringKind::Heart:
      chain(cr, {x, y}, {x, y - 12}, m);
      heart_path(cr, x, y - 38, 15);
      fill_gradient(cr, lighten(g, 0.3), shade(g, 0.85), m, 3);
      gloss(cr, x - 7, y - 20, 4, 3, 0.8);
      break;
    case EarringKind::Star:
      chain(cr, {x, y}, {x, y - 14}, m);
      star_path(cr, x, y - 32, 18, 8, 5, M_PI);
      fill_outlined(cr, g, 2.5, 0.4);
      break;
    case EarringKind::Flower: blossom(cr, {x, y - 4}, 22, g, pal::kGold, 1.8); break;
    case EarringKind::Chandelier: {
      cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
      fill_outlined(cr, m, 1.5);
      cairo_move_to(cr, x - 20, y - 16);
      cairo_curve_to(cr, x - 12, y - 6, x + 12, y - 6, x + 20, y - 16);
      metal_line(cr, m, 3);
      chain(cr, {x, y - 4}, {x, y - 10}, m);
      for (int i = -2; i <= 2; ++i) {
        // The middle strand is longest: len is 34 for i = 0, 24 for i = 1 or -1 and 14 at the
        // ends. Each drop starts 2 above the end of its chain to cover the join.
        double dx = i * 10, len = 14 + (2 - std::abs(i)) * 10;
        chain(cr, {x + dx, y - 14 + std::abs(i) * 1.0}, {x + dx, y - 14 - len}, m);
        teardrop(cr, x + dx, y - 14 - len + 2, 9, 14, g);
      }
      break;
    }
    case EarringKind::Tassel: {
      rounded_rect(cr, x - 6, y - 14, 12, 14, 4);
      fill_outlined(cr, m, 2, 0.4);
      // The skirt begins 2 above the bottom of the cap and is painted over it, which hides the
      // seam.
      cairo_move_to(cr, x - 6, y - 12);
      cairo_curve_to(cr, x - 14, y - 30, x - 14, y - 50, x - 12, y - 62);
      cairo_line_to(cr, x + 12, y - 62);
      cairo_curve_to(cr, x + 14, y - 50, x + 14, y - 30, x + 6, y - 12);
      cairo_close_path(cr);
      fill_outlined(cr, g, 2.5, 0.3);
      set(cr, shade(g, 0.7), 0.9);
      cairo_set_line_width(cr, 1.8);
      // The threads fan out from a spacing of 2 to 4.5, ending at most 9 from the middle, inside
      // the skirt's 12. They form one path and are stroked together.
      for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, x + i * 2, y - 16);
        cairo_line_to(cr, x + i * 4.5, y - 60);
      }
      cairo_stroke(cr);
      break;
    }
    case EarringKind::Crescent:
      chain(cr, {x, y}, {x, y - 12}, m);
      moon(cr, x + 4, y - 32, 18, g);
      break;
    case EarringKind::Bow:
      bow(cr, {x, y - 2}, 14, g, 0, {2});
      chain(cr, {x, y - 6}, {x, y - 20}, m);
      // No colour is passed, so this pearl keeps the default kPearl whatever the item's gem is.
      // Its top, at y - 20, meets the end of the chain.
      pearl(cr, x, y - 28, 8);
      break;
    case EarringKind::Butterfly:
      chain(cr, {x, y}, {x, y - 14}, m);
      butterfly(cr, x, y - 32, 20, g);
      break;
    case EarringKind::Cherry:
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x - 4, y - 12, x - 12, y - 24, x - 14, y - 34);
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + 4, y - 14, x + 10, y - 28, x + 12, y - 38);
      metal_line(cr, m, 2.5);
      // Each cherry is centred 8 below its stem's end with radius 10, so it covers the last 2
      // units of the stem.
      gem(cr, x - 14, y - 42, 10, g);
      gem(cr, x + 12, y - 46, 10, g);
      ellipse(cr, x + 8, y + 2, 8, 4);
      fill_outlined(cr, m, 1.5);
      break;
    case EarringKind::Triangle:
      chain(cr, {x, y}, {x, y - 12}, m);
      cairo_move_to(cr, x, y - 14);
      cairo_line_to(cr, x + 16, y - 44);
      cairo_line_to(cr, x - 16, y - 44);
      cairo_close_path(cr);
      fill_gradient(cr, lighten(g, 0.35), shade(g, 0.85), m, 3);
      break;
    case EarringKind::LongDrop:
      chain(cr, {x, y}, {x, y - 42}, m);
      teardrop(cr, x, y - 40, 18, 26, g);
      break;
    case EarringKind::DoubleHoop:
      cairo_arc(cr, x, y - 24, 24, 0, 2 * M_PI);
      metal_line(cr, m, 4);
      cairo_arc(cr, x, y - 16, 14, 0, 2 * M_PI);
      metal_line(cr, lighten(m, 0.2), 3.5);
      break;
  }
}

// ---------------------------------------------------------------- necklaces
// The drape round the neck: t 0 at the left side of the neck, 1 at the right;
// `drop` lowers it (a second strand hangs lower).
Pt drape(double t, double drop = 0) {
  // The angle runs along the lower half of an ellipse, stopping 0.35 radians short of horizontal
  // at both ends. At t = 0.5 the sine is -1, so the point is exactly geo::kNecklace lowered by
  // drop. The ends move less: a drop of 26 lowers the middle by 26 but the ends by only about 9,
  // while widening the strand.
  const double a = M_PI + 0.35 + (M_PI - 0.7) * t;
  return {geo::kNecklace.x + (58 + drop * 0.5) * std::cos(a), geo::kNecklace.y + 56 + (56 + drop) * std::sin(a)};
}

void drape_line(cairo_t* cr, double drop, Rgb metal, double w) {
  // The first cairo_line_to acts as a move only when there is no current point, so a leftover path
  // would be joined to the strand by a stray line.
  cairo_new_path(cr);
  for (int i = 0; i <= 40; ++i) {
    Pt p = drape(i / 40.0, drop);
    cairo_line_to(cr, p.x, p.y);
  }
  metal_line(cr, metal, w);
}

void collar_line(cairo_t* cr, double y, Rgb c, double w) {
  // Chokers use fixed design coordinates centred on x = 384, so they do not follow geo::kNecklace
  // as the draped strands do.
  cairo_move_to(cr, 334, y + 12);
  cairo_curve_to(cr, 354, y - 2, 414, y - 2, 434, y + 12);
  // Flat caps end the band squarely at the sides of the neck. The round cap is put back for later
  // strokes.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  rimmed_stroke(cr, c, w, w + 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

void necklace_item(cairo_t* cr, const NecklaceItem& it) {
  const Rgb m = it.metal, g = it.gem;
  const Pt low = drape(0.5);
  switch (it.kind) {
    case NecklaceKind::Pearls:
      // Neighbouring pearls are about 9 apart but 13 wide, so they overlap, each one lying over
      // the one to its left.
      for (int i = 0; i <= 16; ++i) {
        Pt p = drape(i / 16.0);
        pearl(cr, p.x, p.y, 6.5, g);
      }
      break;
    case NecklaceKind::HeartPendant:
      drape_line(cr, 0, m, 2.2);
      heart_path(cr, low.x, low.y - 20, 17);
      fill_gradient(cr, lighten(g, 0.3), shade(g, 0.85), m, 3);
      gloss(cr, low.x - 7, low.y - 12, 5, 3, 0.8);
      break;
    case NecklaceKind::Choker:
      collar_line(cr, 330, m, 13);
      gem(cr, 384, 323, 8, g);
      break;
    case NecklaceKind::Beads: {
      static const Rgb rainbow[6] = {hex(0xF04C9A), hex(0xF08A3C), hex(0xF2C14E),
                                     hex(0x5CCB9A), hex(0x5AA8F0), hex(0x9A6CE0)};
      for (int i = 0; i <= 14; ++i) {
        Pt p = drape(i / 14.0);
        // The colours repeat after six beads and ignore the item's own gem and metal.
        gem(cr, p.x, p.y, 7.5, rainbow[i % 6]);
      }
      break;
    }
    case NecklaceKind::StarPendant:
      drape_line(cr, 0, m, 2.2);
      star_path(cr, low.x, low.y - 18, 20, 9, 5, M_PI);
      fill_outlined(cr, g, 2.5, 0.4);
      break;
    case NecklaceKind::Flowers:
      drape_line(cr, 0, m, 2.5);
      for (int i = 0; i <= 6; ++i) {
        Pt p = drape(i / 6.0);
        // Odd positions are pink, so the middle flower (i = 3) is pink and both ends take the gem
        // colour.
        blossom(cr, {p.x, p.y}, 14, i % 2 ? pal::kPink : g, pal::kGold, 1.8);
      }
      break;
    case NecklaceKind::Locket:
      drape_line(cr, 0, m, 2.2);
      cairo_arc(cr, low.x, low.y - 20, 17, 0, 2 * M_PI);
      fill_outlined(cr, m, 3, 0.35);
      heart_path(cr, low.x, low.y - 22, 7);
      set(cr, g);
      cairo_fill(cr);
      gloss(cr, low.x - 6, low.y - 10, 6, 3, 0.7);
      break;
    case NecklaceKind::DoublePearls:
      for (double drop : {0.0, 26.0})
        for (int i = 0; i <= 16; ++i) {
          Pt p = drape(i / 16.0, drop);
          pearl(cr, p.x, p.y, 5.5, g);
        }
      break;
    case NecklaceKind::GemCollar:
      for (int i = 0; i <= 12; ++i) {
        // A negative drop tightens the strand and lifts its middle 14 above low. Even positions
        // are pearls in the metal colour, so the middle one (i = 6) is a pearl, and the teardrop's
        // tip at low.y + 8 overlaps its lower edge.
        Pt p = drape(i / 12.0, -14);
        if (i % 2)
          gem(cr, p.x, p.y, 6.5, g);
        else
          pearl(cr, p.x, p.y, 4.5, m);
      }
      teardrop(cr, low.x, low.y + 8, 16, 24, g);
      break;
    case NecklaceKind::BowChoker:
      collar_line(cr, 330, g, 12);
      bow(cr, {384, 322}, 20, g, 0, {2});
      break;
    case NecklaceKind::Crescent:
      drape_line(cr, 0, m, 2.2);
      moon(cr, low.x + 4, low.y - 18, 20, g);
      break;
    case NecklaceKind::Teardrop:
      drape_line(cr, 0, m, 2.2);
      cairo_arc(cr, low.x, low.y - 2, 4, 0, 2 * M_PI);
      fill_outlined(cr, m, 1.5);
      teardrop(cr, low.x, low.y - 4, 24, 36, g);
      break;
    case NecklaceKind::Butterfly:
      drape_line(cr, 0, m, 2.2);
      butterfly(cr, low.x, low.y - 18, 24, g);
      break;
    case NecklaceKind::Shells:
      drape_line(cr, 0, m, 3);
      // Starts at 1 and stops at 5 to leave both ends of the strand bare.
      for (int i = 1; i <= 5; ++i) {
        Pt p = drape(i / 6.0);
        shell(cr, p.x, p.y - 10, 12, g);
      }
      break;
    case NecklaceKind::Layered:
      for (double drop : {-10.0, 12.0, 34.0}) {
        drape_line(cr, drop, m, 1.8);
        Pt p = drape(0.5, drop);
        // Lower strands carry larger stones: the radius is 4.9 at drop -10, 6.22 at 12 and 7.54 at
        // 34.
        gem(cr, p.x, p.y - 4, 5.5 + drop * 0.06, g);
      }
      break;
  }
}

}  // namespace

void earring(cairo_t* cr, int n, Pt lobe, double k) {
  cairo_save(cr);
  // Moving the origin to the lobe before scaling makes k enlarge the earring about its hanging
  // point, line widths included. That is why earring_at gets {0, 0} and not the lobe again.
  cairo_translate(cr, lobe.x, lobe.y);
  cairo_scale(cr, k, k);
  earring_at(cr, item(kEarring, n), {0, 0});
  cairo_restore(cr);
}

void earrings(cairo_t* cr, int n) {
  // a little larger than life, so they read at phone size
  earring(cr, n, kLobeL, 1.3);
  // The right ear gets the same drawing, not a mirrored one, so a crescent opens to the right on
  // both sides.
  earring(cr, n, kLobeR, 1.3);
}

// Unlike earrings, necklaces are drawn straight in design coordinates, with no position or scale
// to pass.
void necklace(cairo_t* cr, int n) { necklace_item(cr, item(kNecklace, n)); }

}  // namespace art::makeup
