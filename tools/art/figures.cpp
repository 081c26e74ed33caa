// The girls in their own hair and day dresses: the title girl (from the knees
// up) and the three selection girls (full length), each with an eyes-shut
// twin for blinking. Their heads are the close-up face scaled down, so they
// are recognisably the same girls as in the spa levels.
#include <cmath>
#include <initializer_list>

#include "face.h"
#include "hair.h"

namespace art {
using namespace geo;

namespace {

struct Pose {
    double s;         // head scale from design units of the close-up
    double chin_x, chin_y;
    double k;         // body scale
};

void head_space(cairo_t* cr, const Pose& p) {
    cairo_translate(cr, p.chin_x, p.chin_y);
    cairo_scale(cr, p.s, -p.s);
    cairo_translate(cr, -kFaceCentre.x, -kChinY);
}

void limb(cairo_t* cr, std::initializer_list<Pt> pts, double w, Rgb c) {
    cairo_new_path(cr);
    for (Pt p : pts) cairo_line_to(cr, p.x, p.y);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set(cr, shade(c, 0.66));
    cairo_set_line_width(cr, w + 5);
    cairo_stroke_preserve(cr);
    set(cr, c);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

void body(cairo_t* cr, const GirlLook& g, const Pose& p) {
    const double k = p.k, cx = p.chin_x, y0 = p.chin_y;
    auto X = [&](double dx) { return cx + dx * k; };
    auto Y = [&](double dy) { return y0 + dy * k; };
    Rgb skin = g.skin, dress = g.dress;
    // legs and shoes
    for (int side : {-1, 1}) {
        limb(cr, {{X(side * 22), Y(320)}, {X(side * 24), Y(496)}}, 20 * k, skin);
        ellipse(cr, X(side * 30), Y(505), 22 * k, 12 * k);
        fill_outlined(cr, side < 0 ? lighten(dress, 0.1) : lighten(dress, 0.1), 3);
        ellipse(cr, X(side * 24), Y(499), 8 * k, 4 * k);
        set(cr, pal::kWhite, 0.6);
        cairo_fill(cr);
    }
    // neck, behind the neckline; the head covers its top
    const double nw = (kNeckRight - kNeckLeft) * p.s * 0.9;
    rounded_rect(cr, cx - nw / 2, Y(-40), nw, 90 * k, 6);
    fill_gradient(cr, shade(skin, 0.88), skin, shade(skin, 0.66), 3);
    // arms, hanging softly a little away from the dress
    for (int side : {-1, 1}) {
        limb(cr, {{X(side * 56), Y(52)}, {X(side * 84), Y(160)}, {X(side * 82), Y(250)}}, 17 * k, skin);
        cairo_arc(cr, X(side * 82), Y(258), 11 * k, 0, 2 * M_PI);
        fill_outlined(cr, skin, 3, 0.1);
    }
    // dress: bodice, waist ribbon, flared skirt
    cairo_move_to(cr, X(-40), Y(36));
    cairo_curve_to(cr, X(-20), Y(46), X(20), Y(46), X(40), Y(36));
    cairo_line_to(cr, X(44), Y(150));
    cairo_curve_to(cr, X(80), Y(220), X(118), Y(300), X(124), Y(340));
    cairo_curve_to(cr, X(60), Y(356), X(-60), Y(356), X(-124), Y(340));
    cairo_curve_to(cr, X(-118), Y(300), X(-80), Y(220), X(-44), Y(150));
    cairo_close_path(cr);
    fill_outlined(cr, dress, 3.5, 0.3);
    set(cr, shade(dress, 0.8), 0.7);
    cairo_set_line_width(cr, 3);
    for (double dx : {-60.0, -20.0, 20.0, 60.0}) {
        cairo_move_to(cr, X(dx * 0.4), Y(170));
        cairo_curve_to(cr, X(dx * 0.6), Y(250), X(dx * 0.95), Y(300), X(dx), Y(345));
    }
    cairo_stroke(cr);
    // a scalloped hem
    set(cr, pal::kWhite, 0.85);
    for (int i = -5; i <= 5; ++i) {
        cairo_arc(cr, X(i * 22), Y(346 - std::abs(i) * 1.0), 7 * k, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    rounded_rect(cr, X(-46), Y(138), 92 * k, 18 * k, 8 * k);
    fill_outlined(cr, pal::kWhite, 2.5);
    ellipse(cr, X(-18), Y(147), 14 * k, 9 * k);
    ellipse(cr, X(18), Y(147), 14 * k, 9 * k);
    fill_outlined(cr, pal::kRose, 2.5);
    cairo_arc(cr, X(0), Y(147), 6 * k, 0, 2 * M_PI);
    fill_outlined(cr, pal::kRose, 2);
    // puffed sleeves
    for (int side : {-1, 1}) {
        ellipse(cr, X(side * 54), Y(58), 22 * k, 20 * k);
        fill_outlined(cr, lighten(dress, 0.15), 3);
    }
    // neckline trim
    cairo_move_to(cr, X(-40), Y(36));
    cairo_curve_to(cr, X(-20), Y(64), X(20), Y(64), X(40), Y(36));
    set(cr, pal::kWhite);
    cairo_set_line_width(cr, 5 * k);
    cairo_stroke(cr);
}

void draw_girl(cairo_t* cr, int n, bool eyes_open, const Pose& p, bool with_legs) {
    const GirlLook& g = girl(n);
    cairo_save(cr);
    head_space(cr, p);
    hair::own_back(cr, g);
    cairo_restore(cr);
    (void)with_legs;
    body(cr, g, p);
    cairo_save(cr);
    head_space(cr, p);
    face::whole_face(cr, g, eyes_open, face::Body::NeckOnly, shade(g.hair, 0.8));
    hair::own_front(cr, g);
    cairo_restore(cr);
}

}  // namespace

void add_figure_pictures(Catalog& cat) {
    cat.section("girls", "Classes/HelloWorld.cpp");
    const Pose title{0.44, 210, 272, 1.25};
    cat.add("mainscreen_charector_1.png", 420, 620, [title](cairo_t* cr) { draw_girl(cr, 1, true, title, false); });
    cat.add("mainscreen_charector_11.png", 420, 620, [title](cairo_t* cr) { draw_girl(cr, 1, false, title, false); });
    cat.screen("Classes/Select_Charactor.cpp");
    const Pose select{0.46, 180, 330, 1.0};
    for (int n = 1; n <= 3; ++n) {
        cat.add(fmt("Select_Character_%d.png", n), 360, 860,
                [n, select](cairo_t* cr) { draw_girl(cr, n, true, select, true); });
        cat.add(fmt("Select_Character_%d.png", n * 11), 360, 860,
                [n, select](cairo_t* cr) { draw_girl(cr, n, false, select, true); });
    }
}

}  // namespace art
