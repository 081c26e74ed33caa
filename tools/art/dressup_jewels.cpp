// The makeup level's jewellery at the full-length girl's scale: the necklaces
// round the base of her neck and the earrings on her lobes, each with the
// metal and gems of the close-up item of the same number.
#include <cmath>

#include "dressup.h"
#include "dressup_twins.h"
#include "makeup_items.h"
#include "shapes.h"

namespace art::du {
using namespace geo;
using namespace makeup;

namespace {

// ---------------------------------------------------------------- necklaces
// The chain around the neck's base: from the left side of the neck down to
// its lowest point and up the other side.
Pt chain_at(double t, double drop) {  // t 0..1
  // Equal steps of t are equal steps in x, not along the curve, so points lie further apart on the
  // steep sides than at the bottom.
  const double x = kCx - 26 + 52 * t;
  // A parabola that is 0 deep at both ends and drop deep in the middle. With drop 20, t = 0.25
  // gives u = -0.5 and a depth of 15, so y is 731; t = 0.5 gives 726.
  const double u = 2 * t - 1;
  return {x, 746 - drop * (1 - u * u)};
}

// cairo_arc draws a line from any current point, so the path must be empty when this is called.
void metal_dot(cairo_t* cr, Pt p, double r, Rgb c) {
  cairo_arc(cr, p.x, p.y, r, 0, 2 * M_PI);
  fill_gradient(cr, lighten(c, 0.45), shade(c, 0.9), shade(c, 0.6), 0.8);
}

void chain(cairo_t* cr, double drop, Rgb c, double w = 1.3) {
  cairo_move_to(cr, chain_at(0, drop).x, chain_at(0, drop).y);
  // Sixteen straight pieces are enough to look curved at this size. The even count puts i = 8
  // exactly on the lowest point, where pendants hang.
  for (int i = 1; i <= 16; ++i) cairo_line_to(cr, chain_at(i / 16.0, drop).x, chain_at(i / 16.0, drop).y);
  rimmed_stroke(cr, c, w, w + 1);
}

void beads(cairo_t* cr, double drop, int n, double r, Rgb c, bool rainbow) {
  static const Rgb rb[] = {hex(0xF04C9A), hex(0xF2C14E), hex(0x5CCB9A), hex(0x3C8DE0), hex(0x9A5CE0)};
  for (int i = 0; i < n; ++i) {
    // The half step centres each bead in its own slice, so none sits on the very end of the curve.
    // With 13 beads the seventh falls at t = 0.5, the lowest point; an even count leaves that
    // point between two beads.
    Pt p = chain_at((i + 0.5) / n, drop);
    // A rainbow string ignores c and repeats the five colours in order, so bead 5 has the colour
    // of bead 0.
    metal_dot(cr, p, r, rainbow ? rb[i % 5] : c);
  }
}

}  // namespace

void necklace_twin(cairo_t* cr, const NecklaceItem& k) {
  // The pendant's anchor is worked out for a drop of 20, the lowest point being (kCx, 726) and the
  // pendant 5 below it. The pendant kinds pass the same 20 to chain; change one without the other
  // and the pendant comes off its chain.
  const Pt low = chain_at(0.5, 20);
  Pt pendant{low.x, low.y - 5};
  switch (k.kind) {
    // Thirteen beads over 52 units are 4 apart in x, less than their width of 4.8, so they overlap
    // around the bottom of the string.
    case NecklaceKind::Pearls: beads(cr, 20, 13, 2.4, k.gem, false); break;
    case NecklaceKind::DoublePearls:
      // The lower string is longer and gets two more beads. It is drawn second, so it lies over
      // the upper one wherever they meet.
      beads(cr, 16, 12, 2.2, k.gem, false);
      beads(cr, 26, 14, 2.2, k.gem, false);
      break;
    case NecklaceKind::Beads: beads(cr, 20, 12, 2.6, k.gem, true); break;
    case NecklaceKind::HeartPendant:
      chain(cr, 20, k.metal);
      heart_path(cr, pendant.x, pendant.y - 1, 4.5);
      fill_gradient(cr, lighten(k.gem, 0.35), k.gem, shade(k.gem, 0.55), 0.9);
      break;
    case NecklaceKind::StarPendant:
      chain(cr, 20, k.metal);
      star_path(cr, pendant.x, pendant.y, 6, 2.6, 5);
      fill_gradient(cr, lighten(k.gem, 0.35), k.gem, shade(k.gem, 0.55), 0.9);
      break;
    case NecklaceKind::Locket:
      chain(cr, 20, k.metal);
      cairo_arc(cr, pendant.x, pendant.y, 4.8, 0, 2 * M_PI);
      fill_gradient(cr, lighten(k.metal, 0.4), k.metal, shade(k.metal, 0.55), 1);
      heart_path(cr, pendant.x, pendant.y - 0.5, 2);
      set(cr, k.gem);
      cairo_fill(cr);
      break;
    case NecklaceKind::Teardrop:
      chain(cr, 20, k.metal);
      // The point of the drop is at the top, at y 725, just under the chain's lowest point of 726,
      // so the stone seems to hang from it. The round end is 12 units below.
      cairo_move_to(cr, pendant.x, pendant.y + 4);
      cairo_curve_to(cr, pendant.x + 5, pendant.y - 2, pendant.x + 4, pendant.y - 8, pendant.x, pendant.y - 8);
      cairo_curve_to(cr, pendant.x - 4, pendant.y - 8, pendant.x - 5, pendant.y - 2, pendant.x, pendant.y + 4);
      fill_gradient(cr, lighten(k.gem, 0.4), k.gem, shade(k.gem, 0.55), 0.9);
      break;
    case NecklaceKind::Crescent:
      chain(cr, 20, k.metal);
      cairo_new_sub_path(cr);
      cairo_arc(cr, pendant.x, pendant.y, 5, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, pendant.x + 2.4, pendant.y + 1.6, 4.2, 2 * M_PI, 0);
      fill_gradient(cr, lighten(k.gem, 0.3), k.gem, shade(k.metal, 0.6), 0.9);
      break;
    case NecklaceKind::Butterfly:
      chain(cr, 20, k.metal);
      // The wings of both sides are gathered into one path and filled once after the loop, so a
      // single gradient and outline serve the whole butterfly.
      for (int s : {-1, 1}) {
        ellipse(cr, pendant.x + s * 3.2, pendant.y + 1.5, 3.4, 3);
        ellipse(cr, pendant.x + s * 2.6, pendant.y - 3, 2.4, 2.2);
      }
      fill_gradient(cr, lighten(k.gem, 0.35), k.gem, shade(k.gem, 0.55), 0.8);
      break;
    case NecklaceKind::Choker:
    case NecklaceKind::BowChoker: {
      // a band close round the neck
      cairo_move_to(cr, kNeckL + 1, 760);
      // The band follows the neck's edges instead of chain_at. Its middle lies at y 754.75, a
      // quarter of 760 plus three quarters of 753, so the gem or bow set at kCx lands on it.
      cairo_curve_to(cr, kNeckL + 14, 753, kNeckR - 14, 753, kNeckR - 1, 760);
      rimmed_stroke(cr, k.metal, 4.5, 6.5);
      if (k.kind == NecklaceKind::Choker)
        gem(cr, {kCx, 753}, 4, k.gem);
      else
        bow(cr, {kCx, 754}, 8.5, k.gem, 0, {0.8});
      break;
    }
    case NecklaceKind::GemCollar:
      chain(cr, 14, k.metal);
      // The stones run from t = 0.2 to 0.8 with the fourth in the middle. Their drop must equal
      // the chain's 14, or they leave it.
      for (int i = 0; i < 7; ++i) gem(cr, chain_at(0.2 + i * 0.1, 14), 2.6, k.gem);
      break;
    case NecklaceKind::Flowers:
      chain(cr, 20, k.metal);
      for (int i = 0; i < 5; ++i) {
        Pt p = chain_at(0.15 + i * 0.175, 20);
        for (int j = 0; j < 5; ++j) {
          double a = j * 2 * M_PI / 5;
          cairo_arc(cr, p.x + std::cos(a) * 1.8, p.y + std::sin(a) * 1.8, 1.6, 0, 2 * M_PI);
        }
        set(cr, k.gem);
        cairo_fill(cr);
        // The gold centre goes on after the petals, which would otherwise cover it.
        cairo_arc(cr, p.x, p.y, 1, 0, 2 * M_PI);
        set(cr, pal::kGold);
        cairo_fill(cr);
      }
      break;
    case NecklaceKind::Shells:
      chain(cr, 20, k.metal, 1);
      for (int i = 0; i < 5; ++i) {
        Pt p = chain_at(0.15 + i * 0.175, 20);
        cairo_move_to(cr, p.x, p.y + 0.5);
        // With y growing upwards these angles sweep the lower side of the circle, so the shell
        // fans out downwards from its hinge near the chain.
        cairo_arc(cr, p.x, p.y - 0.5, 3, M_PI * 1.1, M_PI * 1.9);
        cairo_close_path(cr);
        fill_gradient(cr, lighten(k.gem, 0.3), k.gem, shade(k.gem, 0.6), 0.8);
      }
      break;
    case NecklaceKind::Layered:
      // The lowest points are at y 734, 726 and 718. The 8 units between them keep the dots, 3.6
      // wide, apart.
      for (double d : {12.0, 20.0, 28.0}) {
        chain(cr, d, k.metal, 1);
        metal_dot(cr, chain_at(0.5, d), 1.8, k.gem);
      }
      break;
  }
}

namespace {

// ---------------------------------------------------------------- earrings
void earring(cairo_t* cr, Pt lobe, const EarringItem& e) {
  const Rgb m = e.metal, g = e.gem;
  // Draws the wire at once and returns its lower end, from which the charm is then built. A charm
  // drawn afterwards can thus hide the end of the wire.
  auto chain_to = [&](double len) {
    cairo_move_to(cr, lobe.x, lobe.y);
    cairo_line_to(cr, lobe.x, lobe.y - len);
    set(cr, shade(m, 0.6));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    return Pt{lobe.x, lobe.y - len};
  };
  // Fills the path as it stands, so the shape has to be complete before the call.
  auto shiny = [&](Rgb c) { fill_gradient(cr, lighten(c, 0.4), c, shade(c, 0.55), 0.9); };
  switch (e.kind) {
    case EarringKind::Stud:
      cairo_arc(cr, lobe.x, lobe.y, 3, 0, 2 * M_PI);
      shiny(g);
      break;
    case EarringKind::Hoop:
    case EarringKind::DoubleHoop:
      // The centre is one radius below the lobe, so the top of the ring passes through it. The
      // inner ring of the double hoop starts 0.6 below the lobe and ends 7.4 below, inside the
      // outer one's 12.
      cairo_arc(cr, lobe.x, lobe.y - 6, 6, 0, 2 * M_PI);
      rimmed_stroke(cr, m, 1.6, 2.6);
      if (e.kind == EarringKind::DoubleHoop) {
        cairo_arc(cr, lobe.x, lobe.y - 4, 3.4, 0, 2 * M_PI);
        rimmed_stroke(cr, m, 1.2, 2.2);
      }
      break;
    case EarringKind::PearlDrop: {
      Pt p = chain_to(5);
      // The pearl's radius is 0.4 more than its distance from the wire's end, so it covers that
      // end and no gap shows.
      cairo_arc(cr, p.x, p.y - 2.6, 3, 0, 2 * M_PI);
      fill_gradient(cr, pal::kWhite, g, shade(g, 0.75), 0.9);
      break;
    }
    case EarringKind::Heart: {
      Pt p = chain_to(4);
      heart_path(cr, p.x, p.y - 3.5, 3.6);
      shiny(g);
      break;
    }
    case EarringKind::Star: {
      Pt p = chain_to(4);
      star_path(cr, p.x, p.y - 4, 4.6, 2, 5);
      shiny(g);
      break;
    }
    case EarringKind::Flower:
      for (int j = 0; j < 5; ++j) {
        double a = j * 2 * M_PI / 5;
        cairo_arc(cr, lobe.x + std::cos(a) * 2.4, lobe.y + std::sin(a) * 2.4, 2, 0, 2 * M_PI);
      }
      fill_gradient(cr, g, shade(g, 0.92), shade(m, 0.6), 0.7);
      cairo_arc(cr, lobe.x, lobe.y, 1.3, 0, 2 * M_PI);
      set(cr, m);
      cairo_fill(cr);
      break;
    case EarringKind::Chandelier:
      metal_dot(cr, lobe, 1.8, m);
      for (int j = -2; j <= 2; ++j) {
        // The middle gem hangs lowest: the five are 6, 8.4, 10.8, 8.4 and 6 below the lobe. Each
        // is drawn after its own wire and covers the end of it.
        Pt q{lobe.x + j * 2.6, lobe.y - 6 - (2 - std::abs(j)) * 2.4};
        cairo_move_to(cr, lobe.x, lobe.y);
        cairo_line_to(cr, q.x, q.y);
        set(cr, shade(m, 0.6));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        gem(cr, q, 2.2, g);
      }
      break;
    case EarringKind::Tassel: {
      Pt p = chain_to(3);
      metal_dot(cr, p, 1.8, m);
      // The threads widen from 4.8 at the top to 6.4 at the bottom. They start 1 below the knob's
      // centre and so overlap its lower edge.
      cairo_move_to(cr, p.x - 2.4, p.y - 1);
      cairo_line_to(cr, p.x + 2.4, p.y - 1);
      cairo_line_to(cr, p.x + 3.2, p.y - 13);
      cairo_line_to(cr, p.x - 3.2, p.y - 13);
      cairo_close_path(cr);
      shiny(g);
      break;
    }
    case EarringKind::Crescent: {
      Pt p = chain_to(3);
      cairo_new_sub_path(cr);
      cairo_arc(cr, p.x, p.y - 4.5, 4.6, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, p.x + 2.2, p.y - 3.2, 3.8, 2 * M_PI, 0);
      fill_gradient(cr, lighten(g, 0.3), g, shade(m, 0.6), 0.9);
      break;
    }
    case EarringKind::Bow:
      bow(cr, lobe, 5.4, g, 0, {0.8});
      // The pearl is drawn after the bow, so it lies in front of it.
      cairo_arc(cr, lobe.x, lobe.y - 5, 2.2, 0, 2 * M_PI);
      fill_gradient(cr, pal::kWhite, makeup::kPearl, shade(makeup::kPearl, 0.75), 0.8);
      break;
    case EarringKind::Butterfly: {
      Pt p = chain_to(4);
      for (int s : {-1, 1}) {
        ellipse(cr, p.x + s * 2.8, p.y - 2, 3, 2.6);
        ellipse(cr, p.x + s * 2.2, p.y - 6, 2, 2);
      }
      shiny(g);
      break;
    }
    case EarringKind::Cherry:
      for (int s : {-1, 1}) {
        cairo_move_to(cr, lobe.x, lobe.y);
        cairo_curve_to(cr, lobe.x + s * 2, lobe.y - 3, lobe.x + s * 3, lobe.y - 5, lobe.x + s * 3.5, lobe.y - 8);
        set(cr, m);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // The stem ends 8 below the lobe and the fruit's top is at 7.2, so the fruit hides the
        // stem's end.
        cairo_arc(cr, lobe.x + s * 3.5, lobe.y - 10, 2.8, 0, 2 * M_PI);
        shiny(g);
      }
      break;
    case EarringKind::Triangle: {
      Pt p = chain_to(3);
      cairo_move_to(cr, p.x, p.y);
      cairo_line_to(cr, p.x + 4, p.y - 8);
      cairo_line_to(cr, p.x - 4, p.y - 8);
      cairo_close_path(cr);
      shiny(g);
      break;
    }
    case EarringKind::LongDrop: {
      // An 11 unit wire and an 8 unit drop bring the tip 19 below the lobe.
      Pt p = chain_to(11);
      cairo_move_to(cr, p.x, p.y);
      cairo_curve_to(cr, p.x + 3.6, p.y - 3, p.x + 3, p.y - 8, p.x, p.y - 8);
      cairo_curve_to(cr, p.x - 3, p.y - 8, p.x - 3.6, p.y - 3, p.x, p.y);
      shiny(g);
      break;
    }
  }
}

}  // namespace

void earrings_twin(cairo_t* cr, const EarringItem& e) {
  // Both lobes get the same drawing, not a mirrored one, so a design that leans to one side leans
  // the same way on both ears.
  for (Pt lobe : {kLobeL, kLobeR}) earring(cr, lobe, e);
}

}  // namespace art::du
