// What the face paints are drawn with: the paint colours, small helpers in
// close-up design units, the motifs several paints share, and the drawing
// function of every paint (one per row of the paint table, paint_masks.cpp).
#pragma once

#include <functional>

#include "paint.h"

namespace art::paint {

inline constexpr double kMid = 383;  // the face's middle line
// The lowest line the brush's tip paints in full: the finger's lowest place
// over the paint's box (y 397), 80 up, less the opaque core of the tip. A
// paint ends above it.
inline constexpr double kReachBottom = 397 + 80 - 22;
inline const Rgb kInk = hex(0x3A2240);   // dark face-paint lines
inline const Rgb kSnow = hex(0xFFFDF8);  // face-paint white
inline const Rgb kNosePink = hex(0xF28DB2);

// ---------------------------------------------------------------- helpers
void paint_fill(cairo_t* cr, Rgb c, double line = 2.5);
void flat(cairo_t* cr, Rgb c, double a = 1);
void dot(cairo_t* cr, double x, double y, double r, Rgb c, double a = 1);
void sparkle(cairo_t* cr, double x, double y, double r, Rgb c);
void line(cairo_t* cr, Rgb c, double w);
// Draws once as given and once mirrored about the face's middle line.
void mirrored(cairo_t* cr, const std::function<void()>& f);
// The face oval, a little inside the skin's edge.
void face_path(cairo_t* cr, double inset = 0.97);
// The part of the face a whole-face paint covers: from a rounded brow line
// under the hairline down to a jaw line curving round the mouth, above the
// brush's reach.
void animal_area(cairo_t* cr);
// Fills the whole-face paint's area with `c` and keeps drawing inside it;
// end_area strokes its outline, so that the paint ends in a drawn edge.
void begin_area(cairo_t* cr, Rgb c);
void end_area(cairo_t* cr, Rgb c);
// A painted nose pad sitting just above the nostrils (which stay clear).
void nose_pad(cairo_t* cr, Rgb c, double w = 40, double h = 24);
void whiskers(cairo_t* cr, Rgb c, double from_x, double y, double len);
// A flick from the outer corner of each eye, up and out.
void eye_flicks(cairo_t* cr, Rgb c, double len, double w);

// ---------------------------------------------------------------- motifs
void leaf(cairo_t* cr, double x, double y, double len, double angle, Rgb c);
// A five-petal blossom (cherry, roses seen from above).
void blossom(cairo_t* cr, double cx, double cy, double r, Rgb petal, Rgb centre, double turn = 0);
void rose(cairo_t* cr, double cx, double cy, double r, Rgb c);
void sunflower(cairo_t* cr, double cx, double cy, double r);
void hibiscus(cairo_t* cr, double cx, double cy, double r, Rgb c);
// The eye mask band's outline alone (for a second line of gold or pearls).
void band_path(cairo_t* cr, double s);
void feather(cairo_t* cr, double x, double y, double len, double angle, Rgb c);

// ---------------------------------------------------------------- the paints
// Butterflies (paint_butterflies.cpp).
void pink_butterfly(cairo_t* cr);
void sky_butterfly(cairo_t* cr);
void monarch(cairo_t* cr);
void rainbow_butterfly(cairo_t* cr);
void swallowtail(cairo_t* cr);
void flight_of_butterflies(cairo_t* cr);
// Animals (paint_animals.cpp).
void paint_cat(cairo_t* cr);
void paint_tiger(cairo_t* cr);
void paint_bunny(cairo_t* cr);
void paint_panda(cairo_t* cr);
void paint_fox(cairo_t* cr);
void paint_puppy(cairo_t* cr);
// Flowers (paint_flowers.cpp).
void flower_garland(cairo_t* cr);
void rose_vine(cairo_t* cr);
void daisies(cairo_t* cr);
void sunflowers(cairo_t* cr);
void cherry_branch(cairo_t* cr);
void hibiscus_temple(cairo_t* cr);
// Eye masks (paint_eye_masks.cpp).
void masquerade(cairo_t* cr);
void hero_mask(cairo_t* cr);
void cat_eye_mask(cairo_t* cr);
void night_sky_mask(cairo_t* cr);
void heart_mask(cairo_t* cr);
void rainbow_mask(cairo_t* cr);

}  // namespace art::paint
