#include "shapes.h"

#include <cmath>

namespace art {
using namespace geo;

void eye_opening_path(cairo_t* cr, Pt c, bool right, const EyeShape& eye, double grow) {
    const double hw = eye.width / 2 + grow;
    Pt l{c.x - hw, c.y + (right ? eye.inner_dy : eye.outer_dy)};
    Pt r{c.x + hw, c.y + (right ? eye.outer_dy : eye.inner_dy)};
    const double top = (eye.top + grow) / 0.75 + eye.top_lift, bottom = (eye.bottom + grow) / 0.75;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, l.x, l.y);
    cairo_curve_to(cr, l.x + eye.top_pull, c.y + top, r.x - eye.top_pull, c.y + top, r.x, r.y);
    cairo_curve_to(cr, r.x - eye.bottom_pull, c.y - bottom, l.x + eye.bottom_pull, c.y - bottom, l.x, l.y);
    cairo_close_path(cr);
}

void eye_white_fill(cairo_t* cr, double y_top, double y_bottom, double mid) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y_top, 0, y_bottom);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.84, 0.84, 0.92);
    cairo_pattern_add_color_stop_rgb(p, mid, 0.99, 0.99, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 1, 1, 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void iris_ball(cairo_t* cr, Pt c, double r, Rgb colour, const IrisShading& s) {
    cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y - s.glow_dy, s.glow_r, c.x, c.y, r);
    Rgb in = lighten(colour, s.light), out = shade(colour, s.dark);
    cairo_pattern_add_color_stop_rgb(p, 0, in.r, in.g, in.b);
    cairo_pattern_add_color_stop_rgb(p, s.mid, colour.r, colour.g, colour.b);
    cairo_pattern_add_color_stop_rgb(p, 1, out.r, out.g, out.b);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set(cr, shade(colour, s.rim_shade));
    cairo_set_line_width(cr, s.rim_width);
    cairo_stroke(cr);
}

void lid_shadow(cairo_t* cr, double y_top, double depth) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y_top, 0, y_top - depth);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.25, 0.1, 0.2, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.25, 0.1, 0.2, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void rimmed_stroke(cairo_t* cr, Rgb c, double width, double rim_width) {
    set(cr, shade(c, 0.6));
    cairo_set_line_width(cr, rim_width);
    cairo_stroke_preserve(cr);
    set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void puff_cloud(cairo_t* cr, Pt c, double rx, double ry, int n, double bump) {
    cairo_new_sub_path(cr);
    for (int i = 0; i <= n; ++i) {
        double a = 2 * M_PI * i / n;
        Pt q{c.x + rx * std::cos(a), c.y + ry * std::sin(a)};
        if (i == 0) {
            cairo_move_to(cr, q.x, q.y);
            continue;
        }
        double am = 2 * M_PI * (i - 0.5) / n;
        Pt m{c.x + (rx + bump) * std::cos(am), c.y + (ry + bump) * std::sin(am)};
        cairo_curve_to(cr, m.x, m.y, m.x, m.y, q.x, q.y);
    }
    cairo_close_path(cr);
}

void raised_card(cairo_t* cr, Box shadow, double shadow_alpha, Box card, Rgb top, Rgb bottom, Rgb rim,
                 double rim_width) {
    rounded_rect(cr, shadow.x, shadow.y, shadow.w, shadow.h, shadow.r);
    set(cr, pal::kPlum, shadow_alpha);
    cairo_fill(cr);
    rounded_rect(cr, card.x, card.y, card.w, card.h, card.r);
    fill_gradient(cr, top, bottom, rim, rim_width);
}

void stitch(cairo_t* cr, Box seam, Rgb c, double alpha, double width, double dash, double gap) {
    rounded_rect(cr, seam.x, seam.y, seam.w, seam.h, seam.r);
    set(cr, c, alpha);
    cairo_set_line_width(cr, width);
    const double pattern[] = {dash, gap};
    cairo_set_dash(cr, pattern, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace art
