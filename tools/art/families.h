// Numbered families of layer pictures ("makeup_lips_%d.png",
// "dressup_mask_%d.png" ...): every item of a family is drawn in design
// units on the same layer canvas, and a family that allows "none" has a
// transparent picture 0.
#pragma once

#include <functional>

#include "art.h"
#include "catalogue/Family.h"

namespace art {

// Pictures 1..count of `pattern`, each on a canvas of layer l drawn by
// draw(cr, n) in design units; with `none`, picture 0 too, left transparent.
void add_layer_family(Catalog& cat, const char* pattern, const geo::Layer& l, int count, bool none,
                      const std::function<void(cairo_t*, int)>& draw);
// The same for a family of the catalogue, on a w x h canvas at its centre.
void add_layer_family(Catalog& cat, const catalogue::Family& f, double w, double h,
                      const std::function<void(cairo_t*, int)>& draw);

}  // namespace art
