// The small ornaments of the wardrobe: gems, stars, hearts, roses,
// butterflies and pearls, set on tiaras and combs and hung on bracelets.
#include <cmath>

#include "dressup.h"
#include "shapes.h"

namespace art::du {
using namespace geo;

void trim(cairo_t* cr, Trim m, Pt p, double r, Rgb gemc, Rgb metal) {
  switch (m) {
    case Trim::Star:
      star_path(cr, p.x, p.y, r, r * 0.45, 5);
      fill_gradient(cr, lighten(gemc, 0.4), gemc, shade(metal, 0.6), 1);
      break;
    case Trim::Heart: {
      heart_path(cr, p, r);
      fill_gradient(cr, lighten(gemc, 0.4), gemc, shade(gemc, 0.55), 1);
      break;
    }
    case Trim::Flower: blossom(cr, Blossom::Rose, p, r, gemc); break;
    case Trim::Butterfly:
      for (int s : {-1, 1}) {
        ellipse(cr, p.x + s * r * 0.55, p.y + r * 0.3, r * 0.6, r * 0.5);
        ellipse(cr, p.x + s * r * 0.45, p.y - r * 0.45, r * 0.4, r * 0.35);
      }
      fill_gradient(cr, lighten(gemc, 0.4), gemc, shade(gemc, 0.55), 1);
      break;
    case Trim::Pearl:
      cairo_arc(cr, p.x, p.y, r * 0.6, 0, 2 * M_PI);
      fill_gradient(cr, pal::kWhite, kPearlW, hex(0xC8B8C4), 0.9);
      break;
    case Trim::Gem: gem(cr, p, r, gemc, 0.7, 1); break;
  }
}

}  // namespace art::du
