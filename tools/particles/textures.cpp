/*
 * Draws each particle texture as white shapes of varying alpha and encodes it to PNG in memory.
 * textureDefs pairs a file name with a drawing function and a pixel size; renderPng gives that
 * function a fresh Cairo context and gathers the encoded bytes through appendBytes. The drawing
 * functions derive their coordinates from the size and share no mutable state, so several textures
 * can be rendered at once.
 */
#include "textures.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>

namespace parts {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Restores the type behind the void* in TextureDef::draw, which spares textures.h from including
// cairo.h.
cairo_t* C(void* p) { return static_cast<cairo_t*>(p); }

// A radial glow: full white in the middle, fading to nothing at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, double coreAlpha, double midStop = 0.35) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, coreAlpha);
  // Alpha falls to 45% of the core at midStop, then fades to zero at r. A smaller midStop gives a
  // tighter core: with r = 20 and midStop 0.25 the 45% point lies 5 px out.
  cairo_pattern_add_color_stop_rgba(g, midStop, 1, 1, 1, coreAlpha * 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  // The context holds its own reference to its source, so this releases only the local one.
  cairo_pattern_destroy(g);
}

// Spark: a soft dot with a four-point twinkle cross.
void drawSpark(void* p, int s) {
  cairo_t* cr = C(p);
  double c = s / 2.0;
  glow(cr, c, c, c * 0.62, 1.0, 0.25);
  for (int k = 0; k < 2; ++k) {
    cairo_save(cr);
    // Moving the origin to the centre makes the rotation turn about it; k = 1 gives the vertical
    // arm. The save and restore keep the second arm from inheriting the first one's transform.
    cairo_translate(cr, c, c);
    cairo_rotate(cr, k * kPi / 2);
    cairo_pattern_t* g = cairo_pattern_create_linear(-c, 0, c, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    // A thin diamond: wide in the middle, pointed at both ends.
    cairo_move_to(cr, -c * 0.98, 0);
    cairo_line_to(cr, 0, -s * 0.05);
    cairo_line_to(cr, c * 0.98, 0);
    cairo_line_to(cr, 0, s * 0.05);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
  }
  glow(cr, c, c, c * 0.22, 1.0, 0.6);
}

// Star: a plump five-point star with rounded tips over a faint glow.
void drawStar(void* p, int s) {
  cairo_t* cr = C(p);
  double c = s / 2.0;
  glow(cr, c, c, c, 0.35, 0.4);
  const double outer = c * 0.78, inner = c * 0.36;
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Starts at -90 degrees, which is up because y grows downwards, and steps 36 degrees: even i
    // are tips, odd i are notches.
    double a = -kPi / 2 + i * kPi / 5;
    double r = (i % 2 == 0) ? outer : inner;
    // The tips reach further above the centre than below it, so c * 0.04 shifts the star down a
    // little.
    double x = c + r * std::cos(a), y = c + r * std::sin(a) + c * 0.04;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Half the stroke falls outside the path, 2.24 px at size 64, and the round joins soften the
  // tips.
  cairo_set_line_width(cr, s * 0.07);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  // Keeps the path for the stroke; a plain fill would clear it.
  cairo_fill_preserve(cr);
  cairo_stroke(cr);
  // A small bright heart in the middle makes the star read as glowing.
  glow(cr, c, c + c * 0.04, c * 0.3, 1.0, 0.7);
}

// Bubble: a clear ball with a brighter rim and one glossy highlight.
void drawBubble(void* p, int s) {
  cairo_t* cr = C(p);
  double c = s / 2.0, r = c * 0.9;
  cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, r);
  cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 0.08);
  cairo_pattern_add_color_stop_rgba(g, 0.72, 1, 1, 1, 0.22);
  // The rim peaks at 92% of the radius and then drops to zero, so the ball has a soft edge.
  cairo_pattern_add_color_stop_rgba(g, 0.92, 1, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0.0);
  cairo_set_source(cr, g);
  cairo_arc(cr, c, c, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Highlight, top left.
  cairo_save(cr);
  cairo_translate(cr, c - r * 0.38, c - r * 0.42);
  cairo_rotate(cr, -kPi / 4);
  // Applied inside the rotated axes, this squashes the round glow into an ellipse lying along the
  // rim.
  cairo_scale(cr, 1.0, 0.6);
  glow(cr, 0, 0, r * 0.3, 0.95, 0.5);
  cairo_restore(cr);
  glow(cr, c + r * 0.45, c + r * 0.42, r * 0.1, 0.6, 0.5);
}

// Water drop: a teardrop, pointed end up, with a highlight.
void drawDrop(void* p, int s) {
  cairo_t* cr = C(p);
  double c = s / 2.0;
  double r = s * 0.28, cy = s * 0.64;
  cairo_new_path(cr);
  cairo_move_to(cr, c, s * 0.06);
  cairo_curve_to(cr, c + r * 0.35, s * 0.28, c + r, cy - r * 0.9, c + r, cy);
  // With y downwards, 0 to pi sweeps through the bottom, from the end of the right-hand curve to
  // the start of the left-hand one.
  cairo_arc(cr, c, cy, r, 0, kPi);
  cairo_curve_to(cr, c - r, cy - r * 0.9, c - r * 0.35, s * 0.28, c, s * 0.06);
  cairo_close_path(cr);
  // The tip lies outside the outer circle and takes the last stop's alpha, 0.35, since Cairo pads
  // gradients by default.
  cairo_pattern_t* g = cairo_pattern_create_radial(c - r * 0.3, cy - r * 0.3, 0, c, cy, r * 1.6);
  cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0.35);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  glow(cr, c - r * 0.35, cy - r * 0.2, r * 0.35, 1.0, 0.5);
}

