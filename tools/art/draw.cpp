// Drawing helpers shared by every family, and the three girls' looks.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art.h"

namespace art {

// Turns shapes and text into painted cairo pictures, with the colour arithmetic and the table of
// looks they draw on. The path builders (ellipse, rounded_rect, star_path) only add to the
// context's current path; painters such as fill_gradient, edged_stroke and pictogram_fill then
// colour that path and use it up. So a path is built before it is painted, and built again for a
// second use. Gradients ask the current transform which edge is on top, which lets them serve both
// pixel space and the flipped design space.
Rgb shade(Rgb c, double f) { return {c.r * f, c.g * f, c.b * f}; }
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb lighten(Rgb c, double t) { return mix(c, pal::kWhite, t); }

// Numbers outside 1 to 3 are clamped: 0 gives the first look, 7 the third. The table is static, so
// the returned reference stays valid.
const GirlLook& girl(int n) {
  // 1: light peach skin, strawberry-blonde waves, freckles.
  // 2: warm tan skin, dark-brown top bun, winged outer eye corners.
  // 3: deep brown skin, black curls, a beauty spot.
  // clang-format off
  static const GirlLook looks[3] = {
      {hex(0xFFDCC8), hex(0xE7A65F), HairStyle::LongWaves, pal::kPink, hex(0x4F8FD0), true, false, false},
      {hex(0xE2A67A), hex(0x4A2A1C), HairStyle::TopBun, pal::kMint, hex(0x6B8E3A), false, true, false},
      {hex(0x8E5A3C), hex(0x231614), HairStyle::Curls, pal::kLavender, hex(0x7A4A22), false, false, true},
  };
  // clang-format on
  return looks[std::clamp(n, 1, 3) - 1];
}

void Catalog::add(std::string name, int w, int h, std::function<void(cairo_t*)> draw) {
  list_.push_back({std::move(name), w, h, family_, source_, std::move(draw)});
}

std::string fmt(const char* pattern, int n) {
  char buf[256];
  // A result longer than 255 characters is cut short rather than overrunning buf. The pattern must
  // take exactly one int.
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

void design_space(cairo_t* cr, double w, double h, geo::Pt at) {
  // Puts the point `at` in the middle of the picture. The translation comes before the flip, so it
  // is still in pixels; afterwards y grows upwards.
  cairo_translate(cr, w / 2 - at.x, h / 2 + at.y);
  cairo_scale(cr, 1, -1);
}

void set(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void edged_stroke(cairo_t* cr, Rgb edge, double edge_width, Rgb c, double width) {
  set(cr, edge);
  cairo_set_line_width(cr, edge_width);
  // Keeps the path for the narrower stroke on top: widths 10 and 6 leave 2 units of edge on each
  // side.
  cairo_stroke_preserve(cr);
  set(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero radius would make the scale below impossible to invert, which puts the context into an
  // error state and stops later drawing.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // The path survives the restore but the scale does not, so a later stroke keeps an even width.
  cairo_restore(cr);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Keeps opposite corners from overlapping: 100 x 40 with r 30 uses 20, which makes the ends
  // fully round. cairo_arc itself adds the straight sides between the arcs.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void star_path(cairo_t* cr, double cx, double cy, double ro, double ri, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Five points give ten corners 36 degrees apart, outer and inner in turn. With no turn the
    // first one faces up where y grows downwards, and down in design space.
    double a = -M_PI / 2 + turn + i * M_PI / points;
    double r = (i % 2) ? ri : ro;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// The gradient runs from the visually upper edge of the path to its lower
// edge, whatever the current transform (design space is flipped).
static cairo_pattern_t* vertical_gradient(cairo_t* cr, Rgb top, Rgb bottom) {
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  double ax = 0, ay = y1, bx = 0, by = y2;
  // Device y grows downwards, so the edge with the smaller device y is the upper one. In design
  // space that is y2, not y1. The caller must destroy the returned pattern.
  cairo_user_to_device(cr, &ax, &ay);
  cairo_user_to_device(cr, &bx, &by);
  double upper = ay < by ? y1 : y2, lower = ay < by ? y2 : y1;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, upper, 0, lower);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  return p;
}

void fill_gradient(cairo_t* cr, Rgb top, Rgb bottom, Rgb outline, double line) {
  cairo_pattern_t* p = vertical_gradient(cr, top, bottom);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  if (line > 0) {
    set(cr, outline);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  } else {
    // Without an outline the path kept by the fill must be dropped, or it would join the next
    // shape.
    cairo_new_path(cr);
  }
}

void fill_outlined(cairo_t* cr, Rgb c, double line, double light) {
  fill_gradient(cr, lighten(c, light), shade(c, 0.93), shade(c, 0.6), line);
}

void soft_spot(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double a) {
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // A gradient on the unit circle, stretched to an oval by the scale above. It fades to nothing at
  // the rim: a = 0.3 is down to 0.21 at 55% of the way out.
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a);
  cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, a * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double a) {
  ellipse(cr, cx, cy, rx, ry);
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  double ay = y1, by = y2, ax = 0, bx = 0;
  cairo_user_to_device(cr, &ax, &ay);
  cairo_user_to_device(cr, &bx, &by);
  double upper = ay < by ? y1 : y2, lower = ay < by ? y2 : y1;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, upper, 0, lower);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, a);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, a * 0.08);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void glossy_round(cairo_t* cr, double cx, double cy, double d, Rgb base) {
  double r = d / 2;
  // a soft drop shadow just below, kept inside the picture with the outline
  cairo_arc(cr, cx, cy + 3, r - 5, 0, 2 * M_PI);
  set(cr, pal::kPlum, 0.14);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy + 2, r - 6, 0, 2 * M_PI);
  set(cr, pal::kPlum, 0.14);
  cairo_fill(cr);
  // Radius r - 6 plus half the outline reaches r - 4, and the lowest shadow reaches 3 + r - 5 = r
  // - 2, so both stay inside the diameter d.
  cairo_arc(cr, cx, cy, r - 6, 0, 2 * M_PI);
  fill_gradient(cr, lighten(base, 0.35), shade(base, 0.9), shade(base, 0.6), 4);
  // inner ring
  cairo_arc(cr, cx, cy, r - 12, 0, 2 * M_PI);
  set(cr, pal::kWhite, 0.35);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  gloss(cr, cx - r * 0.12, cy - r * 0.45, r * 0.52, r * 0.26, 0.6);
}

