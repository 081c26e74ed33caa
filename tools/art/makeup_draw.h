// The makeup items drawn on the close-up face, in design units (call
// design_space first). Item numbers are 1..15; the catalogue, the thumbnails
// and the review sheets all draw through these.
#pragma once

#include <filesystem>

#include "art.h"

namespace art::makeup {

// Eye area: both eyes.
void irises(cairo_t* cr, int n);
void lashes_open(cairo_t* cr, int n);
void lashes_closed(cairo_t* cr, int n);
void eye_shadow(cairo_t* cr, int n);
// Face.
void brows(cairo_t* cr, int n);
void blush(cairo_t* cr, int n);
void lips(cairo_t* cr, int n);
void hair(cairo_t* cr, int n);
// Jewellery. One earring hangs from `lobe`; `k` scales it (1 on the close-up).
void earring(cairo_t* cr, int n, geo::Pt lobe, double k);
void earrings(cairo_t* cr, int n);
void necklace(cairo_t* cr, int n);

// Lips on the smiling mouth line: every point of a lip's outline is lifted by
// `rise` times the square of its distance from the mouth's middle (in half
// widths), so that the corners stand `rise` higher than on a straight mouth
// and the lower lip becomes a crescent.
inline constexpr double kSmileRise = 0.28;  // the bend of every lip item, in half widths
struct SmileBend {
  cairo_t* cr;
  double cx, hw, rise;

  double y(double x, double y0) const {
    const double t = (x - cx) / hw;
    return y0 + rise * t * t;
  }
  void move_to(double x, double y0) const { cairo_move_to(cr, x, y(x, y0)); }
  void curve_to(double x1, double y1, double x2, double y2, double x3, double y3) const {
    cairo_curve_to(cr, x1, y(x1, y1), x2, y(x2, y2), x3, y(x3, y3));
  }
};

// Where the earrings hang from on the close-up face.
inline constexpr geo::Pt kLobeL{222, 496}, kLobeR{540, 496};

// Review sheets (girls with whole looks, every item on a girl, hue ranges)
// into `contact`, from the pictures in `assets`.
bool write_makeup_reviews(const std::filesystem::path& assets, const std::filesystem::path& contact);

}  // namespace art::makeup

namespace art {
// The close-ups and thumbnails of the categories first..last (codes 1..9).
void add_makeup_categories(Catalog&, int first, int last);
// The screen's background and its category desks.
void add_makeup_desks(Catalog&);
}
