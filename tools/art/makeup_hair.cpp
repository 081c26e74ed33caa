// The fifteen hair styles of the makeup level on the close-up face. Each is
// a few big shapes (a crown over the skull with its fringe, side locks,
// buns, plaits, a tail) filled as one mass with a single outline, a darker
// shade underneath, lock lines and one shine band; ribbons, ties and flowers
// come on top.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "makeup_draw.h"
#include "makeup_hair_parts.h"
#include "makeup_items.h"
#include "shapes.h"

namespace art::makeup {
using namespace geo;
using namespace hair_parts;

namespace {

// ---------------------------------------------------------------- styles
void draw_style(cairo_t* cr, const HairItem& h) {
  // Each case below gives mass a list of shape functions and one function for the details, then
  // paints ribbons, ties or flowers over the finished hair; Curls alone has none. y grows upwards:
  // a bun sits near 900 and the tips of long hair near 250. The switch has no default, so a cut
  // without a case draws nothing.
  const Rgb c = h.colour, acc = h.accent;
  switch (h.cut) {
    case HairCut::Bob: {
      Lock L{720, 408, 0, 160, 176, 221, 244};
      // The lambdas copy L when they are created, so its fields have to be set before the call to
      // mass; a later change would not reach the drawing. crown and the side locks get the same
      // factor, 1.03 here. The other cases that draw both keep the two equal as well, except Pixie
      // with 0.96 and 0.98.
      L.end = 22;
      mass(cr, c, {[](cairo_t* x) { crown(x, Fringe::Side, 1.03, 0.15); }, [L](cairo_t* x) { both(x, L, 1.03); }},
           [c](cairo_t* x) {
             // Later strokes cover earlier ones: the shade goes down first, the lock lines over
             // it, and the shine last so that no dark line crosses it.
             underside(x, c);
             lines(x, c,
                   {{{470, 940, 430, 880, 360, 800, 268, 736}},
                    {{300, 930, 250, 880, 224, 800, 216, 700}},
                    {{190, 640, 178, 560, 182, 480, 200, 420}},
                    {{572, 640, 584, 560, 580, 480, 562, 420}}});
             shine(x, c);
           });
      bow(cr, {262, 850}, 30, acc, 0.5, {1.7, true});
      break;
    }
    case HairCut::LongStraight: {
      Lock L{720, 255, 0, 150, 166, 220, 236};
      L.end = 16;
      mass(cr, c, {[](cairo_t* x) { crown(x, Fringe::Centre, 1.0, 0.15); }, [L](cairo_t* x) { both(x, L, 1.0); }},
           [c](cairo_t* x) {
             underside(x, c);
             // Rows of four points, each a curve. The rows come in mirrored pairs whose x values
             // add up to 762, as 330 and 432 or 186 and 576 do, so the axis is x = 381. Whoever
             // moves a stroke on one side has to move its partner to match.
             lines(x, c,
                   {{{kMid, 930, 330, 900, 260, 830, 232, 700}},
                    {{kMid, 930, 432, 900, 502, 830, 530, 700}},
                    {{186, 620, 176, 500, 178, 380, 184, 270}},
                    {{576, 620, 586, 500, 584, 380, 578, 270}},
                    {{206, 560, 202, 460, 206, 360, 212, 270}},
                    {{556, 560, 560, 460, 556, 360, 550, 270}}});
             shine(x, c);
           });
      band(cr, {256, 792}, {286, 826}, 14, acc);
      break;
    }
    case HairCut::Waves: {
      Lock L{720, 245, 0, 128, 142, 220, 236};
      L.wave = 13, L.waves = 3.5, L.end = 18;
      mass(cr, c, {[](cairo_t* x) { crown(x, Fringe::Side, 1.05, 0.15); }, [L](cairo_t* x) { both(x, L, 1.05); }},
           [c, L](cairo_t* x) {
             underside(x, c);
             lines(x, c, {{{470, 950, 430, 880, 360, 800, 268, 736}}, {{520, 925, 500, 860, 460, 810, 400, 776}}});
             set(x, shade(c, 0.66), 0.85);
             cairo_set_line_width(x, 4);
             // Two wavy strokes on each side, traced from the same L as the lock, so that a change
             // to wave, waves, top or bottom moves them too. Without the sine, off = 18 starts at
             // x = 200 - 10.8 = 189.2 and off = 42 at 174.8; at t = 1 they are at 188.4 and 183.6,
             // so the strokes close from 14.4 apart to 4.8 towards the tips.
             for (int side : {-1, 1})
               for (double off : {18.0, 42.0}) {
                 for (int i = 0; i <= 30; ++i) {
                   double t = i / 30.0, y = L.top + (L.bottom - L.top) * t;
                   double xx = 200 - off * 0.6 + (off - 20) * t * 0.4 - L.wave * std::sin(L.waves * M_PI * t);
                   // The first cairo_line_to after a stroke finds no current point and acts as a
                   // move, so the loop needs no cairo_move_to.
                   cairo_line_to(x, mirror(xx, side), y);
                 }
                 // Stroked inside the loop over off because this empties the path; left until
                 // later, the end of one wave would be joined to the start of the next by a
                 // straight line.
                 cairo_stroke(x);
               }
             shine(x, c);
           });
      blossom(cr, {250, 800}, 20, acc, pal::kWhite);
      break;
    }
    case HairCut::HighBun: {
      Lock W{640, 540, 0, 208, 218, 221, 221};
      W.end = 6;
      // The bun comes first in the list, before the crown and the wisps, as the ponytail, the
      // space buns and the puff do in their cases.
      mass(cr, c,
           {[](cairo_t* x) { ellipse(x, kMid, 928, 78, 70); },
            [](cairo_t* x) { crown(x, Fringe::SweptBack, 0.97, 0.0); }, [W](cairo_t* x) { both(x, W, 0.97); }},
           [c](cairo_t* x) {
             // With the hair up there are no long side locks to shade, so a soft dark patch across
             // the front of the crown takes the place of the underside call.
             soft_spot(x, kMid, 800, 150, 24, shade(c, 0.62), 0.45);
             lines(x, c,
                   {{{250, 700, 270, 800, 320, 860, 360, 880}},
                    {{512, 700, 492, 800, 442, 860, 402, 880}},
                    {{kMid, 815, 376, 840, 378, 862, kMid, 880}},
                    {{330, 930, 350, 990, 420, 990, 440, 950}},
                    {{340, 900, 360, 950, 410, 960, 430, 920}}});
             shine(x, c, -10, 0.4);
             // A second highlight, for the bun alone: a wide, half-transparent stroke that peaks
             // near y = 988, close to the bun's top.
             cairo_move_to(x, 330, 960);
             cairo_curve_to(x, 350, 990, 400, 995, 420, 985);
             set(x, lighten(c, 0.6), 0.5);
             cairo_set_line_width(x, 12);
             cairo_stroke(x);
           });
      // The tie sags around the foot of the bun: its ends are at y = 868 and its middle at (868 +
      // 6 * 852 + 868) / 8 = 856. The bow is drawn after it and covers its right end at x = 454.
      cairo_move_to(cr, 308, 868);
      cairo_curve_to(cr, 340, 852, 420, 852, 454, 868);
      rimmed_stroke(cr, acc, 14, 20);
      bow(cr, {452, 874}, 27, acc, -0.3, {1.5, true});
      break;
    }
    case HairCut::Ponytail: {
      auto tail = [](cairo_t* x) {
        cairo_new_sub_path(x);
        cairo_move_to(x, 452, 896);
        cairo_curve_to(x, 570, 940, 650, 820, 636, 640);
        cairo_curve_to(x, 628, 520, 666, 400, 612, 292);
        cairo_curve_to(x, 602, 400, 566, 500, 578, 626);
        cairo_curve_to(x, 588, 750, 546, 836, 478, 850);
        cairo_close_path(x);
        // hair between the side lock and the tail, down to the ear, so that
        // nothing shows through between the head and the ponytail
        cairo_new_sub_path(x);
        // This outline runs the same way round as the tail's above. Under cairo's default winding
        // rule the part where they overlap then stays filled; reversing one of the two would cut a
        // hole there.
        cairo_move_to(x, 462, 884);
        cairo_curve_to(x, 548, 884, 598, 790, 598, 640);
        cairo_curve_to(x, 588, 612, 556, 598, 536, 596);
        cairo_curve_to(x, 540, 720, 520, 820, 462, 884);
        cairo_close_path(x);
      };
      Lock W{640, 540, 0, 208, 218, 221, 221};
      W.end = 6;
      mass(cr, c,
           {tail, [](cairo_t* x) { crown(x, Fringe::SweptBack, 0.97, 0.0); }, [W](cairo_t* x) { both(x, W, 0.97); }},
           [c](cairo_t* x) {
             soft_spot(x, kMid, 800, 150, 24, shade(c, 0.62), 0.45);
             lines(x, c,
                   {{{250, 700, 280, 800, 380, 880, 470, 880}},
                    {{330, 810, 380, 850, 430, 870, 470, 872}},
                    {{600, 820, 628, 700, 606, 560, 630, 420}},
                    {{580, 780, 604, 680, 590, 560, 606, 440}}});
             shine(x, c, -10, 0.4);
             // Darkens the tip of the tail, which ends at (612, 292).
             soft_spot(x, 600, 320, 30, 40, shade(c, 0.6), 0.5);
           });
      // The tie hides the root of the tail, whose outline starts at (452, 896) and closes from
      // (478, 850). It has to move along with those two points.
      rounded_rect(cr, 462, 850, 30, 52, 12);
      fill_outlined(cr, acc, 3, 0.35);
      break;
    }
    case HairCut::Braids: {
      Lock L{700, 560, 0, 192, 200, 220, 224};
      L.end = 0;
      mass(cr, c,
           {[](cairo_t* x) { crown(x, Fringe::Centre, 1.0, 0.1); }, [L](cairo_t* x) { both(x, L, 1.0); },
            [](cairo_t* x) {
              // The second plait is the first mirrored about kMid. The end points and the 9 are
              // repeated in the crease loop below, so a change here has to be made there too.
              plait(x, {206, 610}, {192, 300}, 58, 44, 9);
              plait(x, {2 * kMid - 206, 610}, {2 * kMid - 192, 300}, 58, 44, 9);
            }},
           [c](cairo_t* x) {
             underside(x, c);
             set(x, shade(c, 0.62), 0.9);
             cairo_set_line_width(x, 4);
             // Creases across both plaits at the inner eight of nine equal steps, none at the
             // ends. For i = 3 the crease is centred on x = 206 - 14 / 3 = 201.3 and y = 610 - 310
             // / 3 = 506.7. Each begins with its own cairo_move_to, so one stroke after the loops
             // draws all sixteen without joining them.
             for (int side : {-1, 1})
               for (int i = 1; i < 9; ++i) {
                 double y = 610 + (300 - 610) * i / 9.0, xx = 206 + (192 - 206) * i / 9.0;
                 cairo_move_to(x, mirror(xx - 24, side), y + 6);
                 cairo_curve_to(x, mirror(xx - 8, side), y - 6, mirror(xx + 8, side), y - 6, mirror(xx + 24, side),
                                y + 6);
               }
             cairo_stroke(x);
             lines(x, c, {{{kMid, 930, 330, 900, 262, 830, 234, 700}}, {{kMid, 930, 432, 900, 500, 830, 528, 700}}});
             shine(x, c);
           });
      // The tuft below each tie, in the hair's colour, narrows from y = 292 to a point at 250. It
      // is drawn before the band so that the band lies over the place where plait and tuft meet.
      for (int side : {-1, 1}) {
        cairo_move_to(cr, mirror(178, side), 292);
        cairo_curve_to(cr, mirror(170, side), 270, mirror(182, side), 256, mirror(192, side), 250);
        cairo_curve_to(cr, mirror(200, side), 256, mirror(214, side), 270, mirror(206, side), 292);
        cairo_close_path(cr);
        fill_outlined(cr, c, 3);
        band(cr, {mirror(176, side), 300}, {mirror(208, side), 300}, 14, acc);
      }
      break;
    }
    case HairCut::Curls: {
      Lock L{720, 330, 0, 118, 150, 220, 240};
      L.scallop = 12, L.end = 22;
      mass(cr, c, {[](cairo_t* x) { crown(x, Fringe::Centre, 1.08, 0.15, 18); }, [L](cairo_t* x) { both(x, L, 1.08); }},
           [c](cairo_t* x) {
             underside(x, c);
             // The dice start from a constant on each call, so that the curls land on the same
             // spots in every run; the pictures have to come out identical for the
             // assets.deterministic test.
             Dice d(11);
             set(x, lighten(c, 0.25), 0.9);
             cairo_set_line_width(x, 5);
             for (int i = 0; i < 60; ++i) {
               double xx = d.range(130, 630), y = d.range(340, 960);
               // Keeps curls off the face: (300, 700) is skipped, while (300, 850) lies in the
               // fringe and stays. So fewer than 60 may be drawn. The test comes before the radius
               // is rolled, and moving that roll above it would shift every curl after the first
               // skipped one.
               if (xx > 230 && xx < 530 && y < 800) continue;
               // Without a new sub-path cairo_arc would draw a line from the end of the previous
               // curl to the start of this one. The arc spans 3.9 radians, about 223 degrees,
               // which leaves each curl open.
               cairo_new_sub_path(x);
               cairo_arc(x, xx, y, d.range(10, 18), 0.4, 4.3);
             }
             cairo_stroke(x);
             shine(x, c, 10, 0.35);
           });
      break;
    }
    case HairCut::Pixie: {
      // short sideburns tapering to a rounded point in front of the ears
      Lock S{660, 584, 0, 212, 226, 222, 232};
      S.end = 12;
      // A shape of its own in the mass, so that the fringe shares the single outline with the
      // crown and the sideburns. Its point is at (276, 726).
      auto swoop = [](cairo_t* x) {  // the side-swept fringe, ending in a point
        cairo_new_sub_path(x);
        cairo_move_to(x, 480, 850);
        cairo_curve_to(x, 440, 780, 360, 748, 276, 726);
        cairo_curve_to(x, 330, 770, 400, 806, 430, 870);
        cairo_close_path(x);
      };
      mass(cr, c,
           {[](cairo_t* x) { crown(x, Fringe::Pixie, 0.96, -0.05, 7); }, swoop, [S](cairo_t* x) { both(x, S, 0.98); }},
           [c](cairo_t* x) {
             soft_spot(x, kMid, 770, 150, 26, shade(c, 0.62), 0.45);
             lines(x, c,
                   {{{260, 880, 300, 840, 330, 790, 320, 750}},
                    {{420, 910, 430, 860, 450, 820, 470, 790}},
                    {{540, 840, 550, 800, 548, 760, 536, 736}},
                    {{330, 920, 360, 880, 380, 820, 400, 770}}});
             shine(x, c, 10);
           });
      band(cr, {494, 812}, {536, 770}, 12, acc);
      // The star sits on the upper end of the hair clip, at (494, 812), and so has to be drawn
      // after the band.
      star_path(cr, 500, 808, 12, 5, 5);
      fill_outlined(cr, acc, 2.5, 0.4);
      break;
    }
    case HairCut::SidePart: {
      // An uneven style: the short, straight lock goes to side -1, the left, and the long, wavy
      // one to side 1, where the hair is swept over. Hence two calls of lock instead of both.
      Lock Ls{700, 470, 0, 196, 204, 219, 214};
      Ls.end = 12;
      Lock Lb{720, 250, 0, 122, 140, 220, 238};
      Lb.wave = 8, Lb.waves = 2, Lb.end = 18;
      mass(cr, c,
           {[](cairo_t* x) { crown(x, Fringe::DeepSide, 1.05, 0.15); }, [Ls](cairo_t* x) { lock(x, Ls, -1, 1.05); },
            [Lb](cairo_t* x) { lock(x, Lb, 1, 1.05); }},
           [c](cairo_t* x) {
             underside(x, c);
             lines(x, c,
                   {{{310, 930, 380, 860, 450, 780, 520, 740}},
                    {{300, 890, 360, 820, 440, 760, 540, 700}},
                    {{590, 640, 610, 520, 600, 400, 596, 280}},
                    {{570, 600, 584, 500, 576, 400, 570, 280}},
                    {{196, 600, 190, 500, 192, 400, 200, 310}}});
             shine(x, c);
           });
      band(cr, {240, 772}, {272, 802}, 12, acc);
      break;
    }
    case HairCut::SpaceBuns: {
      Lock S{660, 560, 0, 204, 214, 221, 221};
      S.end = 0;
      mass(cr, c,
           {[](cairo_t* x) {
              puff_cloud(x, {262, 898}, 52, 52, 10, 6);
            },
            [](cairo_t* x) {
              puff_cloud(x, {2 * kMid - 262, 898}, 52, 52, 10, 6);
            },
            [](cairo_t* x) { crown(x, Fringe::Centre, 0.98, 0.0); }, [S](cairo_t* x) { both(x, S, 0.98); }},
           [c](cairo_t* x) {
             soft_spot(x, kMid, 780, 150, 26, shade(c, 0.62), 0.45);
             // Two open coils in each bun, the inner one 4 units to the right of the outer in
             // both, so they are not mirrored. All four are gathered in one path and stroked
             // together, which is why each arc needs its own sub-path.
             for (double bx : {262.0, 2 * kMid - 262}) {
               cairo_new_sub_path(x);
               cairo_arc(x, bx, 898, 30, 0.3, 4.6);
               cairo_new_sub_path(x);
               cairo_arc(x, bx + 4, 900, 14, 2.0, 6.0);
             }
             set(x, shade(c, 0.66), 0.85);
             cairo_set_line_width(x, 4);
             cairo_stroke(x);
             lines(x, c, {{{kMid, 920, 330, 900, 262, 830, 234, 700}}, {{kMid, 920, 432, 900, 500, 830, 528, 700}}});
             shine(x, c, -6, 0.4);
           });
      for (double bx : {262.0, 2 * kMid - 262}) {
        // s points away from the middle of the head, so each tie runs from the inner side of its
        // bun outwards: from x = 298 to 218 on the left. The end heights are set separately for
        // each side.
        double s = bx < kMid ? -1 : 1;
        cairo_move_to(cr, bx - s * 36, 852 + (s < 0 ? 18 : -6));
        cairo_curve_to(cr, bx - s * 10, 838, bx + s * 20, 838, bx + s * 44, 858 + (s < 0 ? -6 : 18));
        rimmed_stroke(cr, acc, 12, 18);
      }
      break;
    }
    case HairCut::HalfUp: {
      Lock L{720, 262, 0, 136, 156, 220, 238};
      L.wave = 12, L.waves = 2.6, L.end = 24;
      mass(cr, c, {[](cairo_t* x) { crown(x, Fringe::Centre, 1.0, 0.15); }, [L](cairo_t* x) { both(x, L, 1.0); }},
           [c](cairo_t* x) {
             underside(x, c);
             lines(x, c,
                   {{{260, 760, 300, 860, 340, 900, 370, 915}},
                    {{502, 760, 462, 860, 422, 900, 392, 915}},
                    {{186, 620, 176, 500, 180, 380, 186, 280}},
                    {{576, 620, 586, 500, 582, 380, 576, 280}}});
             shine(x, c, -14);
           });
      // The lock lines from both temples end at y = 915, just beside the middle, so the bow covers
      // the spot where they gather.
      bow(cr, {kMid, 916}, 49, acc, 0, {2.7, true});
      break;
    }
    case HairCut::Fishtail: {
      // The plaited tail hangs on the left only, which is why this style has a single lock, on
      // side 1.
      auto tail = [](cairo_t* x) {
        cairo_new_sub_path(x);
        cairo_move_to(x, 180, 660);
        cairo_curve_to(x, 156, 560, 200, 420, 214, 300);
        cairo_line_to(x, 262, 300);
        cairo_curve_to(x, 262, 420, 250, 520, 232, 660);
        cairo_close_path(x);
      };
      Lock R{700, 520, 0, 204, 212, 221, 222};
      R.end = 8;
      mass(cr, c,
           {tail, [](cairo_t* x) { crown(x, Fringe::Side, 1.02, 0.1); }, [R](cairo_t* x) { lock(x, R, 1, 1.02); }},
           [c](cairo_t* x) {
             underside(x, c);
             set(x, shade(c, 0.62), 0.9);
             cairo_set_line_width(x, 3.5);
             // Twelve chevrons pointing down the tail. The half step keeps them off both ends: the
             // first is at y = 635.8 and the last at 324.2, within the tail's 660 to 300. The sine
             // bows the row to the left with the tail; at t = 0.5 the centre is 222 - 18 = 204.
             for (int i = 0; i < 12; ++i) {
               double t = (i + 0.5) / 12, y = 650 - 340 * t;
               double cx = 206 + (238 - 206) * t - 18 * std::sin(M_PI * t);
               cairo_move_to(x, cx - 24, y + 10);
               cairo_line_to(x, cx, y - 6);
               cairo_line_to(x, cx + 24, y + 10);
             }
             cairo_stroke(x);
             lines(x, c, {{{470, 950, 430, 880, 360, 800, 268, 736}}, {{300, 930, 250, 880, 230, 800, 220, 700}}});
             shine(x, c);
           });
      // The loose end of the tail, filled in the hair's colour before the band, which then covers
      // the join.
      cairo_move_to(cr, 220, 292);
      cairo_curve_to(cr, 214, 272, 226, 256, 238, 248);
      cairo_curve_to(cr, 248, 256, 262, 272, 256, 292);
      cairo_close_path(cr);
      fill_outlined(cr, c, 3);
      band(cr, {216, 300}, {260, 300}, 14, acc);
      break;
    }
    case HairCut::Bangs: {
      Lock L{734, 262, 0, 150, 156, 238, 240};
      L.end = 6;
      mass(cr, c, {[](cairo_t* x) { crown(x, Fringe::Straight, 1.02, 0.15); }, [L](cairo_t* x) { both(x, L, 1.02); }},
           [c](cairo_t* x) {
             underside(x, c);
             // A soft shadow along the lower edge of the fringe, where its lock lines end between
             // y = 728 and 732.
             soft_spot(x, kMid, 734, 170, 16, shade(c, 0.6), 0.55);
             lines(x, c,
                   {{{290, 860, 286, 820, 284, 780, 282, 732}},
                    {{340, 880, 338, 830, 336, 780, 334, 728}},
                    {{420, 880, 424, 830, 426, 780, 428, 728}},
                    {{472, 860, 476, 820, 478, 780, 480, 732}},
                    {{186, 620, 176, 500, 178, 380, 184, 272}},
                    {{576, 620, 586, 500, 584, 380, 578, 272}}});
             shine(x, c, 30);
           });
      blossom(cr, {520, 820}, 18, acc);
      break;
    }
    case HairCut::AfroPuff: {
      mass(cr, c,
           {[](cairo_t* x) {
              puff_cloud(x, {kMid, 912}, 80, 80, 14, 9);
            },
            [](cairo_t* x) { crown(x, Fringe::SweptBack, 0.96, 0.0); }},
           [c](cairo_t* x) {
             soft_spot(x, kMid, 800, 150, 24, shade(c, 0.62), 0.45);
             Dice d(23);
             set(x, lighten(c, 0.3), 0.9);
             cairo_set_line_width(x, 4);
             for (int i = 0; i < 34; ++i) {
               // Scatters the curls by angle and distance around (kMid, 915). Their centres stay
               // within 70 units sideways and 63 up or down, against the 80 given to puff_cloud.
               // As with Curls, the order of the rolls decides the picture.
               double a = d.range(0, 2 * M_PI), r = d.range(0, 70);
               cairo_new_sub_path(x);
               cairo_arc(x, kMid + r * std::cos(a), 915 + r * std::sin(a) * 0.9, d.range(7, 13), 0.4, 4.0);
             }
             cairo_stroke(x);
             lines(x, c, {{{250, 700, 270, 780, 320, 840, 350, 860}}, {{512, 700, 492, 780, 442, 840, 412, 860}}});
           });
      cairo_move_to(cr, 214, 690);
      cairo_curve_to(cr, 250, 880, 512, 880, 548, 690);
      rimmed_stroke(cr, acc, 19, 26);
      // A thin, light line along the headband. At the middle it runs at y = 824.5, 8 units below
      // the band's own centre line at 832.5.
      cairo_move_to(cr, 240, 748);
      cairo_curve_to(cr, 280, 850, 482, 850, 522, 748);
      set(cr, lighten(acc, 0.5), 0.8);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      break;
    }
    case HairCut::FlowerUpdo: {
      Lock T{640, 500, 0, 208, 216, 224, 224};
      T.wave = 5, T.waves = 3, T.end = 6;
      mass(cr, c,
           {[](cairo_t* x) { ellipse(x, 470, 900, 72, 58); }, [](cairo_t* x) { crown(x, Fringe::Side, 1.0, 0.0); },
            [T](cairo_t* x) { both(x, T, 1.0); }},
           [c](cairo_t* x) {
             soft_spot(x, kMid, 790, 150, 26, shade(c, 0.62), 0.45);
             lines(x, c,
                   {{{262, 740, 300, 840, 380, 890, 430, 900}},
                    {{340, 800, 390, 850, 440, 870, 480, 870}},
                    {{430, 930, 450, 960, 500, 960, 520, 930}}});
             shine(x, c, -8, 0.4);
           });
      // Later flowers overlap earlier ones, and the pearls come last, in the gaps: (540, 858) is
      // about 30 units from the flower of size 26 and 33 from the one of size 18.
      blossom(cr, {410, 912}, 22, pal::kWhite);
      blossom(cr, {520, 880}, 26, acc);
      blossom(cr, {470, 948}, 18, lighten(acc, 0.3));
      blossom(cr, {548, 826}, 18, pal::kWhite);
      for (Pt p : {Pt{440, 880}, Pt{500, 930}, Pt{540, 858}}) {
        cairo_arc(cr, p.x, p.y, 5, 0, 2 * M_PI);
        fill_outlined(cr, makeup::kPearl, 1.5);
      }
      break;
    }
  }
}

}  // namespace

// n selects an item of the hair category, 1 to 15; the drawing follows that item's cut, not n
// itself, so the order of the cases above does not matter.
void hair(cairo_t* cr, int n) { draw_style(cr, item(kHair, n)); }

}  // namespace art::makeup
