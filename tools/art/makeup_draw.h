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

// Where the earrings hang from on the close-up face.
inline constexpr geo::Pt kLobeL{222, 496}, kLobeR{540, 496};

// Review sheets (girls with whole looks, every item on a girl, hue ranges)
// into `contact`, from the pictures in `assets`.
bool write_makeup_reviews(const std::filesystem::path& assets, const std::filesystem::path& contact);

}  // namespace art::makeup

namespace art {
void add_makeup_pictures(Catalog&);
}
