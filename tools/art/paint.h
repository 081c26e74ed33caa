// The face-paint level's pictures: the 24 face paints on four themes of six
// (butterflies, animals, flowers, eye masks), drawn once in close-up design
// units and reused for the popup thumbnails, the desks and the full-body
// twins of the dress-up.
#pragma once

#include "art.h"
#include "catalogue/Paint.h"

namespace art::paint {

inline constexpr int kMasks = catalogue::paint::kMasks;
inline constexpr int kPerTheme = catalogue::paint::kPerTheme;
// The face paint's picture: about 330 x 380 round its place on the face.
inline constexpr geo::Layer kMaskLayer{{catalogue::paint::kMask.centre.x, catalogue::paint::kMask.centre.y}, 330, 380};

// Paint n (1..24) in close-up design units, clipped to the face; the eyes,
// the nostrils and the lips are not yet cut out.
void draw_paint(cairo_t* cr, int n);
// Cuts the eyes, nostrils and lips of the close-up face out of the current group.
void clear_close_features(cairo_t* cr);

// Small motifs shared by the paints and the desks (centre and size in the
// current units).
void butterfly(cairo_t* cr, double cx, double cy, double s, Rgb upper, Rgb lower, int pattern);
void daisy(cairo_t* cr, double cx, double cy, double r, Rgb petal, Rgb centre, int petals = 8);
void cat_face(cairo_t* cr, double cx, double cy, double r);
void eye_mask_band(cairo_t* cr, double cx, double cy, double s, Rgb fill);

void add_paint_masks(Catalog& cat);

}  // namespace art::paint