// Puff: a soft cloud of overlapping blobs for steam and dryer air.
void drawPuff(void* p, int s) {
  cairo_t* cr = C(p);
  double c = s / 2.0;
  // Each row is an x offset, a y offset and a radius, as fractions of half the size.
  const double blobs[][3] = {
      {0.0, 0.0, 0.62}, {-0.28, 0.1, 0.42}, {0.3, 0.06, 0.44}, {0.05, -0.27, 0.4}, {0.02, 0.3, 0.38},
  };
  // Overlaps build up opacity without passing 1: two layers of 0.3 give 1 - 0.7 * 0.7 = 0.51.
  for (const auto& b : blobs) {
    double x = c + b[0] * c, y = c + b[1] * c, r = b[2] * c * 1.15;
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

}  // namespace

// The emitters refer to these textures by file name, and main looks up "particle_star.png" for
// embedding, so a rename must be made there too.
std::vector<TextureDef> textureDefs() {
  // clang-format off
  return {
      {"particle_spark.png", drawSpark, 64},
      {"particle_star.png", drawStar, 64},
      {"particle_bubble.png", drawBubble, 64},
      {"particle_drop.png", drawDrop, 32},
      {"particle_puff.png", drawPuff, 64},
  };
  // clang-format on
}

namespace {
// Cairo may deliver the PNG in several pieces, so each call appends to the vector passed as
// closure.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<unsigned char>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::vector<unsigned char> renderPng(const TextureDef& t) {
  // A new image surface starts fully transparent, so no clearing is needed before drawing.
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, t.size, t.size);
  cairo_t* cr = cairo_create(surf);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
  t.draw(cr, t.size);
  cairo_destroy(cr);
  cairo_surface_flush(surf);
  std::vector<unsigned char> png;
  cairo_status_t st = cairo_surface_write_to_png_stream(surf, appendBytes, &png);
  cairo_surface_destroy(surf);
  // Thrown only after the surface is destroyed, so a failed encode does not leak it.
  if (st != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot encode " + t.file);
  return png;
}

}  // namespace parts
