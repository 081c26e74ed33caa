/*
 * Registers a numbered family picture by picture, each with its own drawing callback; the
 * catalogue overload only builds a layer and forwards.
 */
#include "families.h"

namespace art {

void add_layer_family(Catalog& cat, const char* pattern, const geo::Layer& l, int count, bool none,
                      const std::function<void(cairo_t*, int)>& draw) {
  if (none) cat.add(fmt(pattern, 0), int(l.w), int(l.h), [](cairo_t*) {});
  // The lambda copies l, draw and n, so it can outlive this call's arguments; a count below 1 adds
  // nothing here.
  for (int n = 1; n <= count; ++n)
    cat.add(fmt(pattern, n), int(l.w), int(l.h), [l, draw, n](cairo_t* cr) {
      design_space(cr, l);
      draw(cr, n);
    });
}

void add_layer_family(Catalog& cat, const catalogue::Family& f, double w, double h,
                      const std::function<void(cairo_t*, int)>& draw) {
  add_layer_family(cat, f.pattern, geo::Layer{{f.centre.x, f.centre.y}, w, h}, f.count, f.hasNone, draw);
}

}  // namespace art
