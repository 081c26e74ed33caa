// Shapes that the close-up face and the makeup, painting and dress-up
// pictures draw alike, each with its own measures: the eye's opening, the
// iris, the upper lid's shadow, the eye whites' fill, a rimmed stroke, a
// puffy cloud of hair and the raised, stitched cards of desks, panels and
// thumbnails.
#pragma once

#include "art.h"

namespace art {

// ---------------------------------------------------------------- eyes
// The measures of an eye's opening: width and the heights of the top and
// bottom lids (before the 0.75 curve factor), how far the outer and inner
// corners sit above the eye's centre, a little extra height of the top lid,
// and how far the lids' curves pull in from the corners.
struct EyeShape {
  double width, top, bottom;
  double outer_dy, inner_dy;
  double top_lift;
  double top_pull, bottom_pull;
};
// The opening of the eye centred at c (a path), `grow` wider all round;
// `right` is the girl's eye on the picture's right side.
void eye_opening_path(cairo_t* cr, geo::Pt c, bool right, const EyeShape& eye, double grow);

// Fills the current path with the eye whites' soft top-to-bottom shading,
// from y_top down to y_bottom; `mid` is where the white is full.
void eye_white_fill(cairo_t* cr, double y_top, double y_bottom, double mid);

// How an iris is shaded: its highlight's offset above the centre and size,
// how much lighter its middle and darker its edge, where its own colour
// stands between them, and its rim.
struct IrisShading {
  double glow_dy, glow_r;
  double light, mid, dark;
  double rim_shade, rim_width;
};
// A round iris of radius r at c, shaded and rimmed.
void iris_ball(cairo_t* cr, geo::Pt c, double r, Rgb colour, const IrisShading& s);

// The upper lid's shadow over whatever the clip holds, fading from y_top
// down over `depth`.
void lid_shadow(cairo_t* cr, double y_top, double depth);

// ---------------------------------------------------------------- lines
// Strokes the current path in colour c, `width` wide, over a darker rim of
// `rim_width` (chains, bands, ribbons and wire).
void rimmed_stroke(cairo_t* cr, Rgb c, double width, double rim_width);

// ---------------------------------------------------------------- hair
// A puffy cloud (path): n bumps round an ellipse rx x ry, each `bump` beyond it.
void puff_cloud(cairo_t* cr, geo::Pt c, double rx, double ry, int n, double bump);

// ---------------------------------------------------------------- cards
// A rounded box in picture pixels.
struct Box {
  double x, y, w, h, r;
};
// A card lifted off the page: a soft plum shadow, then the card itself in
// a top-to-bottom gradient with its rim.
void raised_card(cairo_t* cr, Box shadow, double shadow_alpha, Box card, Rgb top, Rgb bottom, Rgb rim,
                 double rim_width);
// A dashed seam along a rounded box.
void stitch(cairo_t* cr, Box seam, Rgb c, double alpha, double width, double dash, double gap);

// ---------------------------------------------------------------- motifs
// Flowers, leaves and hearts, drawn alike by every family that wears or
// paints them (bouquets, head pieces, gloves, hair ornaments, jewels, face
// paints), each filled with its own soft gradient and outline.
inline constexpr Rgb kLeafGreen = hex(0x4FB06A);

enum class Blossom { Rose, Daisy, Tulip, Lily, Sun, Puff, Peony, Star, Bell, Orchid };
// A rose of radius r: a shaded disc with its petals' spiral.
void rose(cairo_t* cr, geo::Pt c, double r, Rgb col);
// n oval petals round c, each r / 2 long and r * pr wide, the first at `turn`.
void petals(cairo_t* cr, geo::Pt c, double r, int n, double pr, Rgb col, double turn = 0);
// One flower of kind b, about r across its middle.
void blossom(cairo_t* cr, Blossom b, geo::Pt c, double r, Rgb col);
// A pointed leaf of length len growing from base at angle ang (radians).
void leaf(cairo_t* cr, geo::Pt base, double len, double ang, Rgb col = kLeafGreen);
// A round-petalled flower seen from the front: five petals round a centre.
void blossom(cairo_t* cr, geo::Pt c, double r, Rgb petal, Rgb centre = pal::kGold, double line = 2.5);
// A pointed leaf of length len growing from base at angle ang (path).
void leaf_path(cairo_t* cr, geo::Pt base, double len, double ang);
// A heart's outline (path), point down on a y-up page, about 2r across.
void heart_path(cairo_t* cr, geo::Pt c, double r);
inline void heart_path(cairo_t* cr, double x, double y, double r) { heart_path(cr, {x, y}, r); }

// A cut gem seen from the front: a diamond shape `r` tall each way and
// `width` of that wide, with one white sparkle.
void gem(cairo_t* cr, geo::Pt p, double r, Rgb c, double width = 0.85, double line = 0.9);

// How a bow is drawn: its outline's width and whether two ribbon tails hang
// from its knot.
struct BowLook {
  double line = 1.5;
  bool tails = false;
};
// A bow: two loops round a knot, each loop `half` long from the knot, turned
// `turn` (radians), shaded in its colour.
void bow(cairo_t* cr, geo::Pt c, double half, Rgb colour, double turn = 0, BowLook look = {});

}  // namespace art