void glossy_pill(cairo_t* cr, double x, double y, double w, double h, Rgb base) {
  rounded_rect(cr, x + 5, y + 9, w - 10, h - 12, (h - 12) / 2);
  set(cr, pal::kPlum, 0.22);
  cairo_fill(cr);
  rounded_rect(cr, x + 5, y + 4, w - 10, h - 12, (h - 12) / 2);
  fill_gradient(cr, lighten(base, 0.35), shade(base, 0.9), shade(base, 0.6), 4);
  gloss(cr, x + w / 2, y + h * 0.28, w * 0.36, h * 0.15, 0.6);
}

void pictogram_fill(cairo_t* cr, double line) {
  set(cr, pal::kWhite);
  cairo_fill_preserve(cr);
  set(cr, pal::kPlum);
  cairo_set_line_width(cr, line);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void stitched_edge(cairo_t* cr, Rgb c, double line) {
  set(cr, c);
  cairo_set_line_width(cr, line);
  static const double dash[] = {12, 9};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  // The dash belongs to the context's state; clearing it keeps later strokes solid.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void ribbon_banner(cairo_t* cr, double left, double right, double top, double bottom, double notch, Rgb c) {
  const double middle = (top + bottom) / 2;
  cairo_move_to(cr, left, top);
  cairo_line_to(cr, right, top);
  cairo_line_to(cr, right - notch, middle);
  cairo_line_to(cr, right, bottom);
  cairo_line_to(cr, left, bottom);
  cairo_line_to(cr, left + notch, middle);
  cairo_close_path(cr);
  fill_outlined(cr, c, 4);
}

// The caller owns the layout and must unref it. The size is absolute, in device units rather than
// points.
static PangoLayout* text_layout(cairo_t* cr, const std::string& text, double size) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* fd = pango_font_description_from_string("Comfortaa Bold");
  pango_font_description_set_absolute_size(fd, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, fd);
  pango_font_description_free(fd);
  pango_layout_set_text(layout, text.c_str(), -1);
  return layout;
}

void outlined_text(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill, Rgb outline,
                   double outline_w) {
  // Size 40 gives an outline of 5.6; below about 21 the minimum of 3 takes over.
  if (outline_w <= 0) outline_w = std::max(3.0, size * 0.14);
  PangoLayout* layout = text_layout(cr, text, size);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  cairo_save(cr);
  // Centres the visible ink, not the line box. With cx = 100, ink.x = 2 and a width of 50 the text
  // starts at 73, so its ink spans 75 to 125.
  cairo_move_to(cr, cx - ink.x - ink.width / 2.0, cy - ink.y - ink.height / 2.0);
  pango_cairo_layout_path(cr, layout);
  set(cr, pal::kPlum, 0.25);  // soft shadow under the outline
  cairo_set_line_width(cr, outline_w * 2 + 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  set(cr, outline);
  // Doubled because the inner half of the stroke is covered by the fill, which has to come last to
  // keep the letters' full shape.
  cairo_set_line_width(cr, outline_w * 2);
  cairo_stroke_preserve(cr);
  set(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
  g_object_unref(layout);
}

void plain_text(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb c) {
  PangoLayout* layout = text_layout(cr, text, size);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  cairo_save(cr);
  // Centres the line box instead of the ink, so labels with and without descenders sit on the same
  // baseline.
  cairo_move_to(cr, cx - logical.width / 2.0, cy - logical.height / 2.0);
  set(cr, c);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
}

}  // namespace art
