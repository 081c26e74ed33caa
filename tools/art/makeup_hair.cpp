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
#include "makeup_items.h"
#include "shapes.h"

namespace art::makeup {
using namespace geo;

namespace {

using Part = std::function<void(cairo_t*)>;

constexpr double kMid = 381;  // the face's centre line
double mirror(double x, int side) { return side < 0 ? x : 2 * kMid - x; }

enum class Fringe { Centre, Side, DeepSide, Straight, SweptBack, Pixie };

// The crown: an oval cap over the skull whose lower edge is the fringe.
// `end` is how far below the oval's centre line its sides reach (radians).
void crown(cairo_t* cr, Fringe f, double vol, double end, double bumps = 0) {
    const double cy = 600, rx = 178 * vol, ry = 322 * vol;
    auto at = [&](double a) { return Pt{kMid + rx * std::cos(a), cy + ry * std::sin(a)}; };
    cairo_new_sub_path(cr);
    Pt start = at(-end);
    cairo_move_to(cr, start.x, start.y);
    const int n = 12;
    for (int i = 1; i <= n * 2; ++i) {
        double a = -end + (M_PI + 2 * end) * i / (n * 2);
        Pt p = at(a);
        if (bumps > 0 && i % 2 == 0) {
            double am = -end + (M_PI + 2 * end) * (i - 1) / (n * 2);
            Pt m{kMid + (rx + bumps) * std::cos(am), cy + (ry + bumps) * std::sin(am)};
            cairo_curve_to(cr, m.x, m.y, m.x, m.y, p.x, p.y);
        } else if (bumps <= 0) {
            cairo_line_to(cr, p.x, p.y);
        }
    }
    const double y0 = std::min(start.y + 8, 600.0);
    cairo_line_to(cr, 217, y0);
    switch (f) {
        case Fringe::Centre:
            cairo_curve_to(cr, 222, 690, 262, 770, 330, 795);
            cairo_curve_to(cr, 360, 804, 376, 802, kMid, 790);
            cairo_curve_to(cr, 386, 802, 402, 804, 432, 795);
            cairo_curve_to(cr, 500, 770, 540, 690, 545, y0);
            break;
        case Fringe::Side:
            cairo_curve_to(cr, 220, 660, 234, 716, 262, 734);
            cairo_curve_to(cr, 282, 756, 300, 784, 322, 800);
            cairo_curve_to(cr, 380, 772, 440, 742, 498, 752);
            cairo_curve_to(cr, 532, 738, 546, 680, 545, y0);
            break;
        case Fringe::DeepSide:
            cairo_curve_to(cr, 220, 680, 258, 772, 296, 800);
            cairo_curve_to(cr, 356, 772, 430, 730, 494, 738);
            cairo_curve_to(cr, 534, 726, 548, 670, 545, y0);
            break;
        case Fringe::Straight:
            cairo_curve_to(cr, 216, 650, 220, 706, 230, 728);
            cairo_curve_to(cr, 300, 722, 462, 722, 532, 728);
            cairo_curve_to(cr, 542, 706, 546, 650, 545, y0);
            break;
        case Fringe::SweptBack:
            cairo_curve_to(cr, 220, 690, 272, 794, kMid, 812);
            cairo_curve_to(cr, 490, 794, 542, 690, 545, y0);
            break;
        case Fringe::Pixie:
            cairo_curve_to(cr, 222, 700, 248, 744, 290, 746);
            cairo_curve_to(cr, 340, 746, 398, 760, 440, 782);
            cairo_curve_to(cr, 482, 800, 522, 782, 536, 732);
            cairo_curve_to(cr, 546, 690, 546, 640, 545, y0);
            break;
    }
    cairo_close_path(cr);
}

// Where the crown's outline passes at height y, on the left.
double crown_x(double vol, double y) {
    const double ry = 322 * vol, rx = 178 * vol, d = std::clamp((y - 600) / ry, -1.0, 1.0);
    return kMid - rx * std::sqrt(1 - d * d);
}

// A lock hanging at one side, given for the left side (x grows towards the
// face) and mirrored for the right.
struct Lock {
    double top, bottom;
    double o_top, o_mid, o_bot;  // outer edge
    double i_top, i_bot;         // inner edge, along the cheek
    double wave = 0, waves = 0;  // S-waves along the lock
    double end = 14;             // how round the lower end is
    double scallop = 0;          // curly outline
};

void lock(cairo_t* cr, Lock L, int side, double vol = 0) {
    // a lock starts inside the crown and leaves it along the crown's outline
    if (vol > 0) L.o_top = crown_x(vol, L.top) + 3;
    const int N = 40;
    auto y_at = [&](double t) { return L.top + (L.bottom - L.top) * t; };
    auto swing = [&](double t) { return L.wave * std::sin(L.waves * M_PI * t); };
    auto outer = [&](double t) {
        double x = (1 - t) * (1 - t) * L.o_top + 2 * t * (1 - t) * L.o_mid + t * t * L.o_bot;
        return x - swing(t) - L.scallop * std::abs(std::sin(7 * M_PI * t));
    };
    auto inner = [&](double t) { return L.i_top + (L.i_bot - L.i_top) * t - swing(t); };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, mirror(inner(0), side), y_at(0));
    cairo_line_to(cr, mirror(outer(0), side), y_at(0));
    for (int i = 1; i <= N; ++i) {
        double t = double(i) / N;
        cairo_line_to(cr, mirror(outer(t), side), y_at(t));
    }
    const double xo = outer(1), xi = inner(1), yb = L.bottom;
    if (L.scallop > 0) {
        const int k = 3;
        for (int i = 0; i < k; ++i) {
            double a = xo + (xi - xo) * i / k, b = xo + (xi - xo) * (i + 1) / k;
            cairo_curve_to(cr, mirror(a, side), yb - L.end, mirror(b, side), yb - L.end, mirror(b, side), yb);
        }
    } else {
        cairo_curve_to(cr, mirror(xo, side), yb - L.end, mirror(xi, side), yb - L.end, mirror(xi, side), yb);
    }
    for (int i = N; i >= 0; --i) {
        double t = double(i) / N;
        cairo_line_to(cr, mirror(inner(t), side), y_at(t));
    }
    cairo_close_path(cr);
}

void both(cairo_t* cr, const Lock& L, double vol = 0) {
    lock(cr, L, -1, vol);
    lock(cr, L, 1, vol);
}

// A plait: overlapping rounded segments along a line.
void plait(cairo_t* cr, Pt from, Pt to, double w0, double w1, int segments) {
    for (int i = 0; i < segments; ++i) {
        double t = (i + 0.5) / segments;
        double x = from.x + (to.x - from.x) * t + ((i % 2) ? 5 : -5);
        double y = from.y + (to.y - from.y) * t;
        double w = w0 + (w1 - w0) * t;
        double h = std::abs(to.y - from.y) / segments * 0.78;
        ellipse(cr, x, y, w / 2, h);
    }
}

// Fills the parts as one mass with one outline; `details` draws lock lines
// and shine, kept inside the hair.
void mass(cairo_t* cr, Rgb c, const std::vector<Part>& parts, const std::function<void(cairo_t*)>& details) {
    cairo_push_group(cr);
    set(cr, shade(c, 0.55));
    cairo_set_line_width(cr, 8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const auto& p : parts) {
        p(cr);
        cairo_stroke(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 990, 0, 250);
    Rgb top = lighten(c, 0.16), bottom = shade(c, 0.8);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    for (const auto& p : parts) {
        p(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
    }
    cairo_pattern_destroy(g);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    details(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void lines(cairo_t* cr, Rgb c, std::initializer_list<std::array<double, 8>> curves, double w = 4) {
    set(cr, shade(c, 0.66), 0.85);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& q : curves) {
        cairo_move_to(cr, q[0], q[1]);
        cairo_curve_to(cr, q[2], q[3], q[4], q[5], q[6], q[7]);
    }
    cairo_stroke(cr);
}

void shine(cairo_t* cr, Rgb c, double y = 0, double a = 0.45) {
    cairo_move_to(cr, 226, 800 + y);
    cairo_curve_to(cr, 280, 900 + y, 482, 900 + y, 536, 800 + y);
    set(cr, lighten(c, 0.6), a);
    cairo_set_line_width(cr, 22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Darker hair next to the face and at the nape.
void underside(cairo_t* cr, Rgb c) {
    soft_spot(cr, 214, 620, 40, 140, shade(c, 0.6), 0.5);
    soft_spot(cr, 548, 620, 40, 140, shade(c, 0.6), 0.5);
    soft_spot(cr, kMid, 780, 150, 26, shade(c, 0.62), 0.45);
}

// ---------------------------------------------------------------- accents
void band(cairo_t* cr, Pt a, Pt b, double w, Rgb c) {
    double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    cairo_save(cr);
    cairo_translate(cr, a.x, a.y);
    cairo_rotate(cr, std::atan2(dy, dx));
    rounded_rect(cr, 0, -w / 2, l, w, w / 2);
    fill_outlined(cr, c, 3, 0.35);
    cairo_restore(cr);
}

// ---------------------------------------------------------------- styles
void draw_style(cairo_t* cr, const HairItem& h) {
    const Rgb c = h.colour, acc = h.accent;
    switch (h.cut) {
        case HairCut::Bob: {
            Lock L{720, 408, 0, 160, 176, 221, 244};
            L.end = 22;
            mass(cr, c, {[](cairo_t* x) { crown(x, Fringe::Side, 1.03, 0.15); }, [L](cairo_t* x) { both(x, L, 1.03); }},
                 [c](cairo_t* x) {
                     underside(x, c);
                     lines(x, c, {{{470, 940, 430, 880, 360, 800, 268, 736}}, {{300, 930, 250, 880, 224, 800, 216, 700}},
                                  {{190, 640, 178, 560, 182, 480, 200, 420}}, {{572, 640, 584, 560, 580, 480, 562, 420}}});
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
                     lines(x, c, {{{kMid, 930, 330, 900, 260, 830, 232, 700}}, {{kMid, 930, 432, 900, 502, 830, 530, 700}},
                                  {{186, 620, 176, 500, 178, 380, 184, 270}}, {{576, 620, 586, 500, 584, 380, 578, 270}},
                                  {{206, 560, 202, 460, 206, 360, 212, 270}}, {{556, 560, 560, 460, 556, 360, 550, 270}}});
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
                     for (int side : {-1, 1})
                         for (double off : {18.0, 42.0}) {
                             for (int i = 0; i <= 30; ++i) {
                                 double t = i / 30.0, y = L.top + (L.bottom - L.top) * t;
                                 double xx = 200 - off * 0.6 + (off - 20) * t * 0.4 - L.wave * std::sin(L.waves * M_PI * t);
                                 cairo_line_to(x, mirror(xx, side), y);
                             }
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
            mass(cr, c,
                 {[](cairo_t* x) { ellipse(x, kMid, 928, 78, 70); },
                  [](cairo_t* x) { crown(x, Fringe::SweptBack, 0.97, 0.0); }, [W](cairo_t* x) { both(x, W, 0.97); }},
                 [c](cairo_t* x) {
                     soft_spot(x, kMid, 800, 150, 24, shade(c, 0.62), 0.45);
                     lines(x, c, {{{250, 700, 270, 800, 320, 860, 360, 880}}, {{512, 700, 492, 800, 442, 860, 402, 880}},
                                  {{kMid, 815, 376, 840, 378, 862, kMid, 880}}, {{330, 930, 350, 990, 420, 990, 440, 950}},
                                  {{340, 900, 360, 950, 410, 960, 430, 920}}});
                     shine(x, c, -10, 0.4);
                     cairo_move_to(x, 330, 960);
                     cairo_curve_to(x, 350, 990, 400, 995, 420, 985);
                     set(x, lighten(c, 0.6), 0.5);
                     cairo_set_line_width(x, 12);
                     cairo_stroke(x);
                 });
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
            };
            Lock W{640, 540, 0, 208, 218, 221, 221};
            W.end = 6;
            mass(cr, c, {tail, [](cairo_t* x) { crown(x, Fringe::SweptBack, 0.97, 0.0); }, [W](cairo_t* x) { both(x, W, 0.97); }},
                 [c](cairo_t* x) {
                     soft_spot(x, kMid, 800, 150, 24, shade(c, 0.62), 0.45);
                     lines(x, c, {{{250, 700, 280, 800, 380, 880, 470, 880}}, {{330, 810, 380, 850, 430, 870, 470, 872}},
                                  {{600, 820, 628, 700, 606, 560, 630, 420}}, {{580, 780, 604, 680, 590, 560, 606, 440}}});
                     shine(x, c, -10, 0.4);
                     soft_spot(x, 600, 320, 30, 40, shade(c, 0.6), 0.5);
                 });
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
                      plait(x, {206, 610}, {192, 300}, 58, 44, 9);
                      plait(x, {2 * kMid - 206, 610}, {2 * kMid - 192, 300}, 58, 44, 9);
                  }},
                 [c](cairo_t* x) {
                     underside(x, c);
                     set(x, shade(c, 0.62), 0.9);
                     cairo_set_line_width(x, 4);
                     for (int side : {-1, 1})
                         for (int i = 1; i < 9; ++i) {
                             double y = 610 + (300 - 610) * i / 9.0, xx = 206 + (192 - 206) * i / 9.0;
                             cairo_move_to(x, mirror(xx - 24, side), y + 6);
                             cairo_curve_to(x, mirror(xx - 8, side), y - 6, mirror(xx + 8, side), y - 6,
                                            mirror(xx + 24, side), y + 6);
                         }
                     cairo_stroke(x);
                     lines(x, c, {{{kMid, 930, 330, 900, 262, 830, 234, 700}}, {{kMid, 930, 432, 900, 500, 830, 528, 700}}});
                     shine(x, c);
                 });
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
                     Dice d(11);
                     set(x, lighten(c, 0.25), 0.9);
                     cairo_set_line_width(x, 5);
                     for (int i = 0; i < 60; ++i) {
                         double xx = d.range(130, 630), y = d.range(340, 960);
                         if (xx > 230 && xx < 530 && y < 800) continue;
                         cairo_new_sub_path(x);
                         cairo_arc(x, xx, y, d.range(10, 18), 0.4, 4.3);
                     }
                     cairo_stroke(x);
                     shine(x, c, 10, 0.35);
                 });
            break;
        }
        case HairCut::Pixie: {
            Lock S{660, 590, 0, 210, 216, 222, 222};
            S.end = 0;
            auto swoop = [](cairo_t* x) {  // the side-swept fringe, ending in a point
                cairo_new_sub_path(x);
                cairo_move_to(x, 480, 850);
                cairo_curve_to(x, 440, 780, 360, 748, 276, 726);
                cairo_curve_to(x, 330, 770, 400, 806, 430, 870);
                cairo_close_path(x);
            };
            mass(cr, c, {[](cairo_t* x) { crown(x, Fringe::Pixie, 0.96, -0.05, 7); }, swoop,
                         [S](cairo_t* x) { both(x, S, 0.98); }},
                 [c](cairo_t* x) {
                     soft_spot(x, kMid, 770, 150, 26, shade(c, 0.62), 0.45);
                     lines(x, c, {{{260, 880, 300, 840, 330, 790, 320, 750}}, {{420, 910, 430, 860, 450, 820, 470, 790}},
                                  {{540, 840, 550, 800, 548, 760, 536, 736}}, {{330, 920, 360, 880, 380, 820, 400, 770}}});
                     shine(x, c, 10);
                 });
            band(cr, {494, 812}, {536, 770}, 12, acc);
            star_path(cr, 500, 808, 12, 5, 5);
            fill_outlined(cr, acc, 2.5, 0.4);
            break;
        }
        case HairCut::SidePart: {
            Lock Ls{700, 470, 0, 196, 204, 219, 214};
            Ls.end = 12;
            Lock Lb{720, 250, 0, 122, 140, 220, 238};
            Lb.wave = 8, Lb.waves = 2, Lb.end = 18;
            mass(cr, c,
                 {[](cairo_t* x) { crown(x, Fringe::DeepSide, 1.05, 0.15); }, [Ls](cairo_t* x) { lock(x, Ls, -1, 1.05); },
                  [Lb](cairo_t* x) { lock(x, Lb, 1, 1.05); }},
                 [c](cairo_t* x) {
                     underside(x, c);
                     lines(x, c, {{{310, 930, 380, 860, 450, 780, 520, 740}}, {{300, 890, 360, 820, 440, 760, 540, 700}},
                                  {{590, 640, 610, 520, 600, 400, 596, 280}}, {{570, 600, 584, 500, 576, 400, 570, 280}},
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
                 {[](cairo_t* x) { puff_cloud(x, {262, 898}, 52, 52, 10, 6); },
                  [](cairo_t* x) { puff_cloud(x, {2 * kMid - 262, 898}, 52, 52, 10, 6); },
                  [](cairo_t* x) { crown(x, Fringe::Centre, 0.98, 0.0); }, [S](cairo_t* x) { both(x, S, 0.98); }},
                 [c](cairo_t* x) {
                     soft_spot(x, kMid, 780, 150, 26, shade(c, 0.62), 0.45);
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
                     lines(x, c, {{{260, 760, 300, 860, 340, 900, 370, 915}}, {{502, 760, 462, 860, 422, 900, 392, 915}},
                                  {{186, 620, 176, 500, 180, 380, 186, 280}}, {{576, 620, 586, 500, 582, 380, 576, 280}}});
                     shine(x, c, -14);
                 });
            bow(cr, {kMid, 916}, 49, acc, 0, {2.7, true});
            break;
        }
        case HairCut::Fishtail: {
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
            cairo_move_to(cr, 220, 292);
            cairo_curve_to(cr, 214, 272, 226, 256, 238, 248);
            cairo_curve_to(cr, 248, 256, 262, 272, 256, 292);
            cairo_close_path(cr);
            fill_outlined(cr, c, 3);
            band(cr, {216, 300}, {260, 300}, 14, acc);
            break;
        }
        case HairCut::Bangs: {
            Lock L{720, 262, 0, 150, 156, 218, 236};
            L.end = 6;
            mass(cr, c, {[](cairo_t* x) { crown(x, Fringe::Straight, 1.02, 0.15); }, [L](cairo_t* x) { both(x, L, 1.02); }},
                 [c](cairo_t* x) {
                     underside(x, c);
                     soft_spot(x, kMid, 734, 170, 16, shade(c, 0.6), 0.55);
                     lines(x, c, {{{290, 860, 286, 820, 284, 780, 282, 732}}, {{340, 880, 338, 830, 336, 780, 334, 728}},
                                  {{420, 880, 424, 830, 426, 780, 428, 728}}, {{472, 860, 476, 820, 478, 780, 480, 732}},
                                  {{186, 620, 176, 500, 178, 380, 184, 272}}, {{576, 620, 586, 500, 584, 380, 578, 272}}});
                     shine(x, c, 30);
                 });
            blossom(cr, {520, 820}, 18, acc);
            break;
        }
        case HairCut::AfroPuff: {
            mass(cr, c,
                 {[](cairo_t* x) { puff_cloud(x, {kMid, 912}, 80, 80, 14, 9); },
                  [](cairo_t* x) { crown(x, Fringe::SweptBack, 0.96, 0.0); }},
                 [c](cairo_t* x) {
                     soft_spot(x, kMid, 800, 150, 24, shade(c, 0.62), 0.45);
                     Dice d(23);
                     set(x, lighten(c, 0.3), 0.9);
                     cairo_set_line_width(x, 4);
                     for (int i = 0; i < 34; ++i) {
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
                 {[](cairo_t* x) { ellipse(x, 470, 900, 72, 58); },
                  [](cairo_t* x) { crown(x, Fringe::Side, 1.0, 0.0); }, [T](cairo_t* x) { both(x, T, 1.0); }},
                 [c](cairo_t* x) {
                     soft_spot(x, kMid, 790, 150, 26, shade(c, 0.62), 0.45);
                     lines(x, c, {{{262, 740, 300, 840, 380, 890, 430, 900}}, {{340, 800, 390, 850, 440, 870, 480, 870}},
                                  {{430, 930, 450, 960, 500, 960, 520, 930}}});
                     shine(x, c, -8, 0.4);
                 });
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

void hair(cairo_t* cr, int n) { draw_style(cr, item(kHair, n)); }

}  // namespace art::makeup
